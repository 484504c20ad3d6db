#pragma once
// One active skill in the skill book: its name and icon; a tap opens its info.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableActiveSkill;
}

class UICtrl_ASkillBookSlot : public engine::Component {
public:
    engine::Text* Txt_Name = nullptr;
    engine::Image* Img_Icon = nullptr;
    const Ostra79::TableActiveSkill* CurrData = nullptr;

    // The level-1 row of active-skill kind index + 1; a slot without a row keeps its texts.
    void Init(int index);
    void SetName(const std::string& name);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void OnClick_OpenDetail();
};
