/*
 * Turns the distance between two transforms into a progress value that is cached and read later.
 * Starting the component launches open, which waits, takes the reference distance and sets
 * initialized; until then tick does nothing. Afterwards one route, picked by updateType, calls
 * tick, which lets measure refresh lastProgress, and getProgress only returns that cached value.
 */
#include "game/guidepoints/VicinityProgressProvider.h"

#include <algorithm>

void VicinityProgressProvider::describe(engine::TypeBuilder<VicinityProgressProvider>& t) {
    t.field("target", &VicinityProgressProvider::target)
        .field("movedObject", &VicinityProgressProvider::movedObject)
        .field("ignoreXAxisDistance", &VicinityProgressProvider::ignoreXAxisDistance)
        .field("ignoreYAxisDistance", &VicinityProgressProvider::ignoreYAxisDistance)
        .field("ignoreZAxisDistance", &VicinityProgressProvider::ignoreZAxisDistance)
        .field("leniencyDistance", &VicinityProgressProvider::leniencyDistance)
        .field("maxOriginalDistanceFromTarget", &VicinityProgressProvider::maxOriginalDistanceFromTarget)
        .field("updateType", &VicinityProgressProvider::updateType);
}

// An object placed at this point has no offset left on any axis, because the axes copied here are
// the ones getDistanceFromTarget zeroes.
engine::Vector3 VicinityProgressProvider::getTargetPosition() const {
    const engine::Transform* goal = target.get();
    if (!goal) return {};
    engine::Vector3 p = goal->position();
    if (const engine::Transform* moved = movedObject.get()) {
        const engine::Vector3 m = moved->position();
        if (ignoreXAxisDistance) p.x = m.x;
        if (ignoreYAxisDistance) p.y = m.y;
        if (ignoreZAxisDistance) p.z = m.z;
    }
    return p;
}

float VicinityProgressProvider::getDistanceFromTarget() {
    const engine::Transform* moved = movedObject.get();
    const engine::Transform* goal = target.get();
    // A missing object reads as distance 0, so once a non-zero reference exists, losing either one
    // makes the next measurement report progress 0, the same as arriving.
    if (!moved || !goal) return 0;
    lastMovedObjectPosition = moved->position();
    engine::Vector3 d = goal->position() - lastMovedObjectPosition;
    if (ignoreXAxisDistance) d.x = 0;
    if (ignoreYAxisDistance) d.y = 0;
    if (ignoreZAxisDistance) d.z = 0;
    // Can go negative: with a leniency of 0.5, an object 0.2 away gives -0.3.
    return d.magnitude() - leniencyDistance;
}

void VicinityProgressProvider::start() {
    ProgressProvider::start();
    startTask(open());
}

engine::Task VicinityProgressProvider::open() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    for (int k = 0; k < 3; ++k)
        co_await engine::endOfFrame();
    initialized = true;
    float reference = getDistanceFromTarget();
    if (leniencyDistance > 0) reference -= leniencyDistance;
    // With no leniency, a start 10 away and a cap of 4, the reference is 4: progress stays 1 until
    // the object is within 4, and is 0.5 at 2 away.
    if (maxOriginalDistanceFromTarget > 0) reference = std::min(reference, maxOriginalDistanceFromTarget);
    originalDistanceFromTarget = reference;
    // The end-of-frame loop is started only here and ends once updateType changes, so a later
    // switch to EndOfFrame does not start it.
    if (updateType == UpdateType::EndOfFrame) startTask(measureAtEndOfFrames());
    // Measures at once, since getProgress now returns lastProgress, whose initial 0 would read as
    // having arrived.
    tick();
}

engine::Task VicinityProgressProvider::measureAtEndOfFrames() {
    while (updateType == UpdateType::EndOfFrame) {
        co_await engine::endOfFrame();
        tick();
    }
}

engine::Task VicinityProgressProvider::doEvaluateProgress() {
    co_await engine::endOfFrame();
    measure();
}

void VicinityProgressProvider::measure() {
    // A zero reference cannot be divided by; getProgress answers 1 in that case.
    if (originalDistanceFromTarget == 0) return;
    lastProgress = std::clamp(getDistanceFromTarget() / originalDistanceFromTarget, 0.f, 1.f);
}

void VicinityProgressProvider::tick() {
    if (initialized) measure();
}

void VicinityProgressProvider::update() {
    if (updateType == UpdateType::Update) tick();
}

void VicinityProgressProvider::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) tick();
}

void VicinityProgressProvider::lateUpdate() {
    if (updateType == UpdateType::LateUpdate) tick();
}

float VicinityProgressProvider::getProgress() {
    return initialized && originalDistanceFromTarget != 0 ? lastProgress : 1.f;
}

PP_TYPE_IMPL(VicinityProgressProvider)
