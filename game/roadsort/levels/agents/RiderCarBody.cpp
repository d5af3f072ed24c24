#include "game/roadsort/levels/agents/RiderCarBody.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"

namespace RoadSort {

void RiderCarBody::describe(engine::TypeBuilder<RiderCarBody>& t) {
    t.field("riderPedestrian", &RiderCarBody::riderPedestrian)
        .field("riderAnimation", &RiderCarBody::riderAnimation)
        .field("animatorSpeedByMovement", &RiderCarBody::animatorSpeedByMovement);
}

Pedestrian* RiderCarBody::rider() {
    if (!riderPedestrian) riderPedestrian = getComponentInChildren<Pedestrian>(true);
    return riderPedestrian.get();
}

// The object of the rider's animator (the rider itself while its body is not built).
engine::Transform* RiderCarBody::riderFigure() {
    Pedestrian* p = rider();
    if (!p) return nullptr;
    const PedestrianBody* built = p->body.get();
    const engine::Animator* animator = built ? built->animator.get() : nullptr;
    return animator ? &animator->gameObject().transform() : &p->transform();
}

void RiderCarBody::initialize(bool bonusLevel) {
    CarBody::initialize(bonusLevel);
    if (riderStarted_) return;
    riderStarted_ = true;
    Pedestrian* p = rider();
    PedestrianBody* built = p ? p->initializeBody() : nullptr;
    if (engine::Transform* figure = riderFigure()) {
        figureScale_ = figure->localScale();
        figureScaleKnown_ = true;
    }
    engine::Animator* animator = built ? built->animator.get() : nullptr;
    if (!animator) return;
    built->playTrigger(riderAnimation);
    auto* pace = animator->gameObject().addComponent<AnimatorSpeedByMovement>();
    pace->referenceSpeed = 1;
    pace->animator = animator;
    animatorSpeedByMovement = pace;
}

Pedestrian* RiderCarBody::showAngryPedestrian() {
    Pedestrian* p = rider();
    if (!p) return nullptr;
    p->setMovement(Pedestrian::Movement::Wave);
    waveTask_.stop();
    waveTask_ = startTask(waveThenRide());
    return p;
}

engine::Task RiderCarBody::waveThenRide() {
    // Unpaced, the wave plays at its own speed: a vehicle standing still has left its rider's animator
    // at speed 0, which would hold the rider frozen mid-ride.
    if (AnimatorSpeedByMovement* pace = animatorSpeedByMovement.get()) {
        pace->setEnabled(false);
        if (engine::Animator* animator = pace->animator.get()) animator->speed = 1;
    }
    co_await engine::waitSeconds(kWaveSeconds);
    if (AnimatorSpeedByMovement* pace = animatorSpeedByMovement.get()) pace->setEnabled(true);
    resumeRiding();
}

void RiderCarBody::resumeRiding() {
    Pedestrian* p = riderPedestrian.get();
    if (PedestrianBody* built = p ? p->body.get() : nullptr) built->playTrigger(riderAnimation);
}

void RiderCarBody::hideAngryPedestrian(Pedestrian* pedestrian) {
    if (pedestrian && pedestrian == rider()) return;
    CarBody::hideAngryPedestrian(pedestrian);
}

void RiderCarBody::setColor(Common::ColorType colorType) {
    CarBody::setColor(colorType);
    Pedestrian* p = rider();
    if (!p) return;
    p->color = colorType;
    // A rider already built wears the new colour at once.
    if (PedestrianBody* built = p->body.get()) built->assignRendererColor(colorType);
}

void RiderCarBody::hidePeople() {
    if (engine::Transform* figure = riderFigure()) engine::tween::scale(figure, 0.0f, kHideSeconds);
}

void RiderCarBody::showPeople() {
    engine::Transform* figure = riderFigure();
    if (!figure) return;
    if (!figureScaleKnown_) {
        figureScale_ = figure->localScale();
        figureScaleKnown_ = true;
    }
    figure->setLocalScale(engine::Vector3{});
    engine::tween::scale(figure, figureScale_, kShowSeconds);
}

void PedestrianCarBody::initialize(bool bonusLevel) {
    const bool again = riderStarted_;
    RiderCarBody::initialize(bonusLevel);
    if (again) return;
    Pedestrian* p = rider();
    const auto* car = getComponentInParent<CarPedestrian>(true);
    if (p && car) p->setAgent(car->agent.get());
    // A walker's pace is its walk; the vehicle's pace would fight it.
    if (AnimatorSpeedByMovement* pace = animatorSpeedByMovement.get()) {
        // Switched off at once: it would otherwise still run once before it is gone.
        pace->setEnabled(false);
        engine::destroy(pace);
    }
    animatorSpeedByMovement = nullptr;
    // Its movement is followed from its agent only when that changes: show the one it has now.
    if (PedestrianBody* built = p ? p->body.get() : nullptr) built->animate(p->movement);
}

void PedestrianCarBody::resumeRiding() {
    Pedestrian* p = rider();
    if (!p) return;
    const PathAgent* a = p->agent.get();
    p->setMovement(!a || !a->moving     ? Pedestrian::Movement::Idle
                   : a->facingBackwards ? Pedestrian::Movement::Backwards
                                        : Pedestrian::Movement::Forward);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RiderCarBody)
PP_TYPE_IMPL(RoadSort::PedestrianCarBody)
