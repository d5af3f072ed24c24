// A shine that sweeps across an image: a pale, slanted band on a clipping child that fills the image's
// rectangle, moved from just beyond the image's left edge (location 0) to just beyond its right edge
// (location 1) over `duration` seconds with the library's default ease, then still for `delay` seconds,
// without end. UI images carry no material here, so the sweep is a graphic of its own drawn over the
// image and under the image's own children (its label stays crisp), clipped to the image's rectangle.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace RoadSort {

class ImageShine : public engine::Behaviour {
    PP_TYPE_NAMED(ImageShine, engine::Behaviour, "RoadSort.ImageShine")
  public:
    // The band's slant from upright, in degrees.
    static constexpr float kSlantDegrees = 20;

    float duration = 0.5f;
    float delay = 2;
    // The band's width, in the image's units, and its colour (its alpha is the shine's strength).
    float bandWidth = 40;
    engine::Color shineColor{1, 1, 1, 0.45f};
    // The image on the same object, taken when the shine first runs.
    engine::Handle<engine::Image> image;
    // The moving band, made when the shine first runs, under its clipping child.
    engine::Handle<engine::RectTransform> band;

    static void describe(engine::TypeBuilder<ImageShine>& t) {
        t.field("duration", &ImageShine::duration)
            .field("delay", &ImageShine::delay)
            .field("bandWidth", &ImageShine::bandWidth)
            .field("shineColor", &ImageShine::shineColor);
    }

    // Places the band at `value` (clamped to 0..1) along the sweep, its alpha the shine's times the image's.
    void applyShine(float value);
    float shineLocation() const { return location_; }

  protected:
    void start() override;

  private:
    // The horizontal distance from the band's centre to its farthest corner.
    float bandHalfExtent(float imageHeight) const;

    float location_ = 0;
};

}  // namespace RoadSort
