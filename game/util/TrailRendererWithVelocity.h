// A trail drawn by the line renderer on the same object: the component's path is laid as points that
// drift against `velocity` (× `velocityMultiplier`) and expire `lifetime` seconds after they were laid.
// A point is laid whenever the object is farther than `minimumVertexDistance` from the newest laid point,
// at most one a frame. The points run newest first: points()[0] is the live head at the object. They are
// kept in the line renderer itself, which is drawn from them, so no frame copies them.
#pragma once

#include <deque>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LineRenderer;
}

class TrailRendererWithVelocity : public engine::Behaviour {
    PP_TYPE(TrailRendererWithVelocity, engine::Behaviour)
  public:
    float lifetime = 5;
    float minimumVertexDistance = 0.1f;
    engine::Vector3 velocity;
    float velocityMultiplier = 1;
    engine::Handle<engine::LineRenderer> line;
    // The game-clock time each laid point was added, oldest first.
    std::deque<float> spawnTimes;

    static void describe(engine::TypeBuilder<TrailRendererWithVelocity>& t);

    // The line's points, newest first; none without a line.
    const std::vector<engine::Vector3>& points() const;

    void setVelocityMultiplier(float multiplier) { velocityMultiplier = multiplier; }

    // One frame of the trail at game-clock time `now` after `deltaTime` seconds (what update runs).
    void step(float now, float deltaTime);

  protected:
    void awake() override;
    void update() override;
};
