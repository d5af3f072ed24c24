#include "game/services/VibrationBehaviours.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/ProgressProvider.h"
#include "game/services/HapticBasedOnMovementVelocity.h"
#include "game/services/HapticBasedOnProgress.h"
#include "game/services/PlaySound.h"
#include "game/util/TriggerEventOnCollision.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;
using engine::Haptics;

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    // This is the share still to be done: 1 means nothing has happened yet and 0.5 means half is
    // finished. The haptic's snapshot counts the other way, as 1 - value.
    float value = 1;
    float getProgress() override { return value; }
    void initialize() override {}
};

class HapticBehavioursTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The base fixture turns all flags off, and without this one no haptic would play.
        flags->vibration.setEnabled(true);
        GameObject* levelObject = GameObject::create("Level");
        level = levelObject->addComponent<Level>();
        manager->level = level;
        // The hub has to be on the level before behaviours are added, since they take it from
        // there when they come alive.
        hub = GameObject::create("Input", &levelObject->transform())->addComponent<Vimbel::InputManager>();
        level->inputManager = hub;
        runSeconds(1);  // past the start of the shared cool-down stamp
    }

    template <class T>
    T* addInLevel(const std::string& name, std::function<void(T&)> setUp = {}) {
        // The object stays inactive until setUp has filled in the fields, so activation code sees
        // the values of the test and not the defaults. Components that setUp adds to the same
        // object are found too.
        GameObject* object = GameObject::createInactive(name, &level->transform());
        T* component = object->addComponent<T>();
        if (setUp) setUp(*component);
        object->setActive(true);
        return component;
    }
    // Calls the listeners directly, without a real touch. The movement haptic counts 100 of these
    // units as a distance of 1, so move(3, 0) adds 0.03.
    void move(float dx, float dy) { hub->touchMovementListeners.invoke({dx, dy}); }
    static void selectContinuousTuning() {
        // Progress haptics need a selected tuning; index 0 counts as none and makes them switch
        // themselves off.
        HapticStorage::Instance().setIndex(3);
        HapticsConstants::hapticIntensityScale = 1;
    }

    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
};

TEST_F(HapticBehavioursTest, StrongPresetSwitchesTheLevelsProgressHapticOffAndPlaysAfterTheHold) {
    flags->continuousVibration.setEnabled(true);
    flags->delayHaptics.setEnabled(true);
    selectContinuousTuning();
    auto* progress = addInLevel<HapticBasedOnProgress>("Progress");
    step();
    // Without this check, a haptic that had disabled itself for lack of a tuning would look as if
    // the preset had switched it off.
    ASSERT_TRUE(progress->enabled()) << "its own checks pass";

    VibrationManager::vibrateMediumImpact();
    EXPECT_FALSE(progress->enabled());
    // The delayHaptics flag holds the preset back. Nothing may play by 0.09 s, and it must have
    // played by 0.12 s.
    runSeconds(0.09f);
    EXPECT_TRUE(Haptics::calls().empty());
    runSeconds(0.03f);
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(MediumImpact)"});
}

TEST_F(HapticBehavioursTest, ProgressHapticSwitchesItselfOffWithoutTheMeansToPlay) {
    struct Case {
        const char* what;
        int index;
        bool continuous;
        bool lowEnd;
        bool staysEnabled;
    };
    // Each later row takes away one requirement from the first row, so every one of them is shown
    // to be needed by itself.
    const Case cases[] = {{"all there", 3, true, false, true},
                          {"no tuning selected", 0, true, false, false},
                          {"continuous haptics off", 3, false, false, false},
                          {"low-end device", 3, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HapticStorage::Instance().setIndex(c.index);
        flags->continuousVibration.setEnabled(c.continuous);
        engine::HapticDevice device;
        // SDK 30 on an otherwise default device counts as low-end; 33 does not.
        device.androidSdkVersion = c.lowEnd ? 30 : 33;
        Haptics::setDevice(device);
        auto* progress = addInLevel<HapticBasedOnProgress>("Progress");
        // Read without running a frame, so the decision has to be made during activation.
        EXPECT_EQ(progress->enabled(), c.staysEnabled);
    }
}

TEST_F(HapticBehavioursTest, ProgressSnapshotTrailsByTheBacklogCatchesUpAndFollowsSetbacks) {
    flags->continuousVibration.setEnabled(true);
    selectContinuousTuning();
    HapticsConstants::hapticProgressChangeDelta = 0.015f;
    HapticsConstants::hapticMaxProgressBacklog = 0.065f;
    FixedProgress* provider = nullptr;
    auto* haptic = addInLevel<HapticBasedOnProgress>("Progress", [&](HapticBasedOnProgress& h) {
        // Added while the object is still inactive, so the haptic picks this provider as its
        // source on activation.
        provider = h.gameObject().addComponent<FixedProgress>();
    });
    ASSERT_EQ(haptic->source.get(), provider);
    step();
    EXPECT_FLOAT_EQ(haptic->hapticLastProgressHitSnapshot, 0);

    provider->value = 0.5f;  // half the way done at once
    step();
    // The step is given per frame at 60 frames a second and scaled to the real frame time: 1/64 ×
    // 60 × 0.015 = 0.0140625.
    const float perFrame = kDt * 60 * 0.015f;
    // The jump to 0.5 would leave a backlog of 0.5, so the snapshot is first pulled up to 0.5 -
    // 0.065 = 0.435 and then moves one step, to about 0.449. The next frame brings it to about
    // 0.463.
    EXPECT_NEAR(haptic->hapticLastProgressHitSnapshot, 0.5f - 0.065f + perFrame, 1e-5f);
    step();
    EXPECT_NEAR(haptic->hapticLastProgressHitSnapshot, 0.5f - 0.065f + 2 * perFrame, 1e-5f);

    provider->value = 0.9f;  // the progress went back
    step();
    // Going back is not smoothed: with 0.9 still to do, the snapshot drops to 0.1 in a single
    // frame.
    EXPECT_NEAR(haptic->hapticLastProgressHitSnapshot, 0.1f, 1e-5f);
}

TEST_F(HapticBehavioursTest, PredefinedProgressHapticAddsOneProgressHaptic) {
    flags->continuousVibration.setEnabled(true);
    selectContinuousTuning();
    auto* predefined = addInLevel<PredefinedHapticBasedOnProgress>("Ironing");
    step();
    EXPECT_EQ(predefined->gameObject().getComponents<HapticBasedOnProgress>().size(), 1u);
    // This object already has a progress haptic, which must be kept without adding a second one.
    auto* withOne = addInLevel<PredefinedHapticBasedOnProgress>(
        "Pouring",
        [](PredefinedHapticBasedOnProgress& p) { p.gameObject().addComponent<HapticBasedOnProgress>(); });
    step();
    EXPECT_EQ(withOne->gameObject().getComponents<HapticBasedOnProgress>().size(), 1u);
}

class MovementHapticTest : public HapticBehavioursTest {
  protected:
    void SetUp() override {
        HapticBehavioursTest::SetUp();
        // With both scales at 0.5, each result is half of base plus range × t, which makes the
        // contribution of every factor visible in the expected numbers.
        HapticsConstants::hapticIntensityScale = 0.5f;
        HapticsConstants::hapticSharpnessScale = 0.5f;
        HapticsConstants::hapticIntensityRangeScale = 1;
        HapticsConstants::hapticSharpnessRangeScale = 1;
        movement = addInLevel<HapticBasedOnMovementVelocity>("Finger", [](HapticBasedOnMovementVelocity& h) {
            h.hapticIntensity = 0.4f;
            h.hapticSharpness = 0.2f;
            h.hapticLinearIntensityRange = 1;
            h.hapticLinearSharpnessRange = 1;
        });
        // Counting the spacing from this moment makes the first movement in a test arrive too
        // early, which the accumulation test relies on.
        movement->lastHapticHitTimestamp = engine::Time::time();  // the spacing has caught up
    }
    std::vector<engine::HapticCall> emphases() const {
        std::vector<engine::HapticCall> out;
        for (const auto& call : Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Emphasis) out.push_back(call);
        return out;
    }

    HapticBasedOnMovementVelocity* movement = nullptr;
};

TEST_F(MovementHapticTest, MovementAccumulatesUntilTheSpacingLetsAnEventThrough) {
    ASSERT_EQ(movement->inputManager.get(), hub);
    // Arrives in the same frame as the timestamp, so no hit is allowed yet, but the distance is
    // kept for later.
    move(3, 0);  // 0.03, held back by the spacing
    EXPECT_NEAR(movement->accumulatedDistanceSinceLastHapticHit, 0.03f, 1e-6f);
    // One frame lasts 1/64 s, about 0.0156 s, which is longer than the spacing of 0.01 s.
    step();
    move(0, 3);  // 0.06 in all: t = 0.01 / 0.15
    ASSERT_EQ(emphases().size(), 1u);
    // The distance is mapped from the range 0.05 to 0.2 onto 0 to 1: (0.06 - 0.05) / 0.15 is about
    // 0.067. That gives an amplitude of about 0.233 and a frequency of about 0.133.
    const float t = 0.01f / 0.15f;
    EXPECT_NEAR(emphases()[0].amplitude, (0.4f + t) * 0.5f, 1e-4f);
    EXPECT_NEAR(emphases()[0].frequency, (0.2f + t) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(movement->accumulatedDistanceSinceLastHapticHit, 0);

    step();
    move(3, 0);  // 0.03 let through: below minDistance, no hit, and forgotten
    EXPECT_EQ(emphases().size(), 1u);
    // An event that passes the spacing clears the sum even when it is too short to be felt, so
    // slow movement does not build up to a hit over several spacings.
    EXPECT_FLOAT_EQ(movement->accumulatedDistanceSinceLastHapticHit, 0);

    step();
    move(40, 0);  // 0.4 clamps to maxDistance: t = 1
    ASSERT_EQ(emphases().size(), 2u);
    // t is limited to 1, which gives (0.4 + 1) × 0.5 = 0.7.
    EXPECT_NEAR(emphases()[1].amplitude, (0.4f + 1) * 0.5f, 1e-4f);
}

TEST_F(MovementHapticTest, SpacingAdvancesByWholePeriodsAfterAPause) {
    runSeconds(1);
    // All ten events come in the same frame. Each moves the timestamp on by 0.01 s and not to the
    // current time, so after ten of them it is still 0.9 s behind.
    for (int i = 0; i < 10; ++i)
        move(10, 0);
    EXPECT_EQ(emphases().size(), 10u) << "a second behind: every event passes";
    EXPECT_NEAR(movement->lastHapticHitTimestamp, engine::Time::time() - 1 + 10 * 0.01f, 1e-3f);
}

TEST_F(MovementHapticTest, ListensOnlyWhileEnabledAndRespectsTheVibrationOption) {
    // Puts the spacing well behind, so that it cannot be the reason for a missing hit below.
    runSeconds(1);
    movement->setEnabled(false);
    move(10, 0);
    EXPECT_TRUE(emphases().empty());
    movement->setEnabled(true);
    flags->vibration.setEnabled(false);
    move(10, 0);
    EXPECT_TRUE(emphases().empty()) << "the player's vibration option is off";
    flags->vibration.setEnabled(true);
    move(10, 0);
    // Exactly one hit: the movements made while disabled or with vibration off are not played
    // afterwards.
    EXPECT_EQ(emphases().size(), 1u);
}

TEST_F(HapticBehavioursTest, GuidePointImpactFiresOnceUnlessToldOtherwise) {
    for (bool fireOnce : {true, false}) {
        SCOPED_TRACE(fireOnce);
        Haptics::clearCalls();
        auto* impact = addInLevel<VibrateGuidePointImpact>(
            "Guide", [fireOnce](VibrateGuidePointImpact& v) { v.fireOnce = fireOnce; });
        // addInLevel has already activated the object once, so two more rounds make three
        // activations. With fireOnce set, the first one is the only one that vibrates.
        for (int i = 0; i < 2; ++i) {
            impact->gameObject().setActive(false);
            impact->gameObject().setActive(true);
        }
        EXPECT_EQ(Haptics::calls().size(), fireOnce ? 1u : 3u);
    }
}

TEST_F(HapticBehavioursTest, RandomImpactCooldownIsAtLeastHalfASecondWithoutHapticsSupport) {
    VibrationManager::vibrate(0);  // the support check now asks the device
    engine::HapticDevice device;
    device.androidSdkVersion = 25;
    Haptics::setDevice(device);
    auto* unsupported = addInLevel<VibrateRandomImpact>("Random");
    // The cool-down is adjusted when the component starts, which takes a frame.
    step();
    EXPECT_FLOAT_EQ(unsupported->cooldown, 0.5f);
    // A default device supports haptics, so the component's own 0.25 s stays as it is.
    Haptics::setDevice({});
    auto* supported = addInLevel<VibrateRandomImpact>("Random");
    step();
    EXPECT_FLOAT_EQ(supported->cooldown, 0.25f);
}

TEST_F(HapticBehavioursTest, RandomImpactOnCollisionSetsUpASingleFiringTrigger) {
    auto* onCollision = addInLevel<VibrateRandomImpactOnCollision>("Bumper");
    step();
    auto* trigger = onCollision->getComponent<TriggerEventOnCollision>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->fireOnlyOnce);
    ASSERT_TRUE(onCollision->vibrateRandomImpact);
    // Stands in for a collision: it runs the listeners that the behaviour registered on the
    // trigger.
    trigger->listeners.invoke();
    ASSERT_EQ(Haptics::calls().size(), 1u);
    const engine::HapticPreset preset = Haptics::calls()[0].preset;
    // The impact is drawn at random, so any of the three presets is accepted.
    EXPECT_TRUE(preset == engine::HapticPreset::LightImpact || preset == engine::HapticPreset::MediumImpact ||
                preset == engine::HapticPreset::RigidImpact);
}

TEST_F(HapticBehavioursTest, VibrationWhileEnabledRepeatsAtItsCooldownAndStopsWhenDisabled) {
    auto* repeating = addInLevel<PlayVibrationWhileEnabled>("Buzz", [](PlayVibrationWhileEnabled& p) {
        p.preset = 0;
        p.cooldown = 0.25f;
    });
    runSeconds(1.01f);
    // The exact count checks both sides: a missed repeat gives fewer than four and an ignored
    // cool-down gives many more.
    EXPECT_EQ(Haptics::calls().size(), 4u);
    repeating->setEnabled(false);
    runSeconds(1);
    EXPECT_EQ(Haptics::calls().size(), 4u);
}

TEST_F(HapticBehavioursTest, VibrationWhileTheTouchMovesWaitsForTheFirstMovement) {
    addInLevel<PlayVibrationWhileEnabled>("Buzz", [](PlayVibrationWhileEnabled& p) {
        p.preset = 0;
        p.cooldown = 0.25f;
        p.onlyWhenTouchMoving = true;
    });
    runSeconds(1);
    EXPECT_TRUE(Haptics::calls().empty()) << "no finger has moved yet";
    move(5, 0);
    // The behaviour notices the movement on its next frame, so the call is not there directly
    // after move().
    step();
    EXPECT_EQ(Haptics::calls().size(), 1u);
    // Four cool-downs go by without a movement, so a second call would mean that the resting
    // finger was not noticed.
    runSeconds(1);
    EXPECT_EQ(Haptics::calls().size(), 1u) << "paused once the finger rests";
}

// Every haptic behaviour of level content, set up to vibrate within a second of being added.
const std::pair<const char*, std::function<void(HapticBehavioursTest&, engine::Transform&)>>
    kHapticBehaviours[] = {
        {"VibrateGuidePointImpact",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject::create("Guide", &at)->addComponent<VibrateGuidePointImpact>();
         }},
        {"VibrateRandomImpact",
         [](HapticBehavioursTest&, engine::Transform& at) {
             // Created inactive because vibrateOnStart has to be set before the component starts.
             GameObject* object = GameObject::createInactive("Random", &at);
             object->addComponent<VibrateRandomImpact>()->vibrateOnStart = true;
             object->setActive(true);
         }},
        {"PlayVibrationWhileEnabled",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject::create("Buzz", &at)->addComponent<PlayVibrationWhileEnabled>();
         }},
        {"TriggerVibration",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject::create("Trigger", &at)->addComponent<TriggerVibration>();
         }},
        {"PlayPunchSound",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject* object = GameObject::createInactive("Punch", &at);
             // The vibrate option must be on before activation, which is when the sound and its
             // haptic are played. The two entries below follow the same pattern.
             object->addComponent<PlayPunchSound>()->vibrate = true;
             object->setActive(true);
         }},
        {"PlayMusicalNoteSound",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject* object = GameObject::createInactive("Note", &at);
             object->addComponent<PlayMusicalNoteSound>()->vibrate = true;
             object->setActive(true);
         }},
        {"PlayPlacementSound",
         [](HapticBehavioursTest&, engine::Transform& at) {
             GameObject* object = GameObject::createInactive("Placement", &at);
             object->addComponent<PlayPlacementSound>()->vibrate = true;
             object->setActive(true);
         }},
};

TEST_F(HapticBehavioursTest, WithVibrationOffNoHapticBehaviourPlaysAnything) {
    // The fixture's reset leaves this scale at 0, and the movement haptic multiplies its amplitude
    // by it.
    HapticsConstants::hapticIntensityScale = 1;
    // The run with vibration on proves that every entry really vibrates within its second; without
    // it, silence in the second run would prove nothing.
    for (bool vibration : {true, false}) {
        flags->vibration.setEnabled(vibration);
        for (const auto& [name, add] : kHapticBehaviours) {
            SCOPED_TRACE(testing::Message()
                         << name << (vibration ? " with vibration" : " without vibration"));
            Haptics::clearCalls();
            GameObject* holder = GameObject::create("Holder", &level->transform());
            add(*this, holder->transform());
            runSeconds(1);
            EXPECT_EQ(Haptics::calls().empty(), !vibration);
            // Destroying the holder takes the behaviour under it along. The extra frame lets that
            // happen before the next entry clears the calls, so a repeating behaviour cannot add
            // to another's result.
            engine::destroy(*holder);
            step();
        }
        SCOPED_TRACE(vibration ? "movement with vibration" : "movement without vibration");
        Haptics::clearCalls();
        GameObject::create("Finger", &level->transform())->addComponent<HapticBasedOnMovementVelocity>();
        // Movement haptics need input and not just time, so they are tested outside the table. 20
        // units are a distance of 0.2, well above the minimum for a hit.
        move(20, 0);
        EXPECT_EQ(Haptics::calls().empty(), !vibration);
    }
}

}  // namespace
