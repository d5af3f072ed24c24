// Keeps a UI image over a point of the world (the followed transform's position plus a world offset),
// placed every frame through optionalCamera, or the main camera once that one is gone. A missing followed
// transform or canvas fails on the missing reference, which the engine logs as this component's error.
#pragma once

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

class ImageFollowingWorldTarget : public engine::Behaviour {
    PP_TYPE(ImageFollowingWorldTarget, engine::Behaviour)
  public:
    engine::Vector3 lastPosition;
    engine::Handle<engine::Transform> followedTransform;
    engine::Vector3 followedPositionOffset;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::Camera> optionalCamera;

    static void describe(engine::TypeBuilder<ImageFollowingWorldTarget>& t) {
        t.field("followedTransform", &ImageFollowingWorldTarget::followedTransform)
            .field("followedPositionOffset", &ImageFollowingWorldTarget::followedPositionOffset);
    }

    // Places the image now.
    void updatePosition();

  protected:
    void awake() override;
    void update() override { updatePosition(); }
};
