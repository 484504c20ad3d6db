#pragma once
// What the result's weapon steps carry from the white fade to the weapon chest: the weapon the run
// unlocked and the panel that shows it.
namespace Ostra79 {
struct TableWeapon;
}
class UIPanel_Result;

struct ResultUnlockWeaponArgs {
    const Ostra79::TableWeapon* UnlockedWeapon = nullptr;
    UIPanel_Result* Panel = nullptr;
};
