/*
 * Ties the fields of the two masking components to their described names; no clipping is done
 * here.
 */
#include "engine/ui/mask.h"

namespace engine {

void Mask::describe(TypeBuilder<Mask>& t) {
    t.field("showMaskGraphic", &Mask::showMaskGraphic);
}

void RectMask2D::describe(TypeBuilder<RectMask2D>& t) {
    t.field("padding", &RectMask2D::padding).field("softness", &RectMask2D::softness);
}

}  // namespace engine

PP_TYPE_IMPL(engine::Mask)
PP_TYPE_IMPL(engine::RectMask2D)
