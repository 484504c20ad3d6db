#include "framework/CommonExtensionUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewFrustum.h"
#include "engine/ui/Camera.h"
#include "framework/CellNumberParser.h"

namespace {

struct SuffixStep {
    float threshold;
    float multiplier;
    const char* suffix;
};

// From the top: the first step whose threshold is at most the value applies.
constexpr SuffixStep SuffixSteps[] = {
    {1e34f, 1e-33f, "AG"}, {1e31f, 1e-30f, "AF"}, {1e28f, 1e-27f, "AE"}, {1e25f, 1e-24f, "AD"},
    {1e22f, 1e-21f, "AC"}, {1e19f, 1e-18f, "AB"}, {1e16f, 1e-15f, "AA"}, {1e13f, 1e-12f, "T"},
    {1e10f, 1e-9f, "B"},   {1e7f, 1e-6f, "M"},    {1e4f, 1e-3f, "K"},
};

struct CurrencyRegion {
    const char* culture;
    const char* isoCode;
    const char* symbol;
};

// The regions the currency lookups walk, in this order.
constexpr CurrencyRegion CurrencyRegions[] = {
    {"en-US", "USD", "$"},    {"de-DE", "EUR", "\u20AC"}, {"en-AU", "AUD", "$"},      {"en-CA", "CAD", "$"},
    {"en-GB", "GBP", "\u00A3"}, {"en-IN", "INR", "\u20B9"}, {"es-MX", "MXN", "$"},    {"fr-FR", "EUR", "\u20AC"},
    {"hi-IN", "INR", "\u20B9"}, {"id-ID", "IDR", "Rp"},     {"ja-JP", "JPY", "\uFFE5"}, {"ko-KR", "KRW", "\u20A9"},
    {"pt-BR", "BRL", "R$"},   {"ru-RU", "RUB", "\u20BD"}, {"th-TH", "THB", "\u0E3F"}, {"tr-TR", "TRY", "\u20BA"},
    {"vi-VN", "VND", "\u20AB"}, {"zh-CN", "CNY", "\u00A5"},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::vector<std::string_view> SplitCells(std::string_view text, char separator) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            cells.push_back(text.substr(start));
            return cells;
        }
        cells.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

const std::array<std::string, 101>& NumberTextCache() {
    static const std::array<std::string, 101> cache = [] {
        std::array<std::string, 101> texts;
        for (int i = 0; i <= 100; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i);
        return texts;
    }();
    return cache;
}

}  // namespace

// ---- numbers and texts ---------------------------------------------------------------------------

std::string CommonExtensionUtil::ToUnitSuffixText(float value) {
    const float v = std::floor(value);
    for (const SuffixStep& step : SuffixSteps) {
        if (step.threshold <= v) {
            // The product is rounded to single precision before the floor.
            const float scaled = v * step.multiplier;
            return engine::Format::Number(std::floor(scaled)) + step.suffix;
        }
    }
    return engine::Format::Number(v);
}

std::string CommonExtensionUtil::GetCachedNumberText(int n) {
    if (n == std::numeric_limits<int>::min()) return std::to_string(n);
    const int m = n < 0 ? -n : n;
    if (m >= 101) return std::to_string(n);
    if (n < 0) return "-" + NumberTextCache()[static_cast<std::size_t>(m)];
    return NumberTextCache()[static_cast<std::size_t>(n)];
}

const std::string& CommonExtensionUtil::CachedNumberText(int nonNegativeUpTo100) {
    const int i = nonNegativeUpTo100 < 0 ? 0 : (nonNegativeUpTo100 > 100 ? 100 : nonNegativeUpTo100);
    return NumberTextCache()[static_cast<std::size_t>(i)];
}

engine::Color CommonExtensionUtil::ColorFrom255(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

engine::Color CommonExtensionUtil::ColorFrom255(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string CommonExtensionUtil::ToPercentText(float rate, float scale) {
    const float product = rate * scale;
    return engine::Format::Number(product, "0.##") + "%";
}

std::string CommonExtensionUtil::ToHexColorText(float r, float g, float b, float /*a*/) {
    const auto channel = [](float c) {
        const float scaled = c * 255.0f;
        return SaturateToInt(engine::Format::RoundHalfEven(static_cast<double>(scaled), 0));
    };
    return engine::Format::String("{0:X2}{1:X2}{2:X2}", channel(r), channel(g), channel(b));
}

std::string CommonExtensionUtil::GetCurrencySymbol(std::string_view isoCurrencyCode) {
    if (isoCurrencyCode.empty()) return {};
    for (const CurrencyRegion& region : CurrencyRegions)
        if (EqualsIgnoreCase(region.isoCode, isoCurrencyCode)) return region.symbol;
    throw std::invalid_argument("no region uses the currency code " + std::string(isoCurrencyCode));
}

std::string CommonExtensionUtil::GetCurrencyCode(std::string_view currencySymbol) {
    if (currencySymbol.empty()) return {};
    for (const CurrencyRegion& region : CurrencyRegions)
        if (EqualsIgnoreCase(region.symbol, currencySymbol)) return region.isoCode;
    throw std::invalid_argument("no region uses the currency symbol " + std::string(currencySymbol));
}

int CommonExtensionUtil::SaturateToInt(double value) {
    if (std::isnan(value)) return std::numeric_limits<int>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// ---- collections, cell lists and picks -----------------------------------------------------------

std::vector<int> CommonExtensionUtil::SplitToIntList(std::string_view text, char separator, bool positiveOnly) {
    std::vector<int> values;
    for (const std::string_view cell : SplitCells(text, separator)) {
        const auto value = CellNumberParser::ParseInt(cell);
        if (!value) continue;
        if (positiveOnly && *value <= 0) continue;
        values.push_back(*value);
    }
    return values;
}

std::vector<float> CommonExtensionUtil::SplitToFloatList(std::string_view text, char separator) {
    std::vector<float> values;
    for (const std::string_view cell : SplitCells(text, separator))
        if (const auto value = CellNumberParser::ParseFloat(cell, true)) values.push_back(*value);
    return values;
}

int CommonExtensionUtil::PickWeightedId(std::string_view ids, std::string_view weights) {
    return PickWeightedId(ids, weights, [](int total) { return engine::Random::Range(1, total + 1); });
}

int CommonExtensionUtil::PickWeightedId(std::string_view ids, std::string_view weights,
                                        const std::function<int(int total)>& rollOneToTotal) {
    const auto idCells = SplitCells(ids, '/');
    const auto weightCells = SplitCells(weights, '/');
    const std::size_t count = idCells.size() > weightCells.size() ? idCells.size() : weightCells.size();
    std::vector<std::pair<int, int>> pairs;  // (id, weight), both > 0
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> idValue = i < idCells.size() ? CellNumberParser::ParseInt(idCells[i]) : std::nullopt;
        const std::optional<int> weight =
            i < weightCells.size() ? CellNumberParser::ParseInt(weightCells[i]) : std::nullopt;
        const bool validId = idValue.has_value() && idValue.value() > 0;
        if (!validId) {
            if (weight && *weight > 0) return -1;  // a chance without anything to draw
            continue;                              // an empty position on both sides
        }
        if (!weight) return -1;      // an id without a chance
        if (*weight <= 0) continue;  // a zero chance drops its own id only
        pairs.emplace_back(idValue.value(), *weight);
        total += *weight;
    }
    if (pairs.empty()) return -1;
    if (total >= std::numeric_limits<int>::max()) return -1;
    const int roll = rollOneToTotal(static_cast<int>(total));
    std::int64_t running = 0;
    for (const auto& [id, weight] : pairs) {
        running += weight;
        if (running >= roll) return id;
    }
    return -1;
}

int CommonExtensionUtil::GetWeekOfYear(engine::DateTime date) {
    return engine::Format::WeekOfYear(date, engine::DayOfWeek::Monday);
}

bool CommonExtensionUtil::IsSameWeek(engine::DateTime a, engine::DateTime b) {
    return GetWeekOfYear(a) == GetWeekOfYear(b);
}

// ---- scene objects and vectors -------------------------------------------------------------------

namespace {

bool IsAbsent(const engine::GameObject* object) {
    return object == nullptr || object->isDestroyed();
}

bool IsAbsent(const engine::Component* component) {
    return component == nullptr || component->gameObject() == nullptr || component->gameObject()->isDestroyed();
}

}  // namespace

void CommonExtensionUtil::SetWorldScale(engine::Transform* transform, float scale) {
    SetWorldScale(transform, glm::vec3(scale, scale, scale));
}

void CommonExtensionUtil::SetWorldScale(engine::Transform* transform, const glm::vec3& scale) {
    if (IsAbsent(transform)) return;
    const glm::vec3 parentScale = transform->parent() ? transform->parent()->lossyScale() : glm::vec3(1.0f);
    transform->SetLocalScale(glm::vec3(scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z));
}

bool CommonExtensionUtil::IsActiveAndEnabledInHierarchy(const engine::Component* behaviour) {
    return !IsAbsent(behaviour) && behaviour->enabled() && behaviour->gameObject()->activeInHierarchy();
}

std::string CommonExtensionUtil::GetHierarchyPath(const engine::GameObject* object) {
    if (IsAbsent(object)) return {};
    std::string path = "/" + object->name();
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

engine::GameObject* CommonExtensionUtil::FindObjectByName(const std::string& name) {
    return engine::Scene::Find(name);
}

bool CommonExtensionUtil::IsSelfOrDescendantOf(const engine::Transform* transform, const engine::Transform* ancestor) {
    if (IsAbsent(transform) || IsAbsent(ancestor)) return false;
    return transform->IsChildOf(ancestor);
}

void CommonExtensionUtil::SetActiveSafe(engine::GameObject* object, bool active) {
    if (IsAbsent(object)) return;
    object->SetActive(active);
}

void CommonExtensionUtil::SetOwnObjectActive(const engine::Component* component, bool active) {
    if (IsAbsent(component)) return;
    SetActiveSafe(component->gameObject(), active);
}

void CommonExtensionUtil::SetParentActive(const engine::Component* component, bool active) {
    if (IsAbsent(component)) return;
    const engine::Transform* parent = component->transform()->parent();
    if (!parent) return;
    SetActiveSafe(parent->gameObject(), active);
}

void CommonExtensionUtil::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (IsAbsent(object)) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

engine::Transform* CommonExtensionUtil::FindChildRecursive(const engine::Transform* transform, std::string_view name) {
    if (IsAbsent(transform)) return nullptr;
    for (engine::Transform* child : transform->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindChildRecursive(child, name)) return found;
    }
    return nullptr;
}

bool CommonExtensionUtil::LayerMaskHasAll(int mask, std::initializer_list<int> layers) {
    if (layers.size() == 0) return false;
    for (const int layer : layers) {
        const unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
        if ((static_cast<unsigned>(mask) & bit) == 0) return false;
    }
    return true;
}

void CommonExtensionUtil::RemoveLayers(int& mask, std::initializer_list<int> layers) {
    unsigned bits = static_cast<unsigned>(mask);
    for (const int layer : layers) bits &= ~(1u << (static_cast<unsigned>(layer) & 31u));
    mask = static_cast<int>(bits);
}

void CommonExtensionUtil::SetParentKeepLocal(engine::Transform* child, engine::Transform* parent) {
    if (IsAbsent(child) || IsAbsent(parent)) return;
    const glm::vec3 position = child->localPosition();
    const glm::quat rotation = child->localRotation();
    const glm::vec3 scale = child->localScale();
    child->SetParent(parent, false);
    child->SetLocalPosition(position);
    child->SetLocalRotation(rotation);
    child->SetLocalScale(scale);
}

void CommonExtensionUtil::SetParentKeepLocal(engine::GameObject* child, engine::GameObject* parent) {
    if (IsAbsent(child) || IsAbsent(parent)) return;
    SetParentKeepLocal(child->transform(), parent->transform());
}

void CommonExtensionUtil::SetParentWithLocal(engine::Transform* child, engine::Transform* parent,
                                             const glm::vec3& localPosition, std::optional<glm::quat> localRotation,
                                             std::optional<glm::vec3> localScale) {
    if (IsAbsent(child) || IsAbsent(parent)) return;
    const glm::quat rotation = localRotation.value_or(child->localRotation());
    const glm::vec3 scale = localScale.value_or(child->localScale());
    child->SetParent(parent, false);
    child->SetLocalPosition(localPosition);
    child->SetLocalRotation(rotation);
    child->SetLocalScale(scale);
}

glm::vec3 CommonExtensionUtil::LocalToWorldDirection(const engine::Transform* transform, const glm::vec3& local) {
    if (IsAbsent(transform)) return glm::vec3(0.0f);
    return transform->right() * local.x + transform->up() * local.y + transform->forward() * local.z;
}

glm::vec3 CommonExtensionUtil::LocalToWorldDirection(const engine::GameObject* object, const glm::vec3& local) {
    if (IsAbsent(object)) return glm::vec3(0.0f);
    return LocalToWorldDirection(object->transform(), local);
}

float CommonExtensionUtil::AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    float cosine = glm::dot(a, b) / denominator;
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    return std::acos(cosine) * 57.29578f;
}

int CommonExtensionUtil::SideSign(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
    const float side = glm::dot(glm::cross(a, b), axis);
    return side > 0.0f ? 1 : (side < 0.0f ? -1 : 0);
}

glm::vec3 CommonExtensionUtil::RotateAroundX(const glm::vec3& v, float degrees) {
    const float radians = degrees * 0.0174532924f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

float CommonExtensionUtil::WrapAngle180(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    return r;
}

float CommonExtensionUtil::RandomEighthAngle() {
    return 45.0f * static_cast<float>(engine::Random::Range(0, 8));
}

float CommonExtensionUtil::GetEffectDuration(const engine::GameObject* object, bool includeInactive) {
    if (IsAbsent(object)) return 0.0f;
    float longest = 0.0f;
    for (const engine::ParticleSystem* particles : object->GetComponentsInChildren<engine::ParticleSystem>(includeInactive))
        longest = std::max(longest, particles->startDelay() + particles->startLifetime());
    for (const engine::Animator* animator : object->GetComponentsInChildren<engine::Animator>(includeInactive)) {
        if (!animator->runtimeAnimatorController()) continue;
        for (const engine::AnimatorController::Clip& clip : animator->runtimeAnimatorController()->animationClips())
            longest = std::max(longest, clip.length);
    }
    return longest;
}

bool CommonExtensionUtil::IsOutOfCameraView(const engine::GameObject* object, const glm::vec3& offset) {
    if (IsAbsent(object)) return false;
    const engine::Collider* collider = object->GetComponent<engine::Collider>();
    const engine::Camera* camera = engine::Camera::main();
    if (collider == nullptr || camera == nullptr) return false;
    engine::Bounds bounds = collider->bounds();
    bounds.center += offset;
    return !engine::ViewFrustum::Of(*camera).Intersects(bounds);
}

bool CommonExtensionUtil::IsPointInsideCollider(const engine::Collider* collider, const glm::vec3& point) {
    return !IsAbsent(collider) && collider->ClosestPoint(point) == point;
}

void CommonExtensionUtil::SetRenderQueue(engine::GameObject* object, int baseQueue, bool keepOffsets) {
    if (IsAbsent(object)) return;
    std::optional<int> firstQueue;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>()) {
        engine::Material* material = renderer->material();
        if (material == nullptr) continue;
        const int before = material->renderQueue();
        // Offsets run from the first renderer to each later one, so their drawing order stays.
        const int offset = keepOffsets && firstQueue ? before - *firstQueue : 0;
        if (!firstQueue) firstQueue = before;
        material->SetRenderQueue(baseQueue + offset);
        if (renderer->sortingOrder() > 0) {
            material->SetRenderQueue(baseQueue + renderer->sortingOrder());
            renderer->SetSortingOrder(0);
        }
    }
}

int CommonExtensionUtil::MaskFromLayers(std::initializer_list<int> layers) {
    unsigned mask = 0;
    for (const int layer : layers)
        if (!engine::LayerMask::LayerToName(layer).empty()) mask |= 1u << static_cast<unsigned>(layer);
    return static_cast<int>(mask);
}

bool CommonExtensionUtil::PlayClipAt(engine::Animator* animator, int clipIndex, float normalizedTime, int layer) {
    if (IsAbsent(animator) || !animator->runtimeAnimatorController()) return false;
    const auto& clips = animator->runtimeAnimatorController()->animationClips();
    if (IsInvalidIndex(clipIndex, clips)) return false;
    animator->Play(clips[static_cast<std::size_t>(clipIndex)].name, layer, normalizedTime);
    return true;
}

bool CommonExtensionUtil::SetControllerAndPlay(engine::Animator* animator,
                                               std::shared_ptr<engine::AnimatorController> controller, int clipIndex) {
    if (IsAbsent(animator) || !animator->runtimeAnimatorController() || !controller) return false;
    animator->SetRuntimeAnimatorController(std::move(controller));
    return PlayClipAt(animator, clipIndex, 0.0f, 0);
}

bool CommonExtensionUtil::PlayClipByName(engine::Animator* animator, std::string_view name, float normalizedTime,
                                         int layer) {
    if (IsAbsent(animator) || !animator->runtimeAnimatorController()) return false;
    for (const engine::AnimatorController::Clip& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (!EqualsIgnoreCase(clip.name, name)) continue;
        animator->SetEnabled(true);
        animator->Play(clip.name, layer, normalizedTime);
        return true;
    }
    return false;
}

bool CommonExtensionUtil::RestartCurrentState(engine::Animator* animator, float normalizedTime, int layer) {
    if (IsAbsent(animator) || !animator->runtimeAnimatorController()) return false;
    // A layer that has entered no state yet has nothing to play again.
    const int state = animator->GetLayer(layer).stateHash;
    if (state == 0) return false;
    animator->Play(state, layer, normalizedTime);
    return true;
}

void CommonExtensionUtil::DestroyAllChildren(engine::Transform* transform) {
    if (IsAbsent(transform)) return;
    while (transform->childCount() > 0) {
        engine::Transform* child = transform->GetChild(0);
        child->SetParent(nullptr);
        engine::Scene::DestroyImmediate(child->gameObject());
    }
}

std::vector<CommonExtensionUtil::OpenArc> CommonExtensionUtil::FindOpenArcs(
    const std::function<bool(int degrees)>& hitsAt) {
    std::vector<OpenArc> arcs;
    int start = -1;
    for (int i = 1; i <= 360; ++i) {
        const bool hit = hitsAt(i);
        if (start < 0 && !hit) {
            start = i;
        } else if (start >= 0 && hit) {
            arcs.push_back({start, i});
            start = -1;
        }
    }
    if (start >= 0) arcs.push_back({start, 360});
    return arcs;
}

glm::vec3 CommonExtensionUtil::RandomOpenPoint(const engine::Transform* transform, float distanceHundredths,
                                               int layerMask, const RayHitTest& rayHits) {
    if (IsAbsent(transform)) return glm::vec3(0.0f);
    const float distance = distanceHundredths * 0.01f;
    const glm::vec3 position = transform->position();
    const glm::vec3 origin = position + glm::vec3(0.0f, 1.0f, 0.0f);
    const float yaw = transform->eulerAngles().y;
    const auto heading = [&](float offsetDegrees) {
        const float h = (yaw + offsetDegrees) * 0.0174532924f;
        return glm::vec3(std::sin(h), 0.0f, std::cos(h));
    };
    const auto arcs = FindOpenArcs([&](int degrees) {
        return rayHits && rayHits(origin, heading(static_cast<float>(degrees)), distance, layerMask);
    });
    if (arcs.empty()) return glm::vec3(0.0f);
    int total = 0;
    for (const OpenArc& arc : arcs) total += arc.end - arc.start;
    // Only a zero-length arc (the last heading alone) is free: take it.
    int offset = arcs.front().start;
    if (total > 0) {
        int r = engine::Random::Range(0, total);
        for (const OpenArc& arc : arcs) {
            const int length = arc.end - arc.start;
            if (r < length) {
                offset = arc.start + r;
                break;
            }
            r -= length;
        }
    }
    return position + distance * heading(static_cast<float>(offset));
}
