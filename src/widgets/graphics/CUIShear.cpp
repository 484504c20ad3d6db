/*
 * Shears after the base image has built its mesh, since ApplyShear moves vertices already there.
 */
#include "widgets/graphics/CUIShear.h"

#include "widgets/graphics/SlicedFilledImage.h"

void CUIShear::OnPopulateMesh(engine::VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    if (const engine::RectTransform* rt = rectTransform()) SlicedFilledImage::ApplyShear(vh, rt->rect(), shearX, shearY);
}
