#pragma once
// One weapon in the skill book: its background (dimmed while not owned), icon and name, and its three
// skill tiers with the arrows between them, lit up to the weapon's grade.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class UICtrl_WSkillBookSlot;

class UICtrl_WSkillBookItem : public engine::Component {
public:
    static constexpr engine::Color ArrowGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color ArrowWhite{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Text* Txt_Name = nullptr;
    engine::Image* Img_WBg = nullptr;
    engine::Image* Img_Icon = nullptr;
    engine::Image* ImgArrow_1 = nullptr;
    engine::Image* ImgArrow_2 = nullptr;
    engine::GameObject* GoWBgDim = nullptr;
    std::vector<UICtrl_WSkillBookSlot*> SkillIconList;

    // Item i shows weapon type i + 1.
    void Init(int index);
    void SetSkillSlots(int weaponType, int availableTiers);
    void SetArrows(int availableTiers);
    void SetBg(std::shared_ptr<engine::Sprite> sprite, bool owned);
    void SetName(const std::string& name);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
};
