#pragma once
// One weapon-skill tier in the skill book: icon, background and the cover of a tier the weapon's
// grade has not opened; a tap opens its info.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Ostra79 {
struct TableWeaponSkill;
}

class UICtrl_WSkillBookSlot : public engine::Component {
public:
    engine::Image* ImgBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::GameObject* GoDim = nullptr;
    const Ostra79::TableWeaponSkill* CurrData = nullptr;

    // Without a row the slot keeps its images and cover.
    void Init(const Ostra79::TableWeaponSkill* row, bool available);
    void Refresh();
    void OnClick_OpenDetail();
};
