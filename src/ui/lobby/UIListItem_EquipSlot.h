#pragma once
// One equipment square: background by grade, icon by part and set, level, the equipped mark and the
// two dots. Used by the equipment grid, the five worn-part slots and the craft preview.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class OwnedEquipRecord;

class UIListItem_EquipSlot : public engine::Component {
public:
    // The level as the squares show it.
    static constexpr const char* LevelFormat = "Lv.{0}";

    engine::Image* ImgBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::Text* TxtLevel = nullptr;
    engine::GameObject* GoEquipped = nullptr;
    engine::GameObject* GoRedDot = nullptr;
    engine::GameObject* GoGreenDot = nullptr;
    std::shared_ptr<OwnedEquipRecord> CurrData;
    std::function<void()> OnClick;

    // Shows the piece (the square's own object is hidden without one); the click action is kept only
    // with a piece.
    void Init(std::shared_ptr<OwnedEquipRecord> item, std::function<void()> onClick, bool redDot, bool greenDot);
    void OnClickSlot();
    bool IsEmpty() const { return CurrData == nullptr; }
};
