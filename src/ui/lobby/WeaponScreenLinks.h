#pragma once
// What the weapon and skill screens share: the managers they read and call (each may be missing),
// the weapon's table rows, the grade colours, and the small setters that skip a missing scene object.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/text/Color.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeapon;
struct TableWeaponSkill;
}  // namespace Ostra79
class GameDataManager;
class SpriteResBundle;
class UIPanel_Lobby;

class WeaponScreenLinks {
public:
    static constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

    static GameDataManager* Data();
    static UIPanel_Lobby* Lobby();
    // The sprite lists of the resource manager; null without one.
    static const SpriteResBundle* Sprites();
    // The click sound, without delay.
    static void Click();

    // The TableWeapon row of the weapon at its current level (level 1 for a weapon not owned).
    static const Ostra79::TableWeapon* CurrentRow(WeaponType type);
    // The level-1 TableWeaponSkill row of a tier.
    static const Ostra79::TableWeaponSkill* TierRow(int weaponType, int tier);
    // The text of the index in the player's language; empty without the player data.
    static std::string Text(int index, std::initializer_list<engine::FormatArg> args = {});
    // The name colour of a display grade, as the UI manager gives it; white without one.
    static engine::Color GradeFontColor(int grade);
    // The whole weapon tab filled again, when the lobby and its tab exist.
    static void RefreshWeaponTab();

    static void Show(engine::GameObject* object, bool visible);
    static void SetText(engine::Text* text, const std::string& value);
    static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    static void SetColor(engine::Text* text, const engine::Color& colour);
    static void SetColor(engine::Image* image, const engine::Color& colour);
};
