#pragma once
// The graphic of every fill bar: a nine-sliced sprite (corners keep their size, edges and centre
// stretch) of which only a fraction is shown, cut along one direction, so that a bar with rounded or
// framed ends fills from 0 to 1 without squashing its ends. The finished mesh can be sheared.
// Without a sprite it is a plain quad of its colour.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class SlicedFilledImage : public engine::Graphic, public engine::ICanvasRaycastFilter {
public:
    enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    float shearX = 0.0f;  // degrees: a vertical offset that grows across the width
    float shearY = 0.0f;  // degrees: a horizontal offset that grows up the height
    // Alpha a touched texel needs to count as a hit; 0 hits everywhere in the rectangle.
    float alphaHitTestMinimumThreshold = 0.0f;

    SlicedFilledImage() = default;
    SlicedFilledImage(const SlicedFilledImage&) = default;

    const std::shared_ptr<engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Reading gives the active sprite: the override when set, else the sprite.
    std::shared_ptr<engine::Sprite> overrideSprite() const { return GetActiveSprite(); }
    void SetOverrideSprite(std::shared_ptr<engine::Sprite> sprite);
    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);
    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1; the mesh is rebuilt only when the value changes.
    void SetFillAmount(float amount);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fillCenter);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // At least 0.01; takes effect at the next mesh build.
    void SetPixelsPerUnitMultiplier(float multiplier) { m_PixelsPerUnitMultiplier = multiplier < 0.01f ? 0.01f : multiplier; }
    // Sprite pixels per canvas unit.
    float GetPixelsPerUnit() const;

    std::shared_ptr<engine::Texture2D> mainTexture() const override;

    // As a layout element: no minimum, no flexible share, preferred size the sprite's borders.
    float minWidth() const { return 0.0f; }
    float minHeight() const { return 0.0f; }
    float preferredWidth() const;
    float preferredHeight() const;
    float flexibleWidth() const { return -1.0f; }
    float flexibleHeight() const { return -1.0f; }
    int layoutPriority() const { return 0; }
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}

    // A hit needs the point inside the filled part and the texel there at least as opaque as the
    // threshold.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera* eventCamera) const override;

    // Shears a finished mesh about the centre lines of `rect`: the left edge moves down and the
    // right edge up by W·tan(shearX)/2, the bottom left and the top right by H·tan(shearY)/2.
    // Nothing for a rectangle without width or height.
    static void ApplyShear(engine::VertexHelper& vh, const engine::Rect& rect, float shearX, float shearY);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    std::shared_ptr<engine::Sprite> GetActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    bool HasBorder() const;
    // Borders (left, bottom, right, top, local units) fitted to the pixel-snapped rectangle: scaled
    // with it and shrunk in proportion where the two sides would overlap.
    glm::vec4 GetFittedBorders(glm::vec4 border, const engine::Rect& snapped) const;
    void GenerateSlicedFilledMesh(engine::VertexHelper& vh) const;
    // A quad cut to the fraction f along the fill direction, texture coordinates cut alike.
    void AddFilledQuad(engine::VertexHelper& vh, glm::vec4 corners, glm::vec4 uv, float f) const;
    // A point measured from the rectangle's lower-left corner, in the sprite's pixels.
    glm::vec2 MapToSpritePixels(glm::vec2 p, const engine::Rect& snapped, const engine::Sprite& sprite) const;

    std::shared_ptr<engine::Sprite> m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    std::shared_ptr<engine::Sprite> m_OverrideSprite;
};
