/*
 * Samples a parabola for each listed transform and plays it as a path tween alongside a rotation,
 * started by a key press or by calling fly.
 */
#include "game/hexa/ParabolicMovement.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/FlightCurve.h"

namespace Hexa {

void ParabolicMovement::describe(engine::TypeBuilder<ParabolicMovement>& t) {
    t.field("hexaList", &ParabolicMovement::hexaList).field("hexa2", &ParabolicMovement::hexa2);
}

void ParabolicMovement::update() {
    if (engine::Application::isDeveloperBuild() && engine::Input::getKeyDown(engine::KeyCode::Space)) fly();
}

void ParabolicMovement::fly() {
    engine::Transform* target = hexa2.get();
    if (!target) return;
    for (size_t k = 0; k < hexaList.size(); ++k) {
        engine::Transform* cell = hexaList[k].get();
        if (!cell) continue;
        std::vector<engine::Vector3> points;
        // Dividing by kPoints - 1 puts the first sample at 0 and the last at 9 / 9 = 1, so the
        // path includes both ends.
        for (int i = 0; i < kPoints; ++i)
            points.push_back(sampleParabola(cell->localPosition(), target->localPosition(), kHeight,
                                            float(i) / float(kPoints - 1)));
        // A missing entry keeps its place in the stagger: entry 2 starts at 0.3 s even if entry 1
        // is gone.
        const float delay = float(k) * kStagger;
        engine::tween::localPath(cell, points, kSeconds).setEase(engine::Ease::Linear).setDelay(delay);
        engine::tween::localRotate(cell, {0, 0, 180}, kSeconds)
            .setRelative()
            .setEase(engine::Ease::Linear)
            .setDelay(delay);
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::ParabolicMovement)
