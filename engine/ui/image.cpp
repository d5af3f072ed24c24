/*
 * Registers the image's content fields and keeps the fill amount set from code within 0..1.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("type", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .field("cornerRadius", &Image::cornerRadius)
        .field("verticalGradient", &Image::verticalGradient)
        .field("bottomColor", &Image::bottomColor)
        .field("shadowColor", &Image::shadowColor)
        .field("shadowOffset", &Image::shadowOffset)
        .field("shadowSoftness", &Image::shadowSoftness)
        .field("faceOffset", &Image::faceOffset);
}

void Image::setFillAmount(float amount) {
    // NaN is the one value that differs from itself. It needs its own test because std::clamp
    // compares with < and would hand NaN back unchanged. 1.7 becomes 1 and -0.2 becomes 0.
    fillAmount_ = amount == amount ? std::clamp(amount, 0.f, 1.f) : 0.f;
}

}  // namespace engine

PP_TYPE_IMPL(engine::Image)
PP_TYPE_IMPL(engine::RawImage)
