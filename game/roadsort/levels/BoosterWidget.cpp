#include "game/roadsort/levels/BoosterWidget.h"

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace RoadSort {

namespace {
// The widget starts this high above the board and falls onto it.
constexpr float kDropHeight = 2.0f;
}  // namespace

void BoosterWidget::smash() {
    smashTween_.kill();
    engine::Transform* t = &transform();
    const engine::Vector3 rest = t->position();
    t->setPosition(rest + engine::Vector3::up() * kDropHeight);
    smashTween_ = engine::Tweens::to(
        t, [t] { return t->position(); }, [t](engine::Vector3 p) { t->setPosition(p); }, rest, kSmashSeconds);
    engine::destroy(&gameObject(), kSmashSeconds);
}

}  // namespace RoadSort
