// From the level's start, watches whether `from` is closer to `to` than `distance` (ignoredAxis zeroed)
// and applies its rules to their objects: at once at the start, then two frames after each change of
// closeness. Between measurements it waits monitoringPeriod seconds (unless about 0), then the end of the
// frame (waitForEndOfFrame) or the next frame. The watch ends for good at the first pass that finds the
// component disabled or inactive.
#pragma once

#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/FlagsVector3.h"

class ManageEnabledBasedOnVicinity : public LevelStartAwareBehavior {
    PP_TYPE(ManageEnabledBasedOnVicinity, LevelStartAwareBehavior)
  public:
    enum class Condition {
        None = 0,
        EnableWhenClose = 1,
        EnableWhenFar = 2,
        EnableWhenCloseAndDisableWhenFar = 3
    };
    struct Rule {
        Condition condition = Condition::None;
        engine::Handle<engine::GameObject> obj;
        static void describe(engine::StructBuilder<Rule>& b);
    };

    std::vector<Rule> rules;
    FlagsVector3 ignoredAxis;
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    float distance = 1;
    float monitoringPeriod = 0;
    bool close = false;
    float lastDistance = 0;
    bool waitForEndOfFrame = false;

    void initialize() override { startTask(monitor()); }
    // Sets each rule's object from the closeness `isClose`.
    void applyRules(bool isClose);

    static void describe(engine::TypeBuilder<ManageEnabledBasedOnVicinity>& t);

  private:
    // Measures, and on a change of closeness starts the delayed application. False when a transform is
    // missing.
    bool measure();
    engine::Task monitor();
    engine::Task applyAfterTwoFrames();
};

PP_ENUM(ManageEnabledBasedOnVicinity::Condition, {ManageEnabledBasedOnVicinity::Condition::None, "None"},
        {ManageEnabledBasedOnVicinity::Condition::EnableWhenClose, "EnableWhenClose"},
        {ManageEnabledBasedOnVicinity::Condition::EnableWhenFar, "EnableWhenFar"},
        {ManageEnabledBasedOnVicinity::Condition::EnableWhenCloseAndDisableWhenFar,
         "EnableWhenCloseAndDisableWhenFar"})
