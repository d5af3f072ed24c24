// The frame wait of the frame-waiting switches: which engine moment to wait for, how many times, and the
// wait itself.
#pragma once

#include "engine/scene/field_codec.h"
#include "engine/task/task.h"

enum class FrameUpdateType { NextFrame = 0, NextPhysicsStep = 1, EndOFrame = 2, LatePhase = 3 };

PP_ENUM(FrameUpdateType, {FrameUpdateType::NextFrame, "NextFrame"},
        {FrameUpdateType::NextPhysicsStep, "NextPhysicsStep"}, {FrameUpdateType::EndOFrame, "EndOFrame"},
        {FrameUpdateType::LatePhase, "LatePhase"})

// Waits `frameCountToWait` times for the moment that `updateType` names (read anew before each wait), then
// calls performAct(). LatePhase instead sets updateOnLateUpdate and ends: the owner's lateUpdate of the same
// frame acts (see actInLatePhase). A count of 0 or below acts within the first step. Started as a task of
// `self`, which therefore outlives it.
template <class Waiter>
engine::Task doFrameWait(Waiter* self) {
    int counter = 0;
    while (counter < self->frameCountToWait) {
        switch (self->updateType) {
            case FrameUpdateType::NextFrame:
                co_await engine::nextFrame();
                break;
            case FrameUpdateType::NextPhysicsStep:
                co_await engine::nextFixedStep();
                break;
            case FrameUpdateType::EndOFrame:
                co_await engine::endOfFrame();
                break;
            case FrameUpdateType::LatePhase:
                self->updateOnLateUpdate = true;
                co_return;
            default:
                break;
        }
        ++counter;
    }
    self->performAct();
}

// The late-update half of a LatePhase wait.
template <class Waiter>
void actInLatePhase(Waiter* self) {
    if (!self->updateOnLateUpdate) return;
    self->updateOnLateUpdate = false;
    self->performAct();
}
