/*
 * Gathers tuning numbers with small functions that build and take apart integer keys, test for
 * sentinel values and sort enum values into cases. The functions keep no state, and the inline
 * ones work from their arguments and the constants alone. Enum arguments pass through ToInt and
 * are compared as plain numbers, so renumbering an enumeration elsewhere changes results here
 * without a compile error. The key builders do not check ranges; callers must keep each part
 * inside the digits left for it.
 */
#pragma once
// Gameplay and presentation values that are not in the data tables, and small operations on
// sentinels, collision masks, table keys, skill kinds, login codes and status-effect tints. Every
// value is a compile-time constant, so entity jobs read them as plain numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/DateTime.h"
#include "engine/math/MathTypes.h"
#include "engine/text/Color.h"
#include "framework/LoginType.h"

class GameTuningConstants {
public:
    static constexpr float ZoomCheckInterval = 3.0f;
    // These two bounds are in squared units, 6 × 6 and 25 × 25, so they are to be compared with a
    // squared distance and not a plain one.
    static constexpr float ZoomBandMinSqrDist = 36.0f;
    static constexpr float ZoomBandMaxSqrDist = 625.0f;
    static constexpr int ZoomOutEnemyCount = 110;
    static constexpr float LobbyGoodsCountDuration = 0.8f;
    // Fits the two decimal digits that MakeWeaponSkillIndex leaves for the level.
    static constexpr int MaxSkillLevel = 5;
    static constexpr int MaxEquipmentCount = 300;
    static constexpr float BattleSaveInterval = 10.0f;
    static constexpr float MetalHpRatio = 0.5f;
    static constexpr float LeatherBuffDuration = 5.0f;
    static constexpr float DragonHeight = 1.25f;
    static constexpr float StatusEffectMinHp = 0.01f;
    static constexpr float RecoveryInterval = 10.0f;
    static constexpr float PlayerTurnSpeed = 37.0f;
    static constexpr float DropThrowDuration = 0.2f;
    static constexpr float DropThrowArcHeight = 0.8f;
    static constexpr float WeaponSkillTier2ExpBonusRate = 0.2f;
    static constexpr float WeaponSkillTier3ExpBonusRate = 0.4f;
    static constexpr float KatanaHitDelay = 0.2f;
    static constexpr float SpearHitDelay = 0.1872f;
    static constexpr float BulletDroneTurnSpeed = 44.5f;
    static constexpr float MagneticShieldFirstPulseDelay = 0.65f;
    static constexpr float IceDroneHeight = 5.0f;
    static constexpr float IceDroneSpeed = 6.0f;
    static constexpr float ElectricTrapThrowDuration = 0.35f;
    static constexpr float ElectricTrapThrowArcHeight = 0.3f;
    static constexpr float BladeSpreadDuration = 0.3f;
    static constexpr float BladeOrbitSpeed = 500.0f;
    static constexpr float SkillSpawnHeight = 1.4f;
    static constexpr float RocketFlightDuration = 1.7f;
    static constexpr float RocketApexHeight = 12.0f;
    static constexpr float RocketArcHeight = 4.5f;
    static constexpr float RocketExplosionEffectScale = 1.5f;
    static constexpr float StormTargetHalfWidth = 9.0f;
    static constexpr float StormTargetHalfDepth = 15.0f;
    static constexpr float WalkAnimThreshold = 0.4f;
    static constexpr float AnimCrossFadeTime = 0.1f;
    // The Min and Max constants of a ring form a pair; keep the first below the second when
    // changing either.
    static constexpr float EnemySpawnRingMin = 7.0f;
    static constexpr float EnemySpawnRingMax = 12.5f;
    static constexpr float FarEnemyDistance = 40.0f;
    static constexpr float FarEnemyCheckInterval = 3.0f;
    static constexpr float BossSpawnRingMin = 5.0f;
    static constexpr float BossSpawnRingMax = 8.0f;
    static constexpr float RewardBoxRingMin = 15.0f;
    static constexpr float RewardBoxRingMax = 18.0f;
    static constexpr float DropScatterRingMin = 0.8f;
    static constexpr float DropScatterRingMax = 1.7f;
    static constexpr float DrawHalfWidth = 11.0f;
    static constexpr float DrawHalfDepth = 20.0f;
    static constexpr float MeteorScatterX = 4.0f;
    static constexpr float MeteorScatterZ = 4.0f;
    // Also part of GetShotHitboxLifetime, which adds ExplosionHitboxLifetime: 0.45 + 0.1 = 0.55.
    // Changing either constant moves that sum.
    static constexpr float MeteorHitDelay = 0.45f;
    static constexpr float ReservedA = 0.4f;
    static constexpr float PetHeight = 2.6f;
    static constexpr float PetMoveSmoothing = 1.25f;
    static constexpr float PetTurnSpeed = 20.0f;
    static constexpr float PetElecLineLifetime = 0.4f;
    static constexpr float PetTargetRadius = 10.0f;
    static constexpr float DropPullSpeed = 15.0f;
    static constexpr float MagnetRingMin = 20.0f;
    static constexpr float MagnetRingMax = 40.0f;
    static constexpr float SupernovaDelay = 2.1f;
    static constexpr float BounceSizeFactor = 0.7f;
    static constexpr float OverloadDuration = 2.0f;
    static constexpr float ReservedB = 0.7f;
    static constexpr float ExplosionHitboxLifetime = 0.1f;
    static constexpr float ShotgunBlastLifetime = 0.22f;
    static constexpr float ShotgunFacingHold = 0.4f;
    static constexpr float MapBlockSize = 60.0f;
    static constexpr float MapSideTriggerOffset = 7.0f;
    static constexpr float FadeDuration = 0.4f;
    static constexpr float FadeInDelay = 0.5f;
    static constexpr float HitBlinkInterval = 0.1f;
    static constexpr float DefaultBulletDistance = 25.0f;
    static constexpr float BounceMinAngle = 20.0f;
    static constexpr float EquipListScrollTime = 0.01f;

    static constexpr engine::Color HardStageTextColor{1.0f, 0.47f, 0.47f, 1.0f};
    // This tint and the two after it are what GetStatusEffectColor returns for 1, 2 and 3. Each
    // keeps alpha at 1, as does the white it returns otherwise.
    static constexpr engine::Color FrozenTint{0.3443f, 0.6455f, 1.0f, 1.0f};
    static constexpr engine::Color BurningTint{1.0f, 0.543f, 0.476f, 1.0f};
    static constexpr engine::Color ElectricTint{1.0f, 1.0f, 0.297f, 1.0f};

    // A whole number of this size is held exactly by a float, so the sentinel tests below can
    // compare with == as long as the value was stored and copied unchanged.
    static constexpr float InvalidCoordinate = 50000.0f;

    // Where no position exists (no player yet, no target, no free navigation point).
    static constexpr glm::vec3 GetInvalidPosition() { return {InvalidCoordinate, InvalidCoordinate, InvalidCoordinate}; }
    static constexpr engine::float3 GetInvalidFloat3() { return GetInvalidPosition(); }
    // A particle request that gives no rotation.
    static constexpr glm::vec4 GetInvalidVector4() {
        return {InvalidCoordinate, InvalidCoordinate, InvalidCoordinate, InvalidCoordinate};
    }
    static constexpr engine::float4 GetInvalidFloat4() { return GetInvalidVector4(); }
    static constexpr bool IsInvalidPosition(float x, float y, float z) {
        // All three coordinates must match. A point with x alone at 50000 counts as a real
        // position, and so does a sentinel that has been moved or scaled, so test before doing
        // arithmetic on it.
        return x == InvalidCoordinate && y == InvalidCoordinate && z == InvalidCoordinate;
    }
    static constexpr bool IsInvalidPositionFloat3(const engine::float3& p) { return IsInvalidPosition(p.x, p.y, p.z); }
    static constexpr bool IsInvalidVector4(float x, float y, float z, float w) {
        // The fourth component has to match as well; a vector with a sentinel position but another
        // w is taken as valid.
        return IsInvalidPosition(x, y, z) && w == InvalidCoordinate;
    }
    static constexpr bool IsInvalidFloat4(float x, float y, float z, float w) { return IsInvalidVector4(x, y, z, w); }
    static constexpr bool IsInvalidFloat4(const engine::float4& v) { return IsInvalidVector4(v.x, v.y, v.z, v.w); }

    // a with bit 1 (Player) taken from b's low bit and bit 3 (Hitbox) from c's low bit.
    static constexpr std::uint32_t MakeCollisionMask(int a, int b, int c) {
        // Bits 1 and 3 are cleared first so that b and c decide them even when a has them set.
        // With a = 0xFF, b = 1 and c = 0, the clearing leaves 0xF5 and the result is 0xF7.
        const unsigned bits = static_cast<unsigned>(a) & ~((1u << 1) | (1u << 3));
        // Only the lowest bit of b and c counts, so 2 acts as 0 and 3 as 1.
        return bits | ((static_cast<unsigned>(b) & 1u) << 1) | ((static_cast<unsigned>(c) & 1u) << 3);
    }

    // TableWeaponSkill key.
    template <class W>
    static constexpr int MakeWeaponSkillIndex(W weaponType, int tier, int level) {
        // Type 2, tier 1, level 3 gives 102103. Tier must stay within 0 to 9 and level within 0 to
        // 99, or they carry into the next part and two skills can share a key.
        return 100000 + ToInt(weaponType) * 1000 + tier * 100 + level;
    }
    static constexpr int ActiveSkillKindOf(int activeSkillIndex) {
        // Integer division drops the last three digits: 102103 / 1000 = 102, less 100 gives 2.
        // Zero and negative indices give 0. The subtraction expects an index of 100000 or more; a
        // smaller positive one gives a negative kind.
        return activeSkillIndex <= 0 ? 0 : activeSkillIndex / 1000 - 100;
    }
    static constexpr int PassiveSkillKindOf(int passiveSkillIndex) {
        // The same steps with an offset of 200, so 203001 gives 3. An index from the active range
        // would come out negative here, so the two functions are not interchangeable.
        return passiveSkillIndex <= 0 ? 0 : passiveSkillIndex / 1000 - 200;
    }
    // Katana (2) and Spear (5) are the melee weapons.
    template <class W>
    static constexpr bool IsGunWeapon(W weaponType) {
        const int t = ToInt(weaponType);
        // Anything but 2 and 5 passes, including 0 and numbers that belong to no weapon, so a
        // caller with a possibly unset type has to rule that out first.
        return t != 2 && t != 5;
    }
    // Scope All (0) stops every particle; StatusEffect (1) only SE_Frozen (16) to SE_Overload (19).
    template <class R, class S>
    static constexpr bool IsStatusEffectAllowed(R resEntityType, S scope) {
        const int s = ToInt(scope);
        // Scope 0 is settled before the entity type is looked at, so it holds for every type.
        if (s == 0) return true;
        if (s == 1) {
            const int r = ToInt(resEntityType);
            // Both ends are included. A new effect type numbered outside 16 to 19 is refused under
            // scope 1 until this range is widened.
            return r >= 16 && r <= 19;
        }
        // A scope other than 0 or 1 allows nothing.
        return false;
    }
    // Frozen (1), Burning (2), Electric (3); white for any other.
    template <class S>
    static constexpr engine::Color GetStatusEffectColor(S statusEffectType) {
        switch (ToInt(statusEffectType)) {
            case 1:
                return FrozenTint;
            case 2:
                return BurningTint;
            case 3:
                return ElectricTint;
            default:
                return {1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
    // Height of an experience drop's effect above the drop, the same for every size.
    template <class D>
    static constexpr float GetEffectHeightOffset(D /*dropSize*/) {
        // The parameter is unnamed because its value plays no part; it only lets callers pass
        // their size.
        return 0.3f;
    }
    // A meteor hit box becomes active after its delay and then lasts as a momentary hit box.
    static constexpr float GetShotHitboxLifetime() { return MeteorHitDelay + ExplosionHitboxLifetime; }

    // "U" Guest, "G" GooglePlay, "C" GameCenter, "IDPW" IDPW (case-sensitive); None otherwise.
    static LoginType LoginTypeFromCode(std::string_view code);
    static std::string LoginTypeToCode(LoginType type);

    // The device's local date and time, through the engine clock (injectable in tests).
    static engine::DateTime GetNow();

    static constexpr int ToEnumValue(int value) { return value; }
    // Kind 3, grade 2, level 15 gives 3002015. Grade and level each have three digits, so both
    // must stay within 0 to 999 for ids to remain distinct, and a kind above 2147 overflows a
    // 32-bit int.
    static constexpr int MakeEquipmentId(int kind, int grade, int level) { return kind * 1000000 + grade * 1000 + level; }
    template <class R>
    static constexpr bool IsNormalBullet(R resEntityType) {
        return ToInt(resEntityType) == 4;
    }
    // With a, b and c all 1 this is 180 + 95 + 1 - 146 = 130.
    static constexpr int MakeWeaponSkillSlotIndex(int a, int b, int c) { return a * 180 + b * 95 + c - 146; }
    // Each step of a moves the result by 140, so b may span at most 140 consecutive values: (1, 1)
    // gives 121, while (1, 141) and (2, 1) both give 261.
    static constexpr int MakeSlotIndex140(int a, int b) { return a * 140 + b - 20; }
    static constexpr bool AlwaysTrue() { return true; }

private:
    template <class T>
    static constexpr int ToInt(T value) {
        // Stops a float or a class type at compile time; without it the cast below would quietly
        // cut a fraction off.
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "an int or an enum value");
        return static_cast<int>(value);
    }
};
