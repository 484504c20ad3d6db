/*
 * Creates the scene objects for ads, analytics, notifications and social features, and lays out
 * the review popup, the update popup and the log console. Build loads the settings once and passes
 * them down: the shared GameSetting goes to the ads and analytics managers, the ServicesConfig
 * values to the gate and the popups. Each popup builder puts its controller on a canvas of its
 * own, fills in the controller's fields and wires the buttons to its methods. The sorting orders
 * place the console above the update popup, and that above the review popup.
 */
#include "scene/ServiceScreens.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/OstraRequestReviewController.h"
#include "framework/FPS_Check.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppActivationController.h"
#include "services/AttributionController.h"
#include "services/GameSetting.h"
#include "services/NotificationManager.h"
#include "services/OstraBottleneckCheckHUD.h"
#include "services/OstraInterstitialAdsController.h"
#include "services/OstraLogHandler.h"
#include "services/OstraVersionHandler.h"
#include "services/ProgressAnalyticsController.h"
#include "services/ServicesConfig.h"
#include "services/SocialManager.h"
#include "ui/hud/HudLook.h"

namespace {

using Place = HudLook::Place;

engine::GameObject* Object(const std::string& name) { return engine::Scene::CreateGameObject(name); }

// A dimmed screen with a framed box in the middle, under a canvas of its own.
engine::Image* PopupBox(engine::Transform* canvas, const std::string& name, glm::vec2 size) {
    engine::GameObject* popup = HudLook::Fill(name, canvas)->gameObject();
    auto* dim = popup->AddComponent<engine::Image>();
    dim->SetColor(HudLook::Shade);
    // The dimmer takes touches over the whole screen, so while a popup is open only its own
    // controls can be pressed.
    dim->SetRaycastTarget(true);
    // Returns the inner box, because callers attach their content to it. The popup root to show or
    // hide is the box's parent.
    return HudLook::Panel("Box", popup->transform(), Place{{0.0f, 0.0f}, size}, HudLook::Window, HudLook::Edge);
}

// Builds a framed button whose label has the button's own size, so the text is centred on it. The
// handler string is only a name passed along with the click; the work is done by onClick.
engine::GameObject* TextButton(engine::Transform* parent, const std::string& name, const Place& place,
                               const std::string& label, const std::string& handler, std::function<void()> onClick) {
    engine::Image* image = HudLook::Panel(name, parent, place, HudLook::Card, HudLook::Edge);
    HudLook::Button(*image->gameObject(), handler, std::move(onClick));
    HudLook::Label("Label", image->transform(), Place{{0.0f, 0.0f}, place.Size}, 44, HudLook::Ink,
                   engine::TextAnchor::MiddleCenter, label);
    return image->gameObject();
}

}  // namespace

void ServiceScreens::Build() {
    // Installation comes first: the next line already configures the services, and components made
    // further down reach them through engine::Sdk.
    engine::Sdk::Install();
    engine::Sdk::SetAnalyticsLogFolder(engine::Application::PersistentDataPath());
    // One read-only settings object is shared by the ads and analytics managers. Each holds a
    // shared_ptr, so the settings stay alive after Build returns and for as long as either manager
    // keeps them.
    auto setting = std::make_shared<const OstraKit::GameSetting>(OstraKit::GameSetting::LoadConfigured());
    // This object ends with Build, so the builders must not keep a reference to it. Their click
    // handlers capture only the controller pointer.
    const ServicesConfig config = ServicesConfig::LoadConfigured();
    BuildAds(setting, config);
    BuildAnalytics(setting);
    Object("OstraKit.NotificationManager")->AddComponent<OstraKit::NotificationManager>();
    Object("OstraKit.SocialManager")->AddComponent<OstraKit::SocialManager>();
    BuildReviewPopup(config);
    BuildVersionPopup(config);
    if (config.ShowLogConsole) BuildLogConsole();
    if (config.ShowFrameStats) Object("OstraBottleneckCheckHUD")->AddComponent<OstraBottleneckCheckHUD>();
    if (config.ShowFrameTime) Object("FPS_Check")->AddComponent<FPS_Check>();
}

void ServiceScreens::BuildAds(std::shared_ptr<const OstraKit::GameSetting> setting, const ServicesConfig& config) {
    auto* ads = Object("OstraKit.AdsManager")->AddComponent<OstraKit::AdsManager>();
    ads->ScObjGameSetting = std::move(setting);
    // The game shows rewarded ads only; the interstitial unit is kept loaded for the gate.
    ads->IsActiveInterstitialAds = true;
    // The banner flag is left at its default of false, so AdsManager::RegisterAdUnits neither
    // loads nor creates a banner.
    ads->IsActiveRewardedAds = true;
    auto* gate = Object("OstraInterstitialAdsController")->AddComponent<OstraInterstitialAdsController>();
    gate->ProjectKey = config.InterstitialProjectKey;
    gate->AdsType = config.InterstitialAdsType;
    gate->DataList = config.InterstitialDataList;
}

void ServiceScreens::BuildAnalytics(std::shared_ptr<const OstraKit::GameSetting> setting) {
    // AnalyticsManager finds its controllers with GetComponents on its own object, so a new
    // analytics controller has to be added to this object to receive events. The order of the
    // AddComponent calls is also the order in which they are called.
    engine::GameObject* object = Object("OstraKit.AnalyticsManager");
    object->AddComponent<OstraKit::AnalyticsManager>()->kGameSetting = std::move(setting);
    object->AddComponent<OstraKit::AttributionController>();
    object->AddComponent<OstraKit::ProgressAnalyticsController>();
    // This one is not part of the analytics fan-out and reacts to its own engine callbacks, so it
    // gets a separate object.
    Object("AppActivationController")->AddComponent<AppActivationController>();
}

OstraRequestReviewController* ServiceScreens::BuildReviewPopup(const ServicesConfig& config) {
    engine::Canvas* canvas = engine::Canvas::Create("OstraRequestReviewController", ReviewSortingOrder);
    // The controller sits on the canvas and not on the popup below it, so hiding the popup does
    // not switch off the controller itself.
    auto* review = canvas->gameObject()->AddComponent<OstraRequestReviewController>();
    review->Data = config.Review;
    review->StorePageUrl = config.StorePage(engine::Application::identifier());
    engine::Image* box = PopupBox(canvas->transform(), "GoReqReviewPopup", {900.0f, 760.0f});
    // The handle is the dimmed root around the box, so the shade and the box appear and vanish
    // together.
    review->GoReqReviewPopup = box->transform()->parent()->gameObject();
    review->TxtPopup = HudLook::Label("TxtPopup", box->transform(), Place{{0.0f, 170.0f}, {820.0f, 300.0f}}, 46,
                                      HudLook::Ink);
    for (int i = 0; i < 5; ++i) {
        // Slots are 140 apart and centred on the box: i = 0 gives x = -280, i = 2 gives 0 and i =
        // 4 gives 280. With a width of 120, a gap of 20 stays between neighbours.
        const Place slot{{-280.0f + 140.0f * static_cast<float>(i), -20.0f}, {120.0f, 120.0f}};
        // Each star is two discs: this one is the permanent background and the button, and the
        // gold one on top is its child. Only the gold disc goes into GoStarList, so the controller
        // can switch it without removing the button.
        engine::Image* empty = HudLook::Picture("Star" + std::to_string(i), box->transform(), slot,
                                                HudLook::DiscSprite(HudLook::Card));
        // The index is captured by value and starts at 0. It equals the star's position in
        // GoStarList because the loop appends in the same order, so keep the two in step.
        HudLook::Button(*empty->gameObject(), "OstraRequestReviewController.OnClickStar",
                        [review, i] { review->OnClickStar(i); });
        engine::Image* star = HudLook::Picture("On", empty->transform(), Place{{0.0f, 0.0f}, {100.0f, 100.0f}},
                                               HudLook::DiscSprite(HudLook::Gold));
        review->GoStarList.push_back(star->gameObject());
    }
    // Two buttons of width 360 centred at -210 and 210 cover -390 to -30 and 30 to 390, which
    // leaves a gap of 60 in the middle.
    TextButton(box->transform(), "BtnLater", Place{{-210.0f, -260.0f}, {360.0f, 130.0f}}, "Later",
               "OstraRequestReviewController.OnClickLater", [review] { review->OnClickLater(); });
    TextButton(box->transform(), "BtnReview", Place{{210.0f, -260.0f}, {360.0f, 130.0f}}, "Review",
               "OstraRequestReviewController.OnClickReview", [review] { review->OnClickReview(); });
    return review;
}

OstraVersionHandler* ServiceScreens::BuildVersionPopup(const ServicesConfig& config) {
    engine::Canvas* canvas = engine::Canvas::Create("OstraVersionHandler", VersionSortingOrder);
    auto* handler = canvas->gameObject()->AddComponent<OstraVersionHandler>();
    handler->IsRunOnCreation = true;
    handler->BuildVersion = config.BuildVersion;
    handler->UpdateCheckUrl = config.UpdateCheckUrl;
    handler->UpdateCheckTimeoutSeconds = config.UpdateCheckTimeoutSeconds;
    // The handler receives the format itself, while the review popup above receives an address
    // already built from the application identifier.
    handler->StorePageFormat = config.StorePageFormat;
    engine::Image* box = PopupBox(canvas->transform(), "GoPopup", {900.0f, 640.0f});
    handler->GoPopup = box->transform()->parent()->gameObject();
    handler->TxtUpdate = HudLook::Label("TxtUpdate", box->transform(), Place{{0.0f, 110.0f}, {820.0f, 320.0f}}, 48,
                                        HudLook::Ink);
    // The buttons stand in a centred row: a forced update, without "Later", has its one button in the middle.
    engine::RectTransform* buttons = HudLook::Rect("Buttons", box->transform(), Place{{0.0f, -210.0f}, {780.0f, 130.0f}});
    auto* row = buttons->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout group places its active children itself, so the x positions given to the buttons
    // below do not decide where they end up. With both buttons shown, 360 + 60 + 360 fills the
    // row's width of 780 exactly.
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 60.0f;
    // Only this button is kept in a field, since it is the one that must be hidden for a forced
    // update.
    handler->GoSkipBtn = TextButton(buttons, "GoSkipBtn", Place{{-210.0f, 0.0f}, {360.0f, 130.0f}}, "Later",
                                    "OstraVersionHandler.OnClickSkip", [handler] { handler->OnClickSkip(); });
    TextButton(buttons, "BtnUpdate", Place{{210.0f, 0.0f}, {360.0f, 130.0f}}, "Update",
               "OstraVersionHandler.OnClickUpdate", [handler] { handler->OnClickUpdate(); });
    return handler;
}

OstraLogHandler* ServiceScreens::BuildLogConsole() {
    engine::Canvas* canvas = engine::Canvas::Create("OstraLogHandler", ConsoleSortingOrder);
    auto* console = canvas->gameObject()->AddComponent<OstraLogHandler>();
    // Along the bottom edge, clear of the stage's top bar and of the player in the middle.
    const Place area{{0.0f, 40.0f}, {1040.0f, 620.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}};
    engine::Image* back = HudLook::Panel("Console", canvas->transform(), area, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    // Both texts are placed from the panel's upper left corner, with 16 free on each side: 1040 -
    // 2 * 16 = 1008. This line covers 10 to 50 from the top and the log 56 to 606, inside the
    // height of 620.
    console->TxtPersis = HudLook::Label("TxtPersis", back->transform(), Place{{16.0f, -10.0f}, {1008.0f, 40.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                                        26, HudLook::SoftInk, engine::TextAnchor::UpperLeft);
    console->TxtLog = HudLook::Label("TxtLog", back->transform(), Place{{16.0f, -56.0f}, {1008.0f, 550.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                                     28, engine::Color{1.0f, 0.86f, 0.45f, 1.0f}, engine::TextAnchor::LowerLeft);
    // A log that fills up keeps its size; the newest lines stay at the bottom.
    console->TxtLog->SetBestFit(0);
    console->TxtLog->SetWrap(true);
    return console;
}
