// Clipping: the subtree of a Mask (shaped by its graphic) or a RectMask2D (its rectangle) draws and
// receives UI ray casts only inside the masking element's rectangle.
#pragma once

#include "engine/math/vector4.h"
#include "engine/scene/component.h"

namespace engine {

class Mask : public Behaviour {
    PP_TYPE(Mask, Behaviour)
  public:
    static void describe(TypeBuilder<Mask>& t);
    bool showMaskGraphic = true;
};

class RectMask2D : public Behaviour {
    PP_TYPE(RectMask2D, Behaviour)
  public:
    static void describe(TypeBuilder<RectMask2D>& t);
    Vector4 padding;  // left, bottom, right, top, for drawing
    Vector2 softness;
};

}  // namespace engine
