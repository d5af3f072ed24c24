/*
 * Turns a colour type into a material colour: ColorTypeHelper supplies the base, which includes
 * any tint, and the part's own offset is applied on top.
 */
#include "game/core/ColorTypeAware.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "game/core/ColorTypeHelper.h"
#include "game/util/ColorUtils.h"

namespace Common {

void ColorTypeAware::setColor(ColorType type) {
    engine::Color color = ColorTypeHelper::getColor(type);
    // An offset of about zero skips the adjustment, leaving the looked-up colour exactly as it is.
    if (!engine::mathf::approximately(colorOffset, 0.0f))
        color = ColorUtils::set(color).deltaRgb(colorOffset).get();
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) {
        engine::Log::error("ColorTypeAware.setColor: the renderer of " + name() + " has no material", this);
        return;
    }
    material->setColor(color);
}

}  // namespace Common

PP_TYPE_IMPL(Common::ColorTypeAware)
