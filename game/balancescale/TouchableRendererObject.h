// A touchable whose box is its first renderer's world box (that renderer on the object or up to five
// levels below it, looked up when the component starts), scaled about its centre by
// getTouchBoundsSizeMultiplier. Without a renderer the box is a zero box at the origin.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "game/balancescale/TouchableObject.h"

namespace BalanceScale {

class TouchableRendererObject : public TouchableObject {
    PP_TYPE_NAMED(TouchableRendererObject, TouchableObject, "BalanceScale.TouchableRendererObject")
  public:
    engine::Handle<engine::Renderer> renderer;

    engine::Bounds getTouchBounds() override;
    virtual float getTouchBoundsSizeMultiplier() const { return 1.0f; }
    // Looks the renderer up now (start does it too).
    void findRenderer();

  protected:
    void start() override;
};

}  // namespace BalanceScale
