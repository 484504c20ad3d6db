#include "flow/GlobalPopupsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "flow/GameUIManager.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "widgets/controls/UIToastMessage.h"

namespace {

using engine::Color;

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kBox{0.1f, 0.12f, 0.18f, 0.98f};
constexpr Color kEdge{0.45f, 0.52f, 0.66f, 1.0f};
constexpr Color kYes{0.2f, 0.62f, 0.32f, 1.0f};
constexpr Color kNo{0.38f, 0.4f, 0.46f, 1.0f};
constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};

engine::RectTransform* Place(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size) {
    return engine::UIBuilder::Rect(name, parent, position, size);
}

engine::RectTransform* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UIBuilder::Rect(name, parent);
    engine::UIBuilder::Stretch(*rect);
    return rect;
}

engine::Image* Fill(engine::RectTransform* rect, const Color& colour, bool catchesTouches) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(catchesTouches);
    return image;
}

engine::Image* Framed(engine::RectTransform* rect, const Color& fill, const Color& edge) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteFactory::Frame(32, 8, fill, edge, "PopupFrame"));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text* Label(engine::RectTransform* rect, int size, engine::TextAnchor alignment) {
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(kInk);
    text->SetAlignment(alignment);
    return text;
}

// A button with its label; the click calls `onClick`, which input scripts reach by `handler`.
engine::Text* Button(const std::string& name, engine::Transform* parent, glm::vec2 position, const Color& colour,
                     engine::GameObject*& object, const std::string& handler, std::function<void()> onClick) {
    engine::RectTransform* rect = Place(name, parent, position, {340, 120});
    Framed(rect, colour, kEdge);
    rect->gameObject()->AddComponent<engine::Button>()->onClick().AddListener(std::move(onClick), handler);
    object = rect->gameObject();
    engine::RectTransform* label = Place("Label", rect, {0, 0}, {320, 100});
    return Label(label, 44, engine::TextAnchor::MiddleCenter);
}

}  // namespace

UIPopup_Alert* GlobalPopupsScene::BuildAlert(const char* name, engine::Transform* parent) {
    engine::RectTransform* root = FullScreen(name, parent);
    auto* alert = root->gameObject()->AddComponent<UIPopup_Alert>();
    Fill(root, kDim, true);
    root->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([alert] { alert->OnClickProtector(); },
                                                                             "UIPopup_Alert.OnClickProtector");
    engine::RectTransform* box = Place("Box", root, {0, 0}, {900, 620});
    Framed(box, kBox, kEdge);
    alert->TxtDesc = Label(Place("TxtDesc", box, {0, 80}, {780, 360}), 46, engine::TextAnchor::UpperLeft);
    alert->TxtBtnYes = Button("BtnYes", box, {-190, -210}, kYes, alert->GoBtnYes, "UIPopup_Alert.OnClickYes", [alert] { alert->OnClickYes(); });
    alert->TxtBtnNo = Button("BtnNo", box, {190, -210}, kNo, alert->GoBtnNo, "UIPopup_Alert.OnClickNo", [alert] { alert->OnClickNo(); });
    root->gameObject()->SetActive(false);
    return alert;
}

void GlobalPopupsScene::Build(GameUIManager& ui) {
    engine::Canvas* canvas = engine::Canvas::Create("GlobalPopupsCanvas", CanvasSortingOrder);
    canvas->transform()->SetParent(ui.transform(), false);
    // Under the UI canvas it is drawn with it, after the panels built before it, over the whole screen.
    auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform());
    if (!canvas->isRootCanvas() && rect != nullptr) engine::UIBuilder::Stretch(*rect);
    engine::Transform* top = canvas->transform();
    // The curtain first: it covers the panels, while what this canvas shows stands above it, so an
    // alert raised before a fade-in (the account move's notice, a start-up error) can be read and
    // pressed.
    engine::RectTransform* fade = FullScreen("ImgFade", top);
    ui.ImgFade = Fill(fade, engine::Colors::Clear, true);

    ui.PopupAlert = BuildAlert("PopupAlert", top);

    engine::RectTransform* loading = FullScreen("LoadingPanel", top);
    Fill(loading, {0.0f, 0.0f, 0.0f, 0.75f}, true);
    Label(Place("TxtLoading", loading, {0, 0}, {600, 100}), 52, engine::TextAnchor::MiddleCenter)->SetText("...");
    loading->gameObject()->SetActive(false);
    ui.GoLoadingPanel = loading->gameObject();

    engine::RectTransform* net = FullScreen("NetLoadingPanel", top);
    Fill(net, {0.0f, 0.0f, 0.0f, 0.35f}, true);
    Fill(Place("Spinner", net, {0, 0}, {120, 120}), kEdge, false);
    net->gameObject()->SetActive(false);
    ui.GoNetLoadingPanel = net->gameObject();

    engine::RectTransform* toast = Place("ToastMsg", top, {0, -560}, {900, 110});
    Fill(toast, {0.0f, 0.0f, 0.0f, 0.7f}, false);
    ui.ToastMsg = toast->gameObject()->AddComponent<UIToastMessage>();
    ui.ToastMsg->TxtMsg = Label(Place("TxtMsg", toast, {0, 0}, {860, 100}), 40, engine::TextAnchor::MiddleCenter);
    toast->gameObject()->SetActive(false);

    ui.GlobalAlert = BuildAlert("GlobalAlert", top);
    ui.SaveAlert = BuildAlert("SaveAlert", top);
}
