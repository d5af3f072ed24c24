// Shared pieces of the rope tests: a fresh engine per test (fixed steps of 0.02 s) and a rope built the
// way the balance-scale chains build theirs: a straight two-point path in the rope object's frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/rope/rope.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {

inline bool isFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline std::unique_ptr<RopeBlueprint> straightBlueprint(Vector3 from, Vector3 to, float thickness,
                                                        float resolution) {
    auto bp = std::make_unique<RopeBlueprint>();
    bp->thickness = thickness;
    bp->resolution = resolution;
    const Vector3 d = (to - from).normalized();
    bp->path.addControlPoint(from, -d, d, Vector3::up(), 0.1f, 0.1f, 1, -65535, Color::white(), "start");
    bp->path.addControlPoint(to, -d, d, Vector3::up(), 0.1f, 0.1f, 1, -65535, Color::white(), "end");
    bp->path.flushEvents();
    return bp;
}

class RopeTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.1f;  // five fixed steps per frame

    // A rope from (0, 2, 0) to (2, 2, 0) of 10 particles, on an object at the origin.
    Rope* makeRope(Vector3 from = {0, 2, 0}, Vector3 to = {2, 2, 0}, float resolution = 0.5f) {
        blueprints.push_back(straightBlueprint(from, to, 0.1f, resolution));
        GameObject* o = GameObject::create("Rope");
        Rope* r = o->addComponent<Rope>();
        r->setBlueprint(blueprints.back().get());
        return r;
    }
    ParticleAttachment* pin(Rope* rope, int group, Vector3 at, AttachmentType type = AttachmentType::Static) {
        GameObject* anchor = GameObject::create("Anchor");
        anchor->transform().setPosition(at);
        auto* a = rope->gameObject().addComponent<ParticleAttachment>();
        a->target = &anchor->transform();
        a->particleGroup = group;
        a->setAttachmentType(type);
        return a;
    }
    void frames(int n, float dt = kDt) { engine.runFrames(n, dt); }

    LogCapture log;
    Engine engine;
    std::vector<std::unique_ptr<RopeBlueprint>> blueprints;
};

}  // namespace engine::testing
