/*
 * Each frame expires old points, drifts the remaining ones and pins the head to the object. The
 * line's positions run newest first while spawnTimes runs oldest first, and the head at index 0
 * has no spawn time. Laying or expiring a point must therefore change both together.
 */
#include "game/util/TrailRendererWithVelocity.h"

#include "engine/log/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

void TrailRendererWithVelocity::describe(engine::TypeBuilder<TrailRendererWithVelocity>& t) {
    using Self = TrailRendererWithVelocity;
    t.field("lifetime", &Self::lifetime)
        .field("minimumVertexDistance", &Self::minimumVertexDistance)
        .field("velocity", &Self::velocity)
        .field("velocityMultiplier", &Self::velocityMultiplier)
        .operation("setVelocityMultiplier", &Self::setVelocityMultiplier);
}

void TrailRendererWithVelocity::awake() {
    line = gameObject().getComponent<engine::LineRenderer>();
    spawnTimes.clear();
    if (!line) return;
    line->useWorldSpace = true;
    line->writePositions(1)[0] = transform().position();
}

const std::vector<engine::Vector3>& TrailRendererWithVelocity::points() const {
    // Static, because a reference to it is returned.
    static const std::vector<engine::Vector3> kNone;
    return line ? line->getPositions() : kNone;
}

void TrailRendererWithVelocity::update() {
    step(engine::Time::time(), engine::Time::deltaTime());
}

void TrailRendererWithVelocity::step(float now, float deltaTime) {
    // The lookup is retried every frame, so a line renderer added later is picked up.
    if (!line) {
        line = gameObject().getComponent<engine::LineRenderer>();
        if (!line) {
            engine::Log::error("TrailRendererWithVelocity on " + gameObject().name() +
                               " needs a LineRenderer");
            return;
        }
        line->useWorldSpace = true;
    }
    const engine::Vector3 position = transform().position();
    if (line->positionCount() == 0) line->writePositions(1)[0] = position;
    // The front time belongs to the last point, so shrinking the line by one drops the matching
    // point. With lifetime 5, a point laid at 2 goes in the first frame past 7.
    while (!spawnTimes.empty() && now > spawnTimes.front() + lifetime) {
        spawnTimes.pop_front();
        if (line->positionCount() > 1) line->setPositionCount(line->positionCount() - 1);
    }
    const engine::Vector3 drift = velocity * (-deltaTime * velocityMultiplier);
    size_t count = size_t(line->positionCount());
    engine::Vector3* p = line->writePositions(int(count));
    // The count is tested first because p[1] exists only once a point is laid. The distance is
    // taken to the drifted point, so a resting object also lays points: speed 10 over 0.02 s
    // drifts 0.2, above the default 0.1.
    const bool lay = count < 2 || (position - (p[1] + drift)).magnitude() > minimumVertexDistance;
    if (lay) {
        // Drifts the laid points while moving each one place back, which leaves index 1 for the new one.
        p = line->writePositions(int(++count));
        // Runs from the tail so that each point is read before it is overwritten.
        for (size_t i = count - 1; i > 1; --i)
            p[i] = p[i - 1] + drift;
        p[1] = position;
        spawnTimes.push_back(now);
    } else {
        for (size_t i = 1; i < count; ++i)
            p[i] = p[i] + drift;
    }
    // Both loops skip index 0, so the head never drifts.
    p[0] = position;
}

PP_TYPE_IMPL(TrailRendererWithVelocity)
