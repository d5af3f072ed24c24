// A marker on a guide point's object: multiplies the rectangle size of the guide point's sprite when the
// sprite starts. The touch size is worked out from the size before this factor, so the first touch of the
// handle returns it to its unscaled size.
#pragma once

#include "engine/scene/component.h"

class ScaleGuidePointSprite : public engine::Behaviour {
    PP_TYPE(ScaleGuidePointSprite, engine::Behaviour)
  public:
    float scale = 1;

    static void describe(engine::TypeBuilder<ScaleGuidePointSprite>& t) {
        t.field("scale", &ScaleGuidePointSprite::scale);
    }
};
