/*
 * Builds the shop tab's object tree in code and wires it to the shop panel and its slots. Build
 * makes a masked vertical scroll view, then fills its content from the top down: the package
 * pager, two rows of chests, two rows of gems and two of gold. The helpers each create one card or
 * control and store its parts in the slot's public fields, while texts such as prices and titles
 * are left blank for later. Positions are fixed numbers measured from the content's top edge, so
 * moving one section means moving those below it.
 */
#include "ui/shop/ShopTabScene.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "tables/TableEnums.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UICtrl_ShopProductSlot.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

constexpr int kTxtPackages = 40058;
constexpr int kTxtChipChests = 40059;
constexpr int kTxtEquipChests = 40060;
constexpr int kTxtGems = 40061;
constexpr int kTxtGold = 40062;
constexpr int kTxtLimited = 40063;
constexpr int kTxtDaily = 40012;

// The view runs from 825 down to -800, so it is 1625 high with its centre at 12.5, and 3330 of
// content leaves 1705 to scroll. The content height is not measured from the cards: rows added at
// the end need it raised by hand.
constexpr float kViewTop = 825.0f;
constexpr float kViewBottom = -800.0f;
constexpr float kContentHeight = 3330.0f;
// Cards are 330 wide and the columns 350 apart, which leaves gaps of 20. The outer cards end at
// 515 either side of the centre, just inside the 1040 wide section headers.
constexpr float kColumns[] = {-350.0f, 0.0f, 350.0f};

// Null while there is no resource manager. Callers check for that and pass a null sprite instead,
// so the tab can be built without the game's resources.
const SpriteResBundle* Sprites() {
    return ResourceManager::HasInstance() ? &ResourceManager::Instance()->ResSpriteBundle : nullptr;
}

// Content positions run downwards from the content's top edge.
Place Top(float x, float top, glm::vec2 size) { return {{x, -top - size.y * 0.5f}, size, {0.5f, 1.0f}}; }

void Header(engine::Transform* content, const char* name, float top, int textIndex) {
    // A header at top 500 is 56 high: Top puts its centre at -528 and it ends at 556, which leaves
    // 6 before cards placed at 562. The other sections keep the same step of 62 from header to
    // cards.
    engine::Image* band = HudLook::Panel(name, content, Top(0, top, {1040, 56}), {0.05f, 0.06f, 0.1f, 0.8f});
    HudLook::StaticLabel("TxtTitle", band->transform(), {{0, 0}, {1000, 52}}, 36, HudLook::Gold, textIndex);
}

// What ChestCard still needs after the button is built, to register a free chest's icon and price.
// GoodsCard ignores it, as Buy has already filled the slot's own fields.
struct BuyButton {
    engine::Image* Button = nullptr;
    engine::Image* PriceIcon = nullptr;
    engine::Text* Price = nullptr;
};

// Builds the buy button shared by chest and goods cards, and sets the slot's price, red dot and
// dim fields. The click handler keeps a raw slot pointer; the slot is a component of the card that
// holds the button, so the two belong to one object tree.
BuyButton Buy(UICtrl_ShopProductSlot* slot, engine::Transform* card, float y, const engine::Color& fill) {
    BuyButton b;
    b.Button = LobbyLook::TextButton("BtnBuy", card, {{0, y}, {290, 84}}, fill, -1, 0, "UICtrl_ShopProductSlot.OnClickBuy",
                                     [slot] { slot->OnClickBuy(); });
    engine::RectTransform* group = HudLook::Rect("PriceGroup", b.Button->transform(), {{0, 0}, {280, 80}});
    b.PriceIcon = HudLook::Picture("ImgPrice", group, {{-70, 0}, {48, 48}});
    // Right of the icon, so a long word for "free" shrinks rather than running under it.
    b.Price = HudLook::Label("TxtPrice", group, {{23, 0}, {132, 70}}, 36, HudLook::Ink);
    slot->ImgPrice = b.PriceIcon;
    slot->TxtPrice = b.Price;
    slot->GoRedDot = LobbyLook::RedDot(b.Button->transform(), {134, 34});
    // The dim only shows the state: a tap still reaches the button, which tells a free product's
    // player to come back later and ignores a short balance.
    slot->GoBtnDim = LobbyLook::DimCover(b.Button->transform(), {290, 84});
    slot->GoBtnDim->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return b;
}

// Builds one chest card and returns its slot, which the caller must store in the matching shop
// field. The free variant is recognised from the arguments and additionally registers its price
// parts with the shop and gets a daily badge.
UICtrl_ShopProductSlot* ChestCard(UISubPanel_Shop* shop, engine::Transform* content, const char* name, float x, float top, int boxKind,
                                  bool special) {
    engine::Image* card = HudLook::Panel(name, content, Top(x, top, {330, 470}), HudLook::Card, HudLook::Edge);
    auto* slot = card->gameObject()->AddComponent<UICtrl_ShopProductSlot>();
    // Shifted left to make room for the chance button: the title spans -152 to 88, and the button
    // begins at 104.
    slot->TxtTitle = HudLook::Label("TxtTitle", card->transform(), {{-32, 194}, {240, 70}}, 26, HudLook::Gold);
    // Same value as the title label's font size above; change both together.
    slot->TitleOneLineFontSize = 26;
    const SpriteResBundle* sprites = Sprites();
    // Special and Legend cards both pass special as true, so within one box kind they ask for the
    // same icon.
    HudLook::Picture("ImgChest", card->transform(), {{0, 78}, {150, 150}}, sprites != nullptr ? sprites->GetGachaBoxIcon(boxKind, special) : nullptr);
    slot->TxtDesc = HudLook::Label("TxtDesc", card->transform(), {{0, -40}, {310, 70}}, 22, HudLook::SoftInk);
    slot->TxtGradeInfo = HudLook::Label("TxtGradeInfo", card->transform(), {{0, -95}, {310, 40}}, 18, HudLook::SoftInk);
    slot->TxtRemainDay = HudLook::Label("TxtRemainDay", card->transform(), {{0, -137}, {300, 36}}, 24, HudLook::Ink);
    LobbyLook::MarkButton("BtnChance", card->transform(), {{132, 200}, {56, 56}}, LobbyLook::Blue, "?", "UICtrl_ShopProductSlot.OnClickChanceInfo",
                          [slot] { slot->OnClickChanceInfo(); });
    // The object name takes part in the decision: a non-special card counts as free only if its
    // name contains "Free". Renaming WChipSlot_Free or EquipSlot_Free without it would turn the
    // button blue and drop the badge and the two array entries below.
    const bool free = !special && boxKind != 0 && std::string(name).find("Free") != std::string::npos;
    BuyButton buy = Buy(slot, card->transform(), -188, free ? LobbyLook::Green : LobbyLook::Blue);
    if (free) {
        // The two arrays grow together, so one index means the same card in both. Their order is
        // the order of the ChestCard calls in Build, chip chest before equipment chest.
        shop->GoBuyBtnAdsIconArr.push_back(buy.PriceIcon->gameObject());
        shop->RectPriceFreeTextArr.push_back(buy.Price->gameObject()->GetComponent<engine::RectTransform>());
        engine::Image* oneDay = HudLook::Panel("GoOneDay", card->transform(), {{-112, 130}, {90, 40}}, LobbyLook::Red);
        HudLook::StaticLabel("Label", oneDay->transform(), {{0, 0}, {78, 38}}, 18, HudLook::Ink, kTxtDaily);
        slot->GoOneDay = oneDay->gameObject();
    }
    return slot;
}

// Builds a gem or gold card. The goods type picks both the icon and the button colour, green for
// gems and blue for the rest.
UICtrl_ShopProductSlot* GoodsCard(engine::Transform* content, const std::string& name, float x, float top, GoodsType goods, int size) {
    engine::Image* card = HudLook::Panel(name, content, Top(x, top, {330, 320}), HudLook::Card, HudLook::Edge);
    auto* slot = card->gameObject()->AddComponent<UICtrl_ShopProductSlot>();
    const SpriteResBundle* sprites = Sprites();
    // Bigger offers get bigger icons: Build passes 0 to 5, which gives sides of 60 to 110.
    const float icon = 60.0f + 10.0f * static_cast<float>(size);
    HudLook::Picture("ImgGoods", card->transform(), {{0, 48}, {icon, icon}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
    slot->TxtTitle = HudLook::Label("TxtTitle", card->transform(), {{0, 128}, {310, 50}}, 34, HudLook::Gold);
    slot->TxtDesc = HudLook::Label("TxtDesc", card->transform(), {{0, -38}, {310, 40}}, 20, HudLook::SoftInk);
    Buy(slot, card->transform(), -110, goods == GoodsType::Gem ? LobbyLook::Green : LobbyLook::Blue);
    return slot;
}

// Builds one reward cell and returns its count label. The cell object goes out through shownOut,
// which must not be null, so that the icon, frame and count can be shown or hidden as one.
engine::Text* Amount(UICtrl_ShopPackageSlot* slot, engine::Transform* frame, const char* name, float x, GoodsType goods,
                     engine::GameObject** shownOut) {
    engine::Image* cell = HudLook::Panel(name, frame, {{x, 0}, {165, 150}}, {0.1f, 0.12f, 0.18f, 0.9f}, HudLook::Edge);
    const SpriteResBundle* sprites = Sprites();
    HudLook::Picture("Icon", cell->transform(), {{0, 22}, {76, 76}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
    engine::Text* count = HudLook::Label("TxtCnt", cell->transform(), {{0, -48}, {160, 44}}, 30, HudLook::Ink);
    *shownOut = cell->gameObject();
    (void)slot;
    return count;
}

// Builds the single package card and the arrows beside it. There is one slot for whichever package
// is on display, so the card carries the backgrounds, icons and badges of all kinds at once, and
// the slot gets a pointer to each to switch them.
void PackagePager(UISubPanel_Shop* shop, engine::Transform* content) {
    Header(content, "HdrPackages", 0, kTxtPackages);
    engine::Image* card = HudLook::Panel("PackageSlot", content, Top(0, 66, {860, 420}), {0.2f, 0.16f, 0.3f, 1.0f}, HudLook::Gold);
    auto* slot = card->gameObject()->AddComponent<UICtrl_ShopPackageSlot>();
    engine::Transform* t = card->transform();
    // The four backgrounds fill the same rectangle and none is hidden here. They are created
    // before the rest of the card's content, so that labels and cells are drawn over them.
    slot->GoBg_Beginner = HudLook::Panel("GoBg_Beginner", t, {{0, 0}, {852, 412}}, {0.16f, 0.34f, 0.3f, 1.0f})->gameObject();
    slot->GoBg_Weapon = HudLook::Panel("GoBg_Weapon", t, {{0, 0}, {852, 412}}, {0.36f, 0.2f, 0.16f, 1.0f})->gameObject();
    slot->GoBg_Vip12 = HudLook::Panel("GoBg_Vip12", t, {{0, 0}, {852, 412}}, {0.3f, 0.24f, 0.1f, 1.0f})->gameObject();
    slot->GoBg_Vip34 = HudLook::Panel("GoBg_Vip34", t, {{0, 0}, {852, 412}}, {0.34f, 0.14f, 0.34f, 1.0f})->gameObject();
    slot->GoGlow = HudLook::Panel("GoGlow", t, {{0, 150}, {852, 110}}, {1.0f, 0.9f, 0.5f, 0.12f})->gameObject();
    const SpriteResBundle* sprites = Sprites();
    // Makes a coloured disc with the goods icon on it. All five share one spot at the card's upper
    // left and stay active here, so which one is seen depends on the slot.
    auto icon = [&](const char* name, GoodsType goods, const engine::Color& mark) {
        engine::Image* picture = HudLook::Picture(name, t, {{-340, 150}, {96, 96}}, HudLook::DiscSprite(mark));
        HudLook::Picture("Goods", picture->transform(), {{0, 0}, {64, 64}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
        return picture->gameObject();
    };
    slot->GoIcon_Beginner = icon("GoIcon_Beginner", GoodsType::Gem, {0.3f, 0.8f, 0.6f, 1});
    slot->GoIcon_Daily = icon("GoIcon_Daily", GoodsType::Gold, {0.95f, 0.7f, 0.2f, 1});
    slot->GoIcon_Katana = icon("GoIcon_Katana", GoodsType::Chip, {0.9f, 0.35f, 0.3f, 1});
    slot->GoIcon_Rifle = icon("GoIcon_Rifle", GoodsType::Chip, {0.5f, 0.6f, 0.9f, 1});
    slot->GoIcon_Vip = icon("GoIcon_Vip", GoodsType::Gem, {0.85f, 0.5f, 0.95f, 1});
    slot->TxtPackageName = HudLook::Label("TxtPackageName", t, {{0, 162}, {520, 64}}, 44, HudLook::Gold);
    engine::Image* rate = HudLook::Panel("EffRate", t, {{330, 160}, {170, 64}}, LobbyLook::Red);
    slot->TxtEffRate = HudLook::Label("TxtEffRate", rate->transform(), {{0, 0}, {166, 60}}, 26, HudLook::Ink);
    engine::Image* limit = HudLook::Panel("GoLimitTime", t, {{0, 104}, {420, 44}}, {0, 0, 0, 0.4f});
    HudLook::StaticLabel("Label", limit->transform(), {{-110, 0}, {190, 40}}, 22, HudLook::SoftInk, kTxtLimited);
    slot->TxtLimitTime = HudLook::Label("TxtLimitTime", limit->transform(), {{100, 0}, {210, 40}}, 26, HudLook::Ink);
    slot->GoLimitTime = limit->gameObject();
    // Takes the same centre as the time limit panel above, so the two would overlap if both were
    // shown.
    engine::Image* oneDay = HudLook::Panel("GoOneDay", t, {{0, 104}, {200, 44}}, LobbyLook::Red);
    HudLook::StaticLabel("Label", oneDay->transform(), {{0, 0}, {196, 40}}, 24, HudLook::Ink, kTxtDaily);
    slot->GoOneDay = oneDay->gameObject();
    slot->GoPlatformBonus = HudLook::Panel("GoPlatformBonus", t, {{360, 104}, {100, 40}}, LobbyLook::Green)->gameObject();

    // The paid gems get their own cell to the left, outside the bonus frame. It ends at -175 and
    // the frame begins at -171.5.
    engine::RectTransform* cashCell = HudLook::Rect("CashGem", t, {{-260, -10}, {170, 150}});
    slot->TxtSlotCashGem = Amount(slot, cashCell, "GoSlotCashGem", 0, GoodsType::Gem, &slot->GoSlotCashGem);
    slot->RTransBonusFrame = HudLook::Panel("RTransBonusFrame", t, {{90, -10}, {523, 160}}, {1, 1, 1, 0.06f}, HudLook::Gold)->rectTransform();
    engine::Transform* frame = slot->RTransBonusFrame;
    // The bonus cells sit in the frame from its left edge, in the order free gems, chips, gold.
    engine::RectTransform* row = HudLook::Rect("Cells", frame, {{0, 0}, {519, 150}, {0.0f, 0.5f}, {0.0f, 0.5f}});
    // Cells are 165 wide and 173 apart, leaving 8 between them; together they span 511 of the
    // row's 519.
    slot->TxtSlotFreeGem = Amount(slot, row, "GoSlotFreeGem", -173, GoodsType::Gem, &slot->GoSlotFreeGem);
    slot->TxtSlotChip = Amount(slot, row, "GoSlotChip", 0, GoodsType::Chip, &slot->GoSlotChip);
    slot->TxtSlotGold = Amount(slot, row, "GoSlotGold", 173, GoodsType::Gold, &slot->GoSlotGold);
    // The small icons beside the buy button: chips for packages with chips, gems otherwise.
    auto smallIcons = [&](const char* name, GoodsType goods) {
        engine::RectTransform* icons = HudLook::Rect(name, t, {{-300, -150}, {160, 60}});
        // Centres fall at -50, 0 and 50, so the 48 wide icons sit 2 apart within the 160 wide
        // group.
        for (int i = 0; i < 3; ++i) {
            HudLook::Picture("Icon", icons, {{-50.0f + 50.0f * static_cast<float>(i), 0}, {48, 48}},
                             sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
        }
        return icons->gameObject();
    };
    slot->GoChipIcons = smallIcons("GoChipIcons", GoodsType::Chip);
    slot->GoGemIcons = smallIcons("GoGemIcons", GoodsType::Gem);
    engine::Image* buy = LobbyLook::TextButton("BtnBuy", t, {{0, -150}, {340, 84}}, LobbyLook::Green, -1, 0, "UICtrl_ShopPackageSlot.OnClickBuy",
                                               [slot] { slot->OnClickBuy(); });
    slot->TxtPrice = HudLook::Label("TxtPrice", buy->transform(), {{0, 0}, {330, 80}}, 38, HudLook::Ink);
    // Created after the buy button so that it lies on top, and made a raycast target so that taps
    // on a sold-out package stop here instead of reaching the button.
    engine::Image* soldOut = HudLook::Panel("GoSoldOutDim", t, {{0, 0}, {852, 412}}, {0, 0, 0, 0.6f});
    soldOut->SetRaycastTarget(true);
    HudLook::Label("Mark", soldOut->transform(), {{0, 0}, {600, 120}}, 72, {0.9f, 0.3f, 0.3f, 1.0f}, TextAnchor::MiddleCenter, "SOLD OUT");
    slot->GoSoldOutDim = soldOut->gameObject();
    soldOut->gameObject()->SetActive(false);
    // Card, arrows and red dots all start hidden, so an empty pager shows nothing but its header
    // until the shop panel has a package to present.
    card->gameObject()->SetActive(false);
    shop->PackageSlot = slot;

    // The arrow spans -520 to -436 and the 860 wide card begins at -430, so they stand 6 apart;
    // the next arrow mirrors this. Both are children of the content rather than the card, so
    // hiding the card does not hide them.
    engine::Image* prev = LobbyLook::MarkButton("GoPrevPackBtn", content, Top(-478, 230, {84, 100}), LobbyLook::Blue, "<",
                                                "UISubPanel_Shop.OnClickPrevPack", [shop] { shop->OnClickPrevPack(); });
    shop->GoPrevPackBtn = prev->gameObject();
    shop->GoPrevPackRedDot = LobbyLook::RedDot(prev->transform(), {34, 42});
    engine::Image* next = LobbyLook::MarkButton("GoNextPackBtn", content, Top(478, 230, {84, 100}), LobbyLook::Blue, ">",
                                                "UISubPanel_Shop.OnClickNextPack", [shop] { shop->OnClickNextPack(); });
    shop->GoNextPackBtn = next->gameObject();
    shop->GoNextPackRedDot = LobbyLook::RedDot(next->transform(), {34, 42});
    prev->gameObject()->SetActive(false);
    next->gameObject()->SetActive(false);
    shop->GoPrevPackRedDot->SetActive(false);
    shop->GoNextPackRedDot->SetActive(false);
}

}  // namespace

// Creates the shop panel under the given tabs parent and returns it inactive, with its slot fields
// filled. The caller has to activate it to show the tab.
UISubPanel_Shop* ShopTabScene::Build(engine::Transform* tabs) {
    engine::RectTransform* rect = HudLook::Fill("PnShop", tabs);
    auto* shop = rect->gameObject()->AddComponent<UISubPanel_Shop>();

    const float viewHeight = kViewTop - kViewBottom;
    engine::RectTransform* view = HudLook::Rect("ScrRect", rect, {{0, (kViewTop + kViewBottom) * 0.5f}, {1080, viewHeight}});
    // The tab covers the lobby's models behind it.
    engine::Image* catcher = view->gameObject()->AddComponent<engine::Image>();
    catcher->SetColor({0.11f, 0.14f, 0.2f, 1.0f});
    // Gives the gaps between cards something to hit, so a drag that starts there can scroll and a
    // tap does not fall through to what lies behind.
    catcher->SetRaycastTarget(true);
    // Clips the content, which is about twice as high as the view, to the view's rectangle.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = HudLook::Rect("Content", view, {{0, 0}, {0, kContentHeight}});
    // Anchored across the view's top edge, so a size delta of 0 in x means the full width of the
    // view. With the pivot at the top as well, position 0 shows the start of the list. The size is
    // set again after the anchors because its meaning depends on them.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, kContentHeight});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    shop->ScrRect = scroll;

    PackagePager(shop, content);

    Header(content, "HdrChipChests", 500, kTxtChipChests);
    const int chip = static_cast<int>(RewardType::WChipBox);
    const int equip = static_cast<int>(RewardType::EquipBox);
    // Chest cards are 470 high: this row runs from 562 to 1032 and the next header starts at 1044.
    // The equipment row below repeats the pattern, from 1106 to 1576.
    shop->WChipSlot_Free = ChestCard(shop, content, "WChipSlot_Free", kColumns[0], 562, chip, false);
    shop->WChipSlot_Special = ChestCard(shop, content, "WChipSlot_Special", kColumns[1], 562, chip, true);
    shop->WChipSlot_Legend = ChestCard(shop, content, "WChipSlot_Legend", kColumns[2], 562, chip, true);
    Header(content, "HdrEquipChests", 1044, kTxtEquipChests);
    shop->EquipSlot_Free = ChestCard(shop, content, "EquipSlot_Free", kColumns[0], 1106, equip, false);
    shop->EquipSlot_Special = ChestCard(shop, content, "EquipSlot_Special", kColumns[1], 1106, equip, true);
    shop->EquipSlot_Legend = ChestCard(shop, content, "EquipSlot_Legend", kColumns[2], 1106, equip, true);

    // The gem rows start where the gold and gem plus buttons scroll to.
    Header(content, "HdrGems", UISubPanel_Shop::GoldGemContentY - 62.0f, kTxtGems);
    // Lies inside the gem header's band at its right end, starting 4 below the band's top edge. It
    // is added after the header so that it is drawn over it.
    shop->GoGemBonusBadge = HudLook::Panel("GoGemBonusBadge", content, Top(440, UISubPanel_Shop::GoldGemContentY - 58.0f, {120, 48}), LobbyLook::Red)
                                ->gameObject();
    for (int i = 0; i < 6; ++i) {
        // Integer division picks the row and the remainder the column: i = 4 gives row 1 and the
        // middle column. The row step of 336 is a 320 high card plus a gap of 16.
        const float top = UISubPanel_Shop::GoldGemContentY + static_cast<float>(i / 3) * 336.0f;
        shop->GemSlot.push_back(GoodsCard(content, engine::Format::String("GemSlot_{0}", i + 1), kColumns[i % 3], top, GoodsType::Gem, i));
    }
    // The second gem row ends 656 below GoldGemContentY and this header starts at 678, leaving 22.
    // Since gold hangs off the same constant, changing it moves both sections, and the last gold
    // row, which ends at 1396 below it, must still fit in kContentHeight.
    const float goldTop = UISubPanel_Shop::GoldGemContentY + 2.0f * 336.0f + 6.0f;
    Header(content, "HdrGold", goldTop, kTxtGold);
    for (int i = 0; i < 6; ++i) {
        const float top = goldTop + 62.0f + static_cast<float>(i / 3) * 336.0f;
        // Slots are appended in display order, left to right and then down, so GoldSlot[3] is the
        // first card of the second row and carries the name GoldSlot_4. GemSlot is filled the same
        // way.
        shop->GoldSlot.push_back(GoodsCard(content, engine::Format::String("GoldSlot_{0}", i + 1), kColumns[i % 3], top, GoodsType::Gold, i));
    }
    rect->gameObject()->SetActive(false);
    return shop;
}
