#pragma once
// One weapon-skill tier of a weapon list item or of the weapon info popup: its background by the
// tier's display grade, its icon (hidden while locked), name, short description and lock cover.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeaponSkill;
}

class UICtrl_WSkillSlot : public engine::Component {
public:
    engine::Image* ImgBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::Text* TxtName = nullptr;
    engine::Text* TxtUIDesc = nullptr;
    engine::GameObject* GoLock = nullptr;
    const Ostra79::TableWeaponSkill* CurrData = nullptr;
    std::function<void()> ClickAction;

    // Locked while the weapon is not owned or its grade is below the tier. A tier without a row
    // shows locked and empty.
    void Init(const Ostra79::TableWeaponSkill* row, std::function<void()> action);
    void OnClickSlot();
};
