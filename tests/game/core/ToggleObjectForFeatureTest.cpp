/*
 * Checks a component that, when it starts, compares a flag with its own value and, if the two are
 * equal, sets its listed objects to one active state. build() lists one active and one inactive
 * object, so both a change and the lack of one can be seen in either direction. The flag has to be
 * set before engine.step(), since that is when the comparison is made.
 */
#include "game/core/ToggleObjectForFeature.h"

#include <gtest/gtest.h>

#include "tests/game/core/FeatureFlagsFixture.h"

namespace {

class ToggleObjectForFeatureTest : public gametest::FeatureFlagsFixture {
  protected:
    struct Scene {
        ToggleObjectForFeature* toggle;
        engine::GameObject* on;
        engine::GameObject* off;
    };
    // Two objects, one active and one inactive, listed on a toggle of the flag noRvs.
    Scene build(bool value, bool enabledState) {
        Scene s;
        s.on = engine::GameObject::create("On");
        s.off = engine::GameObject::create("Off");
        s.off->setActive(false);
        s.toggle = engine::GameObject::create("Toggle")->addComponent<ToggleObjectForFeature>();
        s.toggle->condition = FeatureFlagCondition("noRvs");
        s.toggle->value = value;
        s.toggle->enabledStateWhenValueMatchesCondition = enabledState;
        s.toggle->objects = {s.on, s.off};
        return s;
    }
};

TEST_F(ToggleObjectForFeatureTest, SetsItsObjectsWhenItStartsAndTheFlagMatchesTheValue) {
    struct Case {
        bool flag, value, enabledState;
        bool changed;  // both objects set to enabledState; otherwise untouched
    };
    // In {true, true, false, true} flag and value agree, so both objects end inactive. In {false,
    // true, true, false} they differ, so On stays active and Off stays inactive.
    const Case cases[] = {
        {true, true, true, true},   {true, true, false, true},  {true, false, true, false},
        {false, false, true, true}, {false, true, true, false}, {false, false, false, true},
    };
    FeatureFlags* flags = startRegistry();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flag << c.value << c.enabledState);
        flags->noRvs.setEnabled(c.flag);
        // Scenes of earlier rounds are still in the engine, but their toggles have started already
        // and no longer follow the flag.
        Scene s = build(c.value, c.enabledState);
        EXPECT_TRUE(s.on->activeSelf()) << "nothing before start";
        engine.step(1.f / 60);
        EXPECT_EQ(s.on->activeSelf(), c.changed ? c.enabledState : true);
        EXPECT_EQ(s.off->activeSelf(), c.changed ? c.enabledState : false);
    }
}

TEST_F(ToggleObjectForFeatureTest, AFlagChangedLaterChangesNothing) {
    FeatureFlags* flags = startRegistry();
    flags->noRvs.setEnabled(true);
    Scene s = build(true, false);
    engine.step(1.f / 60);
    EXPECT_FALSE(s.on->activeSelf());
    flags->noRvs.setEnabled(false);
    engine.runFrames(3);
    EXPECT_FALSE(s.on->activeSelf());
    EXPECT_FALSE(s.off->activeSelf());
}

TEST_F(ToggleObjectForFeatureTest, IsAGeneratorWhoseGenerateDoesNothing) {
    startRegistry();
    Scene s = build(true, false);
    Generator& generator = *s.toggle;
    // No frame has run yet, so only this call could switch On off.
    generator.generate();
    EXPECT_TRUE(s.on->activeSelf());
}

}  // namespace
