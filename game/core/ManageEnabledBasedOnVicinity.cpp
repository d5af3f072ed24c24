/*
 * Drives a distance watch as a task that initialize starts. monitor repeats measure, which stores
 * the latest distance and closeness and, on a change, starts applyAfterTwoFrames as a separate
 * task. Both tasks hand the shared `close` field to applyRules, which switches the objects.
 */
#include "game/core/ManageEnabledBasedOnVicinity.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "game/util/VicinityDistance.h"

void ManageEnabledBasedOnVicinity::Rule::describe(engine::StructBuilder<Rule>& b) {
    b.field("condition", &Rule::condition).field("obj", &Rule::obj);
}

void ManageEnabledBasedOnVicinity::describe(engine::TypeBuilder<ManageEnabledBasedOnVicinity>& t) {
    t.field("rules", &ManageEnabledBasedOnVicinity::rules)
        .field("ignoredAxis", &ManageEnabledBasedOnVicinity::ignoredAxis)
        .field("from", &ManageEnabledBasedOnVicinity::from)
        .field("to", &ManageEnabledBasedOnVicinity::to)
        .field("distance", &ManageEnabledBasedOnVicinity::distance)
        .field("monitoringPeriod", &ManageEnabledBasedOnVicinity::monitoringPeriod)
        .field("close", &ManageEnabledBasedOnVicinity::close)
        .field("lastDistance", &ManageEnabledBasedOnVicinity::lastDistance)
        .field("waitForEndOfFrame", &ManageEnabledBasedOnVicinity::waitForEndOfFrame);
}

// The two one-sided conditions only ever activate: an object under EnableWhenClose stays on after
// the transforms part again. Only EnableWhenCloseAndDisableWhenFar also switches off. Rules whose
// object is gone are skipped.
void ManageEnabledBasedOnVicinity::applyRules(bool isClose) {
    for (const Rule& rule : rules) {
        engine::GameObject* object = rule.obj.get();
        if (!object) continue;
        switch (rule.condition) {
            case Condition::None:
                break;
            case Condition::EnableWhenClose:
                if (isClose) object->setActive(true);
                break;
            case Condition::EnableWhenFar:
                if (!isClose) object->setActive(true);
                break;
            case Condition::EnableWhenCloseAndDisableWhenFar:
                object->setActive(isClose);
                break;
        }
    }
}

bool ManageEnabledBasedOnVicinity::measure() {
    engine::Transform* a = from.get();
    engine::Transform* b = to.get();
    if (!a || !b) {
        engine::Log::error("from or to is not set", this);
        return false;
    }
    lastDistance = VicinityDistance::between(*a, *b, ignoredAxis.x, ignoredAxis.y, ignoredAxis.z);
    // The comparison is strict: with `distance` 1, a measured 1.0 counts as far and 0.99 as close.
    const bool nowClose = lastDistance < distance;
    if (nowClose != close) {
        close = nowClose;
        startTask(applyAfterTwoFrames());
    }
    return true;
}

engine::Task ManageEnabledBasedOnVicinity::monitor() {
    // `close` starts false unless set otherwise, so a pair that begins near also counts as a
    // change here: its rules run at once and again two frames later.
    if (!measure()) co_return;
    applyRules(close);
    // Tested before the waits, so one more measurement can follow a disabling that happens during
    // them.
    while (isActiveAndEnabled()) {
        if (!engine::mathf::approximately(monitoringPeriod, 0))
            co_await engine::waitSeconds(monitoringPeriod);
        // One of these waits runs on every turn, so a period of 0 measures once a frame instead of
        // spinning.
        if (waitForEndOfFrame)
            co_await engine::endOfFrame();
        else
            co_await engine::nextFrame();
        if (!measure()) co_return;
    }
}

engine::Task ManageEnabledBasedOnVicinity::applyAfterTwoFrames() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // Reads `close` now, not as it was when the task started: if closeness flips back during the
    // two frames, the newer state is applied.
    applyRules(close);
}

PP_TYPE_IMPL(ManageEnabledBasedOnVicinity)
