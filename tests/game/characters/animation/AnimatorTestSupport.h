// An animator on a "Character" object whose controller has the clips a test asks for (the first is the
// default state), each moving the child "Hips" along x from 0 to 1 over its length, and a recorder of the
// animator's evaluations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace animtest {

// Notes the clip time (seconds, loops counted) at every evaluation of the animator beside it.
class EvaluationRecorder : public engine::Behaviour, public engine::AnimatorMoveHandler {
    PP_TYPE_INLINE(EvaluationRecorder, engine::Behaviour)
  public:
    std::vector<float> times;
    void onAnimatorMove(engine::Animator& animator) override {
        const engine::AnimatorStateInfo state = animator.getCurrentAnimatorStateInfo(0);
        times.push_back(state.normalizedTime * state.length);
    }
    // The steps between the evaluations recorded.
    std::vector<float> steps(float from) const {
        std::vector<float> out;
        for (float t : times) {
            out.push_back(t - from);
            from = t;
        }
        return out;
    }
};

struct ClipSpec {
    const char* name;
    float length;
    bool loop;
};

class AnimatorTest : public ::testing::Test {
  protected:
    explicit AnimatorTest(const std::vector<ClipSpec>& specs) {
        controller.addLayer();
        for (const ClipSpec& s : specs) {
            auto c = std::make_unique<engine::AnimationClip>(s.name);
            if (s.length > 0)
                c->setCurve("Hips", "localPosition.x", engine::AnimationCurve::linear(0, 0, s.length, 1));
            c->setLength(s.length);
            c->setLooping(s.loop);
            controller.addState(c.get());
            clips.push_back(std::move(c));
        }
        character = engine::GameObject::create("Character");
        hips = engine::GameObject::create("Hips", &character->transform());
        animator = character->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&controller);
    }
    engine::AnimationClip* clip(const std::string& name) const {
        for (const auto& c : clips)
            if (c->name() == name) return c.get();
        return nullptr;
    }
    // Seconds into the current state's clip.
    float clipTime() const {
        const engine::AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
        return state.normalizedTime * state.length;
    }
    bool plays(const std::string& name) const {
        return animator->getCurrentAnimatorStateInfo(0).isName("Base Layer." + name);
    }
    void frames(int n, float dt = 0.05f) { engine.runFrames(n, dt); }

    engine::LogCapture log;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::Engine engine;
    engine::GameObject* character = nullptr;
    engine::GameObject* hips = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace animtest
