#pragma once
// The game's static helpers: number and text formatting, colours, cell lists, weighted picks,
// shuffles, flags, enumerations, member tables, dates, and scene-object and vector helpers. Main
// thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/text/Color.h"
#include "framework/EnumType.h"
#include "framework/MembersOf.h"
#include <glm/vec4.hpp>

class CommonExtensionUtil {
public:
    // ---- numbers and texts -------------------------------------------------------------------

    // Short text with a unit suffix (K, M, B, T, AA ... AG) for values of 10,000 and more; the floored
    // value's plain text below that (negative values never take a suffix). Single precision.
    static std::string ToUnitSuffixText(float value);

    // "{0:#,##0.##}": groups of three, at most two decimals; "0" when that is empty.
    template <class T>
    static std::string ToNumberText(T value) {
        static_assert(std::is_arithmetic_v<T>, "ToNumberText needs a number");
        std::string text;
        if constexpr (std::is_same_v<T, float>) {
            text = engine::Format::Number(value, "#,##0.##");
        } else if constexpr (std::is_floating_point_v<T>) {
            text = engine::Format::Number(static_cast<double>(value), "#,##0.##");
        } else {
            text = engine::Format::Number(static_cast<std::int64_t>(value), "#,##0.##");
        }
        return text.empty() ? std::string("0") : text;
    }

    // Decimal text of n; -100..100 come from a cache filled once.
    static std::string GetCachedNumberText(int n);
    // The cached text itself for 0..100.
    static const std::string& CachedNumberText(int nonNegativeUpTo100);

    static engine::Color ColorFrom255(int r, int g, int b, int a);
    static engine::Color ColorFrom255(float r, float g, float b, float a);

    // rate × scale formatted "0.##" followed by "%".
    static std::string ToPercentText(float rate, float scale);
    // Six upper-case hex digits of r, g, b (0..1 each, × 255, rounded half to even); alpha ignored.
    static std::string ToHexColorText(float r, float g, float b, float a);
    // ISO currency code <-> symbol over the built-in regions; the empty text for an empty argument.
    // An unknown code or symbol throws std::invalid_argument.
    static std::string GetCurrencySymbol(std::string_view isoCurrencyCode);
    static std::string GetCurrencyCode(std::string_view currencySymbol);

    // Float-to-int conversion that cannot go out of range: values beyond the int range saturate,
    // not-a-number gives the smallest int.
    static int SaturateToInt(double value);

    // ---- collections, cell lists and picks ---------------------------------------------------

    template <class C>
    static bool IsInvalidIndex(int index, const C* collection) {
        return collection == nullptr || index < 0 || static_cast<std::size_t>(index) >= std::size(*collection);
    }
    template <class C>
    static bool IsInvalidIndex(int index, const C& collection) {
        if constexpr (std::is_pointer_v<C>) {
            return IsInvalidIndex(index, static_cast<const std::remove_pointer_t<C>*>(collection));
        } else {
            return IsInvalidIndex(index, &collection);
        }
    }
    template <class C>
    static bool HasItems(const C& collection) {
        return !IsInvalidIndex(0, collection);
    }

    // Cells between separators, parsed one by one (invariant culture, white space allowed); cells
    // that do not parse are skipped, and with positiveOnly values <= 0 as well.
    static std::vector<int> SplitToIntList(std::string_view text, char separator, bool positiveOnly);
    // The same for floats; ',' group separators are accepted and ignored.
    static std::vector<float> SplitToFloatList(std::string_view text, char separator);

    // One id of a "/" id list drawn by the matching "/" weight list, with a roll from 1 to the weight
    // sum by the engine random. Ids and weights pair by position: a weight of 0 or less drops its own
    // id. -1 when nothing can be drawn: no valid pair, a valid id without a number as its weight, or
    // a positive weight without a valid id.
    static int PickWeightedId(std::string_view ids, std::string_view weights);
    // The same with the roll supplied: rollOneToTotal(total) must return a value in [1, total].
    static int PickWeightedId(std::string_view ids, std::string_view weights,
                              const std::function<int(int total)>& rollOneToTotal);

    static bool IsBetween(int value, int min, int max) { return min <= value && value <= max; }
    static bool IsBetween(float value, float min, float max) { return min <= value && value <= max; }

    // Fisher-Yates with the engine random (seedable; no fixed default seed).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Week 1 holds 1 January; weeks begin on Monday (1..53, 54 in some leap years).
    static int GetWeekOfYear(engine::DateTime date);
    // Same week number; the years are not compared.
    static bool IsSameWeek(engine::DateTime a, engine::DateTime b);

    static bool IsEmptyOrMinusOne(std::string_view text) { return text.empty() || text == "-1"; }
    static bool HasAnyBit(std::uint32_t a, std::uint32_t b) { return (a & b) != 0; }
    static int CombineBits(int a, int b) { return a | b; }

    template <class E>
    static int EnumToInt(E value) {
        static_assert(std::is_enum_v<E>, "EnumToInt needs an enum");
        return static_cast<int>(value);
    }
    template <class E>
    static E EnumFromInt(int value) {
        static_assert(std::is_enum_v<E>, "EnumFromInt needs an enum");
        return static_cast<E>(value);
    }

    static bool HasAnyFlag(int a, int b) { return (a & b) != 0; }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static bool HasAnyFlag(E a, E b) {
        return (FlagBits(a) & FlagBits(b)) != 0;
    }
    // A value of -1 counts as 0 before the flags are OR-ed in.
    template <class... Flags>
    static int AddFlags(int value, Flags... flags) {
        int result = value == -1 ? 0 : value;
        ((result |= FlagBits(flags)), ...);
        return result;
    }
    template <class E, class... Flags, class = std::enable_if_t<std::is_enum_v<E>>>
    static E AddFlags(E value, Flags... flags) {
        return static_cast<E>(AddFlags(FlagBits(value), flags...));
    }
    template <class... Flags>
    static int RemoveFlags(int value, Flags... flags) {
        ((value &= ~FlagBits(flags)), ...);
        return value;
    }
    template <class E, class... Flags, class = std::enable_if_t<std::is_enum_v<E>>>
    static E RemoveFlags(E value, Flags... flags) {
        return static_cast<E>(RemoveFlags(FlagBits(value), flags...));
    }
    template <class T, class... Flags>
    static T WithFlags(T value, Flags... flags) {
        return AddFlags(value, flags...);
    }
    template <class T, class... Flags>
    static T WithoutFlags(T value, Flags... flags) {
        return RemoveFlags(value, flags...);
    }

    // ---- enumerations -------------------------------------------------------------------------
    // Each enumeration has one table (EnumTypeOf<E>::Get()); the loaded tables are found by full name
    // through EnumCatalog. Values are in ascending value order.

    // Null for an empty name or one that no loaded enumeration has.
    static const EnumType* FindEnumType(std::string_view fullName);
    // The value named exactly `name`. For an empty or unknown name: the first value when
    // firstIfMissing, else none. None for an absent type or a type without values.
    static std::optional<int> ParseEnumValue(const EnumType* type, std::string_view name, bool firstIfMissing);
    static std::optional<int> ParseEnumValue(std::string_view typeFullName, std::string_view name, bool firstIfMissing);
    template <class E>
    static std::optional<E> ParseEnumValue(std::string_view name, bool firstIfMissing) {
        return AsEnum<E>(ParseEnumValue(&EnumTypeOf<E>::Get(), name, firstIfMissing));
    }
    // The value at position max(index, 0); none for an absent type, one without values, or an index
    // past the last value.
    static std::optional<int> GetEnumValueAt(const EnumType* type, int index);
    static std::optional<int> GetEnumValueAt(std::string_view typeFullName, int index);
    template <class E>
    static std::optional<E> GetEnumValueAt(int index) {
        return AsEnum<E>(GetEnumValueAt(&EnumTypeOf<E>::Get(), index));
    }
    // The first value above `value` in the type's order; the last value (or one above every value)
    // gives itself.
    template <class E>
    static E NextEnumValue(E value) {
        return static_cast<E>(NextEnumValue(EnumTypeOf<E>::Get(), EnumToInt(value)));
    }
    static int NextEnumValue(const EnumType& type, int value);
    // The loaded enumerations declared inside the named type; empty when it declares none.
    static std::vector<const EnumType*> GetNestedEnumTypes(std::string_view typeFullName);
    // The value named by the text, A-Z matched regardless of case; a text that names no value throws
    // std::invalid_argument.
    template <class E>
    static E ParseEnum(std::string_view text) {
        return static_cast<E>(ParseEnum(EnumTypeOf<E>::Get(), text));
    }
    static int ParseEnum(const EnumType& type, std::string_view text);
    // The value named exactly by the text; the zero value for an empty text or one that names no value.
    template <class E>
    static E ParseEnumOrDefault(std::string_view text) {
        const EnumEntry* entry = text.empty() ? nullptr : EnumTypeOf<E>::Get().FindName(text);
        return static_cast<E>(entry ? entry->Value : 0);
    }

    // ---- records ------------------------------------------------------------------------------

    // Value copy: the records the game copies are plain values.
    template <class T>
    static T DeepCopy(const T& source) {
        return source;
    }
    // Sets every member of the record's member table (MembersOf<T>) of the target to the source's.
    template <class T>
    static void CopyMembers(const T& source, T& target) {
        std::apply([&](const auto&... member) { ((target.*(member.Pointer) = source.*(member.Pointer)), ...); },
                   MembersOf<T>::List);
    }
    // The name under which the record's member table lists the member; the empty text for a null
    // member or one the table does not list.
    template <class T, class M>
    static std::string_view GetMemberName(M T::*member) {
        std::string_view name;
        if (member == nullptr) return name;
        std::apply(
            [&](const auto&... entry) {
                ((name.empty() && SameMember(entry.Pointer, member) ? (name = entry.Name, 0) : 0), ...);
            },
            MembersOf<T>::List);
        return name;
    }

    template <class T>
    static std::vector<T> Flatten(const std::vector<std::vector<T>>& arrays) {
        std::size_t total = 0;
        for (const auto& a : arrays) total += a.size();
        std::vector<T> out;
        out.reserve(total);
        for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
        return out;
    }

    // ---- scene objects and vectors -----------------------------------------------------------

    static glm::vec3 WithY(const glm::vec3& v, float y) { return {v.x, y, v.z}; }
    // The engine's vectors and rotations and the entity world's share one representation, so these
    // copy the components one to one (never normalising).
    static engine::float3 ToFloat3(const glm::vec3& v) { return v; }
    static engine::float3 ToFloat3(float x, float y, float z) { return {x, y, z}; }
    static glm::vec3 ToVector3(const engine::float3& v) { return v; }
    static engine::float4 ToFloat4(const glm::vec4& v) { return v; }
    static glm::vec4 ToVector4(const engine::float4& v) { return v; }
    static engine::float2 ToFloat2(const glm::vec2& v) { return v; }
    static glm::vec2 ToVector2(const engine::float2& v) { return v; }
    static glm::quat ToQuaternion(const engine::quaternion& q) { return q; }
    static engine::quaternion ToMathQuaternion(const glm::quat& q) { return q; }

    // Local scale = wanted world scale / the parent's world scale, per axis (no parent counts as 1).
    static void SetWorldScale(engine::Transform* transform, float scale);
    static void SetWorldScale(engine::Transform* transform, const glm::vec3& scale);

    static bool IsActiveAndEnabledInHierarchy(const engine::Component* behaviour);
    // "/root/.../name".
    static std::string GetHierarchyPath(const engine::GameObject* object);
    static engine::GameObject* FindObjectByName(const std::string& name);
    static bool IsSelfOrDescendantOf(const engine::Transform* transform, const engine::Transform* ancestor);
    static void SetActiveSafe(engine::GameObject* object, bool active);
    static void SetOwnObjectActive(const engine::Component* component, bool active);
    static void SetParentActive(const engine::Component* component, bool active);
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    // Depth-first pre-order over the descendants; null when none has the name.
    static engine::Transform* FindChildRecursive(const engine::Transform* transform, std::string_view name);
    static bool LayerMaskHasAll(int mask, std::initializer_list<int> layers);
    static void RemoveLayers(int& mask, std::initializer_list<int> layers);
    static void SetParentKeepLocal(engine::Transform* child, engine::Transform* parent);
    static void SetParentKeepLocal(engine::GameObject* child, engine::GameObject* parent);
    static void SetParentWithLocal(engine::Transform* child, engine::Transform* parent, const glm::vec3& localPosition,
                                   std::optional<glm::quat> localRotation = std::nullopt,
                                   std::optional<glm::vec3> localScale = std::nullopt);
    static glm::vec3 LocalToWorldDirection(const engine::Transform* transform, const glm::vec3& local);
    static glm::vec3 LocalToWorldDirection(const engine::GameObject* object, const glm::vec3& local);
    static glm::vec3 AddXYZ(const glm::vec3& v, float x, float y, float z) { return {v.x + x, v.y + y, v.z + z}; }
    // Degrees; 0 when either vector is (nearly) zero.
    static float AngleBetween(const glm::vec3& a, const glm::vec3& b);
    // Sign of (a × b) · axis: 1, -1 or 0.
    static int SideSign(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis);
    static bool IsWithin90Degrees(const glm::vec3& a, const glm::vec3& b) { return AngleBetween(a, b) <= 90.0f; }
    static glm::vec3 RotateAroundX(const glm::vec3& v, float degrees);
    // Remainder by 360 with the angle's sign, less 360 above 180: (-360, 180].
    static float WrapAngle180(float degrees);
    // One of 0, 45, ... 315 by the engine random.
    static float RandomEighthAngle();
    // How long an effect runs: the largest of start delay + start lifetime of the particle systems
    // in the object and its children, and of the clip lengths of their animators' controllers. 0
    // without an object.
    static float GetEffectDuration(const engine::GameObject* object, bool includeInactive);
    // Whether the bounds of the object's collider, moved by the offset, lie wholly outside the main
    // camera's view. False without an object, a collider or a main camera: nothing says it is unseen.
    static bool IsOutOfCameraView(const engine::GameObject* object, const glm::vec3& offset);
    // Whether the collider holds the point (its closest point is the point itself); false without one.
    static bool IsPointInsideCollider(const engine::Collider* collider, const glm::vec3& point);
    // Gives every renderer in the object and its children (in hierarchy order, each with its own
    // material) the render queue baseQueue. With keepOffsets the renderers after the first keep
    // their queue's distance to the first renderer's former queue. A renderer with a sorting order
    // above 0 then gets baseQueue + its sorting order, and its sorting order becomes 0.
    static void SetRenderQueue(engine::GameObject* object, int baseQueue, bool keepOffsets);
    // The mask of the listed layers that have a name; 0 when none has.
    static int MaskFromLayers(std::initializer_list<int> layers);
    // Plays the controller's clip at that index, by its name, on the layer from the normalised time.
    // False without an animator or controller, or for an index outside the clips.
    static bool PlayClipAt(engine::Animator* animator, int clipIndex, float normalizedTime, int layer);
    // Only for an animator that has a controller already, and a new one: installs it and plays its
    // clip at the index from the start on layer 0.
    static bool SetControllerAndPlay(engine::Animator* animator, std::shared_ptr<engine::AnimatorController> controller,
                                     int clipIndex);
    // Enables the animator and plays the first clip whose name matches regardless of case.
    static bool PlayClipByName(engine::Animator* animator, std::string_view name, float normalizedTime, int layer);
    // Plays the layer's current state again from the normalised time.
    static bool RestartCurrentState(engine::Animator* animator, float normalizedTime, int layer);
    // Detaches and destroys every child at once.
    static void DestroyAllChildren(engine::Transform* transform);

    // Whether a ray from origin along the (unit) direction hits something of the layer mask within
    // the length. The scene has no ray casts of its own, so the caller supplies the test.
    using RayHitTest =
        std::function<bool(const glm::vec3& origin, const glm::vec3& direction, float length, int layerMask)>;
    struct OpenArc {
        int start;
        int end;
    };
    // Free headings among 1..360 degrees as arcs: an arc starts at a free heading and ends at the next
    // heading whose ray hits (or at 360).
    static std::vector<OpenArc> FindOpenArcs(const std::function<bool(int degrees)>& hitsAt);
    // A random point `distanceHundredths` / 100 away from the transform, on a heading (relative to its
    // yaw) whose ray from one unit above the transform is free; the zero vector without a transform
    // or a free heading. Draws from the engine random.
    static glm::vec3 RandomOpenPoint(const engine::Transform* transform, float distanceHundredths, int layerMask,
                                     const RayHitTest& rayHits);

private:
    template <class E>
    static std::optional<E> AsEnum(std::optional<int> value) {
        return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
    }
    template <class A, class B>
    static bool SameMember(A a, B b) {
        if constexpr (std::is_same_v<A, B>) {
            return a == b;
        } else {
            return false;
        }
    }
    template <class F>
    static int FlagBits(F flag) {
        if constexpr (std::is_enum_v<F>) {
            static_assert(std::is_same_v<std::underlying_type_t<F>, int>, "flag enums must have int values");
            return static_cast<int>(flag);
        } else {
            static_assert(std::is_same_v<F, int>, "flags are ints or int enums");
            return flag;
        }
    }
};
