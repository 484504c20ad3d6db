/*
 * Builds a fill bar's mesh and tests touches against it. The setters store a value and mark the
 * graphic dirty; OnPopulateMesh then has GenerateSlicedFilledMesh lay out up to nine slices, each
 * cut by AddFilledQuad, and shears the result in place. The hit test goes the other way, from
 * screen point to local point to sprite pixel to texel. Both paths take their borders from
 * GetFittedBorders, so a change there moves the drawn slices and the touched texels together.
 */
#include "widgets/graphics/SlicedFilledImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// Smallest fill that draws anything: at 0.0005 the mesh stays empty.
constexpr float kMinFill = 0.001f;

// Left, bottom, right, top of a quad or of its texture rectangle.
glm::vec4 Edges(float left, float bottom, float right, float top) { return {left, bottom, right, top}; }

}  // namespace

void SlicedFilledImage::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    // A sprite brings its own texture and preferred size, so everything is marked dirty; the fill
    // setters below change only the mesh and mark just the vertices.
    SetAllDirty();
}

void SlicedFilledImage::SetOverrideSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite == m_OverrideSprite) return;
    m_OverrideSprite = std::move(sprite);
    SetAllDirty();
}

void SlicedFilledImage::SetFillDirection(FillDirection direction) {
    if (direction == m_FillDirection) return;
    m_FillDirection = direction;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.2 on a full bar counts as no change and causes
    // no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_FillAmount) return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool fillCenter) {
    if (fillCenter == m_FillCenter) return;
    m_FillCenter = fillCenter;
    SetVerticesDirty();
}

float SlicedFilledImage::GetPixelsPerUnit() const {
    const auto sprite = GetActiveSprite();
    const float spritePpu = sprite ? sprite->pixelsPerUnit() : 100.0f;
    const engine::Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // With 100 for both the sprite and the canvas and a multiplier of 2 this is 2, and a 20 pixel
    // border is drawn 10 units wide. A larger multiplier makes thinner borders.
    return spritePpu * m_PixelsPerUnitMultiplier / reference;
}

std::shared_ptr<engine::Texture2D> SlicedFilledImage::mainTexture() const {
    const auto sprite = GetActiveSprite();
    return sprite && sprite->texture() ? sprite->texture() : engine::Texture2D::White();
}

float SlicedFilledImage::preferredWidth() const {
    const auto sprite = GetActiveSprite();
    return sprite ? sprite->minSize().x / GetPixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::preferredHeight() const {
    const auto sprite = GetActiveSprite();
    return sprite ? sprite->minSize().y / GetPixelsPerUnit() : 0.0f;
}

bool SlicedFilledImage::HasBorder() const {
    const auto sprite = GetActiveSprite();
    return sprite && sprite->HasBorder();
}

glm::vec4 SlicedFilledImage::GetFittedBorders(glm::vec4 border, const engine::Rect& snapped) const {
    const engine::RectTransform* rt = rectTransform();
    const engine::Rect own = rt ? rt->rect() : snapped;
    auto fit = [](float& low, float& high, float snappedSize, float ownSize) {
        // An unsnapped size of zero skips the scaling, which would divide by it.
        if (ownSize != 0.0f) {
            low *= snappedSize / ownSize;
            high *= snappedSize / ownSize;
        }
        // Measured after the scaling, against the same snapped size. Borders of 20 and 20 in a
        // width of 30 sum to 40, so each is multiplied by 0.75 and becomes 15; they then meet
        // without crossing.
        const float sum = low + high;
        if (sum != 0.0f && snappedSize < sum) {
            low *= snappedSize / sum;
            high *= snappedSize / sum;
        }
    };
    fit(border.x, border.z, snapped.width, own.width);
    fit(border.y, border.w, snapped.height, own.height);
    return border;
}

void SlicedFilledImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!GetActiveSprite()) {
        // Without a sprite this class applies neither the fill amount nor the shear.
        Graphic::OnPopulateMesh(vh);
        return;
    }
    GenerateSlicedFilledMesh(vh);
    if (const engine::RectTransform* rt = rectTransform()) ApplyShear(vh, rt->rect(), shearX, shearY);
}

void SlicedFilledImage::GenerateSlicedFilledMesh(engine::VertexHelper& vh) const {
    // Cleared before the early return, so an empty bar ends up with no vertices.
    vh.Clear();
    if (m_FillAmount < kMinFill) return;
    const auto sprite = GetActiveSprite();
    const engine::Rect r = GetPixelAdjustedRect();
    const glm::vec4 outer = sprite->outerUV();
    glm::vec4 margin = sprite->padding();

    // A sprite without borders is a single quad, so the fill amount itself is the cut and
    // m_FillCenter plays no part. Padding scales with the rectangle: 10 pixels on the right of a
    // 100 pixel sprite, drawn 200 wide, put the right edge at 180.
    if (!HasBorder()) {
        // Rounded halves to even, as the sprite's pixel size is whole in practice; a sprite without
        // pixels has no margins to place.
        const float spriteW = static_cast<float>(engine::Format::RoundHalfEven(sprite->rect().width));
        const float spriteH = static_cast<float>(engine::Format::RoundHalfEven(sprite->rect().height));
        const float left = spriteW > 0 ? r.x + r.width * margin.x / spriteW : r.x;
        const float right = spriteW > 0 ? r.x + r.width * (spriteW - margin.z) / spriteW : r.xMax();
        const float bottom = spriteH > 0 ? r.y + r.height * margin.y / spriteH : r.y;
        const float top = spriteH > 0 ? r.y + r.height * (spriteH - margin.w) / spriteH : r.yMax();
        AddFilledQuad(vh, Edges(left, bottom, right, top), outer, m_FillAmount);
        return;
    }

    const glm::vec4 inner = sprite->innerUV();
    const float ppu = GetPixelsPerUnit();
    // Borders and padding are divided by the same scale to become local units, as they are added
    // to the same corner below.
    const glm::vec4 border = GetFittedBorders(sprite->border() / ppu, r);
    margin /= ppu;

    // The four break lines per axis, and the matching texture lines.
    const glm::vec2 corner{r.x, r.y};
    const std::array<glm::vec2, 4> v{corner + glm::vec2(margin.x, margin.y), corner + glm::vec2(border.x, border.y),
                                     corner + glm::vec2(r.width - border.z, r.height - border.w),
                                     corner + glm::vec2(r.width - margin.z, r.height - margin.w)};
    const std::array<glm::vec2, 4> u{glm::vec2(outer.x, outer.y), glm::vec2(inner.x, inner.y), glm::vec2(inner.z, inner.w),
                                     glm::vec2(outer.z, outer.w)};

    const bool alongX = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const int axis = alongX ? 0 : 1;
    const float start = v[0][axis];
    const float span = v[3][axis] - start;
    // Turns a distance along the fill axis into a share of the drawn length, padding excluded. A
    // zero length uses 1 to avoid dividing by zero.
    const float k = span > 0.0f ? 1.0f / span : 1.0f;

    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!m_FillCenter && i == 1 && j == 1) continue;
            const int n = alongX ? i : j;  // the slice's place along the fill axis
            // With no padding, a length of 100 and borders of 20, the slices cover 0 to 0.2, 0.2
            // to 0.8 and 0.8 to 1. A fill of 0.5 gives the first 2.5, which is drawn whole, the
            // middle 0.3 / 0.6 = 0.5, and skips the last.
            float from = k * (v[n][axis] - start);
            float to = k * (v[n + 1][axis] - start);
            if (m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down) {
                // Left and Down fill from the far end, so the share is mirrored: 0 to 0.2 becomes
                // 0.8 to 1. The old to is needed for the new from, hence the temporary.
                const float reversedFrom = 1.0f - to;
                to = 1.0f - from;
                from = reversedFrom;
            }
            if (from >= m_FillAmount) continue;
            // A slice without extent along the axis is whole (its share is a point).
            const float f = to > from ? (m_FillAmount - from) / (to - from) : 1.0f;
            AddFilledQuad(vh, Edges(v[i].x, v[j].y, v[i + 1].x, v[j + 1].y), Edges(u[i].x, u[j].y, u[i + 1].x, u[j + 1].y), f);
        }
    }
}

void SlicedFilledImage::AddFilledQuad(engine::VertexHelper& vh, glm::vec4 q, glm::vec4 uv, float f) const {
    if (m_FillAmount < kMinFill) return;
    // A share of 1 or more leaves the quad whole. Otherwise the edge where the fill begins stays
    // put and the opposite one moves: for Left, a quad from 0 to 10 with f 0.3 keeps its right
    // edge and starts at 7. The texture edge moves by the same share, so the image is cut, not
    // squeezed.
    if (f < 1.0f) {
        switch (m_FillDirection) {
            case FillDirection::Right:
                q.z = q.x + (q.z - q.x) * f;
                uv.z = uv.x + (uv.z - uv.x) * f;
                break;
            case FillDirection::Left:
                q.x = q.z - (q.z - q.x) * f;
                uv.x = uv.z - (uv.z - uv.x) * f;
                break;
            case FillDirection::Up:
                q.w = q.y + (q.w - q.y) * f;
                uv.w = uv.y + (uv.w - uv.y) * f;
                break;
            case FillDirection::Down:
                q.y = q.w - (q.w - q.y) * f;
                uv.y = uv.w - (uv.w - uv.y) * f;
                break;
        }
    }
    const engine::Color32 c = engine::ToColor32(color());
    // Taken before the vertices are added, so the triangles index this quad's own four corners.
    const int n = vh.currentVertCount();
    vh.AddVert({q.x, q.y, 0.0f}, c, {uv.x, uv.y});
    vh.AddVert({q.x, q.w, 0.0f}, c, {uv.x, uv.w});
    vh.AddVert({q.z, q.w, 0.0f}, c, {uv.z, uv.w});
    vh.AddVert({q.z, q.y, 0.0f}, c, {uv.z, uv.y});
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);
}

void SlicedFilledImage::ApplyShear(engine::VertexHelper& vh, const engine::Rect& rect, float shearX, float shearY) {
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    const float tx = std::tan(shearX * std::numbers::pi_v<float> / 180.0f);
    const float ty = std::tan(shearY * std::numbers::pi_v<float> / 180.0f);
    const float w = rect.width;
    const float h = rect.height;
    engine::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        // Both shares are read before the position changes, so neither shear feeds into the other.
        // They are clamped, so a vertex outside the rectangle moves no further than its edge. With
        // a width of 100 and shearX 45, a vertex a quarter of the way across moves by -50 + 25 =
        // -25.
        const float u = std::clamp((vertex.position.x - rect.x) / w, 0.0f, 1.0f);
        const float v = std::clamp((vertex.position.y - rect.y) / h, 0.0f, 1.0f);
        vertex.position.y += -w * tx / 2.0f + w * tx * u;
        vertex.position.x += -h * ty / 2.0f + h * ty * v;
        vh.SetUIVertex(vertex, i);
    }
}

glm::vec2 SlicedFilledImage::MapToSpritePixels(glm::vec2 p, const engine::Rect& snapped, const engine::Sprite& sprite) const {
    const glm::vec2 size = sprite.rect().size();
    const glm::vec4 border = sprite.border();
    const glm::vec4 fitted = GetFittedBorders(border / GetPixelsPerUnit(), snapped);
    // One axis at a time: the low border counts from the low end, the high border from the high
    // end, and the middle is stretched. With borders of 16 on a 64 pixel sprite drawn 200 wide at
    // scale 1, 10 stays 10, 195 becomes 59 and 100 becomes 16 + 32 * 0.5 = 32.
    auto map = [](float x, float rectSize, float spriteSize, float low, float high, float fittedLow, float fittedHigh) {
        if (x <= fittedLow) return x;
        if (rectSize - x <= fittedHigh) return x - (rectSize - spriteSize);
        const float inside = rectSize - fittedHigh - fittedLow;
        // Borders that fill the whole size leave no middle to divide by.
        if (inside == 0.0f) return low;
        return low + (spriteSize - low - high) * std::clamp((x - fittedLow) / inside, 0.0f, 1.0f);
    };
    return {map(p.x, snapped.width, size.x, border.x, border.z, fitted.x, fitted.z),
            map(p.y, snapped.height, size.y, border.y, border.w, fitted.y, fitted.w)};
}

bool SlicedFilledImage::IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera* eventCamera) const {
    const float threshold = alphaHitTestMinimumThreshold;
    // At zero or below, the fill amount is not consulted either, so the empty part of a bar also
    // takes touches. Above 1 nothing can hit, as alpha ends at 1.
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    const auto sprite = GetActiveSprite();
    if (!sprite) return true;
    const engine::RectTransform* rt = rectTransform();
    glm::vec2 local;
    if (!rt || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    const engine::Rect r = GetPixelAdjustedRect();
    // The local point is measured from the pivot; this moves its origin to the lower-left corner.
    // With a width of 200 and a pivot of 0.5, -100 becomes 0.
    local += glm::vec2(r.width * rt->pivot().x, r.height * rt->pivot().y);
    const glm::vec2 p = MapToSpritePixels(local, r, *sprite);

    const engine::Rect t = sprite->textureRect();
    const engine::Texture2D& texture = *sprite->texture();
    auto along = [](float x, float size) { return size > 0.0f ? std::clamp(x / size, 0.0f, 1.0f) : 0.0f; };
    // Normalised over the whole texture, of which the sprite may be only a part: pixel 32 of a 64
    // wide area starting at 32 in a 128 wide texture gives (32 + 32) / 128 = 0.5.
    const float u = (t.x + t.width * along(p.x, t.width)) / static_cast<float>(texture.width());
    const float v = (t.y + t.height * along(p.y, t.height)) / static_cast<float>(texture.height());
    switch (m_FillDirection) {
        case FillDirection::Right: if (m_FillAmount < u) return false; break;
        case FillDirection::Left: if (m_FillAmount < 1.0f - u) return false; break;
        case FillDirection::Up: if (m_FillAmount < v) return false; break;
        case FillDirection::Down: if (m_FillAmount < 1.0f - v) return false; break;
    }
    // Alpha cannot be sampled here, so the point counts as a hit after the error is logged, and
    // the control still responds.
    if (!texture.isReadable()) {
        engine::Log::Error("SlicedFilledImage",
                           "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
                           "Texture '" + texture.name() + "' is not readable. Also make sure to disable sprite packing for this sprite.");
        return true;
    }
    return texture.GetPixelBilinear(u, v).a >= threshold;
}
