/*
 * Numbers the game's sounds from 0 without gaps, so that a value can serve as an index.
 */
#pragma once
// The sound ids, in the order of their audio sources.

enum class SoundType : int {
    // Values follow from position: inserting a name in the middle shifts all later ids.
    BgmLobby, BgmInGame, Click, PlayerLevelup, WeaponLevelup, Fire_Pistol, Fire_Katana, Fire_Rifle,
    Fire_ShotGun, Fire_Spear, Fire_Bow, Fire_RailGun, Fire_Gatling, Fire_FlameThrower_Loop,
    WS_Spear_ElecBall, WS_Gatling_IceBullet, AS_IceDrone, GainDropGold, GainDropGem, GainDropChip,
    GainDropPosion, BossAlarm, RewardPopup, ResultVictory, ResultDefeat, GachaBoxOpen, GachaStart, GradeUp,
    Fire_DragonGun, Fire_Dragon_Loop, Pet_Spark, Pet_FireWing, Pet_FireWing_Start, Pet_SuperMagnetic,
    Pet_Supernova, Pet_Revival, Pet_UsableUltimate, PlayerHurt_1, PlayerHurt_2, PlayerHurt_3, PlayerHurt_4,
    PlayerDeath_1, PlayerDeath_2, Pet_Supernova_Start, Pet_Supernova_Start_Voice, Empty,
};
// Counts Empty too, which is 45; raise it with each added sound.
inline constexpr int SoundTypeCount = 46;
