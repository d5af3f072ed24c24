// Shared pieces of the animation tests: a fresh engine per test, a small rig, clips that move one bone
// along a straight line, and a controller of named states.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {

// Runs code in its update or late update.
class Probe : public Behaviour {
  public:
    std::function<void()> onUpdate, onLateUpdate;

  protected:
    void update() override {
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

class AnimationTest : public ::testing::Test {
  protected:
    // Frames of 0.25 s: exact in binary, so times add up without rounding.
    static constexpr float kDt = 0.25f;

    AnimationTest() {
        character = GameObject::create("Character");
        hips = GameObject::create("Hips", &character->transform());
        spine = GameObject::create("Spine", &hips->transform());
        arm = GameObject::create("Arm", &spine->transform());
    }

    void frames(int n, float dt = kDt) { engine.runFrames(n, dt); }

    // A clip whose one curve runs linearly from `from` to `to` over `length` seconds.
    AnimationClip* lineClip(const std::string& name, float length, bool loop, const std::string& path,
                            const std::string& property, float from, float to) {
        auto clip = std::make_unique<AnimationClip>(name);
        clip->setCurve(path, property, AnimationCurve::linear(0, from, length, to));
        clip->setLooping(loop);
        clips.push_back(std::move(clip));
        return clips.back().get();
    }

    // A controller with one layer and a state per clip (named after it).
    AnimatorController* controllerOf(std::vector<AnimationClip*> states) {
        auto c = std::make_unique<AnimatorController>();
        c->addLayer();
        for (AnimationClip* clip : states)
            c->addState(clip);
        controllers.push_back(std::move(c));
        return controllers.back().get();
    }

    Animator* animatorWith(AnimatorController* controller) {
        Animator* a = character->addComponent<Animator>();
        a->setRuntimeAnimatorController(controller);
        return a;
    }

    float hipsX() const { return hips->transform().localPosition().x; }

    LogCapture log;
    Engine engine;
    GameObject* character = nullptr;
    GameObject* hips = nullptr;
    GameObject* spine = nullptr;
    GameObject* arm = nullptr;
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<std::unique_ptr<AnimatorController>> controllers;
};

}  // namespace engine::testing
