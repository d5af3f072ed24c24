// Trails a line behind `target`: each frame the target moved (or always, with an offset) the line on its
// own object gets a new last point at the target's position + offset, keeping at most maxPoints points,
// the newest last.
#pragma once

#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class LineFollower : public engine::Behaviour {
    PP_TYPE(LineFollower, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    int maxPoints = 50;
    engine::Handle<engine::LineRenderer> lineRenderer;
    int pointIndex = 0;
    engine::Vector3 offset;

    static void describe(engine::TypeBuilder<LineFollower>& t);

    void step();

  protected:
    void start() override;
    void update() override { step(); }
};
