/*
 * Connects the bump to its touch plane and runs the pop as a task. The connection is made in
 * start, once the plane has been looked up, dropped on disable and made again on later enables. A
 * touch close enough starts activatePimple, whose activated flag lets only the first one through.
 */
#include "game/grid/props/Pimple.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_render/render_tweens.h"

namespace {
// The first active mesh renderer at most `depth` levels below `t` (t itself is level 0), depth first.
engine::MeshRenderer* firstActiveMeshRenderer(engine::Transform& t, int depth) {
    // An inactive object rules out everything below it, whereas a disabled renderer is merely
    // passed over and the search goes on to the children.
    if (!t.gameObject().activeSelf()) return nullptr;
    if (auto* renderer = t.gameObject().getComponent<engine::MeshRenderer>(); renderer && renderer->enabled())
        return renderer;
    if (depth <= 0) return nullptr;
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::MeshRenderer* found = firstActiveMeshRenderer(*t.getChild(i), depth - 1)) return found;
    return nullptr;
}
}  // namespace

void Pimple::describe(engine::TypeBuilder<Pimple>& t) {
    t.field("activated", &Pimple::activated)
        .field("touchPlane", &Pimple::touchPlane)
        .field("touchDistance", &Pimple::touchDistance)
        .field("explosionEffect", &Pimple::explosionEffect)
        .field("color", &Pimple::color);
}

void Pimple::start() {
    touchPlane = getComponentInParent<TouchPlane>();
    started_ = true;
    subscribe();
}

void Pimple::onEnable() {
    // Before start the plane has not been looked up, so an early enable leaves the subscribing to
    // start.
    if (started_) subscribe();
}

void Pimple::onDisable() {
    toggleConnection_.disconnect();
}

void Pimple::subscribe() {
    // Dropping the old connection first keeps at most one alive, so a touch is not handled twice.
    toggleConnection_.disconnect();
    if (TouchPlane* plane = touchPlane.get())
        toggleConnection_ = plane->addTouchToggleListener(
            [this](engine::Vector3 position, bool down) { handleTouchToggled(position, down); }, this);
}

void Pimple::handleTouchToggled(engine::Vector3 position, bool touchDown) {
    if (!touchDown) return;
    const engine::Vector3 own = transform().position();
    // With the default distance of 0.1, a touch off by (0.03, 0.04) is 0.05 away and pops the
    // bump.
    if (std::hypot(own.x - position.x, own.y - position.y) < touchDistance) startTask(activatePimple());
}

engine::Task Pimple::activatePimple() {
    if (activated) co_return;
    if (engine::GameObject* effect = explosionEffect.get())
        effect->transform().setParent(touchPlane ? &touchPlane->transform() : nullptr);
    // Set before the first wait, so a second touch during the delay already finds it true.
    activated = true;
    engine::Transform& own = transform();
    engine::tween::scale(&own, engine::Vector3::scale(own.localScale(), kSwellScale), kSwellSeconds);
    if (engine::MeshRenderer* renderer = firstActiveMeshRenderer(own, kRendererSearchDepth))
        engine::tween::materialColor(renderer, color, kSwellSeconds);
    // The tweens are given 1 second but the bump is hidden after 0.5, so only their first half is
    // seen.
    co_await engine::waitSeconds(kPopDelay);
    if (engine::GameObject* effect = explosionEffect.get()) effect->setActive(true);
    gameObject().setActive(false);
}

PP_TYPE_IMPL(Pimple)
