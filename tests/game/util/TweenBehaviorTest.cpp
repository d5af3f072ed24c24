/*
 * Plays tween components in a live scene, singly and as children of a sequence, and checks values
 * at chosen times. For moves and scales the component sits on a marker whose own transform
 * supplies the movement or scale, while target names the object that changes. Frames have an
 * explicit length, so a frame count translates directly into elapsed time. One test reads the
 * reflected field tables instead, and the last two cover the component that owns registered
 * tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "game/util/TweenAwareBehavior.h"
#include "game/util/TweenBehavior.h"
#include "game/util/TweenGraphicBehaviors.h"
#include "game/util/TweenSequence.h"
#include "game/util/TweenTransformBehaviors.h"

namespace {

class TweenBehaviorTest : public ::testing::Test {
  protected:
    // Tweens are held in static state, so leftovers from one test would go on running in the next.
    TweenBehaviorTest() { engine::Tweens::reset(); }
    ~TweenBehaviorTest() override { engine::Tweens::reset(); }

    // The sequence plays its children in order, so the order of calls to this helper sets the
    // order of playback.
    engine::GameObject* child(engine::GameObject* parent, const char* name) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setParent(&parent->transform(), false);
        return o;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(TweenBehaviorTest, SequencePlaysMoveDelayAndFadeInOrderThenDeactivatesItsObject) {
    engine::GameObject* mover = engine::GameObject::create("Mover");
    engine::GameObject* faded = engine::GameObject::create("Faded");
    auto* image = faded->addComponent<engine::Image>();
    image->setAlpha(1.f);

    engine::GameObject* root = engine::GameObject::create("Sequence");
    auto* sequence = root->addComponent<TweenSequence>();
    sequence->autoDisableWhenDone = true;
    engine::GameObject* moveMarker = child(root, "Move");
    // The marker's position is the destination: the mover, not the marker, travels to x = 4.
    moveMarker->transform().setPosition({4, 0, 0});
    auto* move = moveMarker->addComponent<TweenMoveTo>();
    move->target = &mover->transform();
    move->duration = 0.5f;
    child(root, "Pause")->addComponent<TweenDelay>()->duration = 0.5f;
    auto* fade = child(root, "Fade")->addComponent<TweenUIFadeIn>();
    fade->graphic = image;
    fade->duration = 0.5f;
    // Despite the component's name the alpha runs downwards here, from the 1 set above to 0.
    fade->endValue = 0.f;

    // Builds the sequence and sets it going: 0.5 s of move, 0.5 s of pause, then the fade from 1.0
    // to 1.5 s.
    sequence->getTween();
    engine.runFrames(6, 0.1f);  // 0.6 s: the move is done, the pause runs, no fade yet
    EXPECT_NEAR(mover->transform().position().x, 4.f, 1e-4f);
    EXPECT_FLOAT_EQ(image->alpha(), 1.f);
    EXPECT_TRUE(root->activeSelf());

    engine.runFrames(6, 0.1f);  // 1.2 s: the fade is half way
    EXPECT_GT(image->alpha(), 0.f);
    EXPECT_LT(image->alpha(), 1.f);
    EXPECT_TRUE(root->activeSelf());

    // Now at 1.7 s, past the end at 1.5 s, so autoDisableWhenDone has switched off the root.
    engine.runFrames(5, 0.1f);
    EXPECT_NEAR(image->alpha(), 0.f, 1e-4f);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(TweenBehaviorTest, SequenceSkipsInactiveChildrenAndKillsItsTweenWhenToldTo) {
    engine::GameObject* mover = engine::GameObject::create("Mover");
    engine::GameObject* root = engine::GameObject::create("Sequence");
    auto* sequence = root->addComponent<TweenSequence>();
    sequence->killTweenWhenDisabled = true;
    engine::GameObject* skipped = child(root, "Skipped");
    skipped->transform().setPosition({-9, 0, 0});
    auto* skippedMove = skipped->addComponent<TweenMoveTo>();
    skippedMove->target = &mover->transform();
    skippedMove->duration = 0.1f;
    // Must happen before getTween, which picks the children to play. Had this one been played, the
    // mover would have gone towards x = -9, so a positive x proves that it was left out.
    skipped->setActive(false);
    engine::GameObject* kept = child(root, "Kept");
    kept->transform().setPosition({2, 0, 0});
    auto* keptMove = kept->addComponent<TweenMoveTo>();
    keptMove->target = &mover->transform();
    keptMove->duration = 1.f;

    sequence->getTween();
    engine.runFrames(5, 0.1f);
    const float halfway = mover->transform().position().x;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 2.f);

    // With killTweenWhenDisabled set, disabling the component ends its tween at once. The next ten
    // frames last 1 s, enough to finish the move if it were still alive.
    sequence->setEnabled(false);
    EXPECT_FALSE(sequence->tween.isActive());
    engine.runFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(mover->transform().position().x, halfway);
}

TEST_F(TweenBehaviorTest, ScaleToJumpsToTheOriginalScaleFirst) {
    engine::GameObject* scaled = engine::GameObject::create("Scaled");
    scaled->transform().setLocalScale({3, 3, 3});
    engine::GameObject* marker = engine::GameObject::create("Marker");
    marker->transform().setLocalScale({1, 1, 1});
    auto* scale = marker->addComponent<TweenScaleTo>();
    scale->target = &scaled->transform();
    scale->duration = 1.f;
    // Three different scales keep the roles apart: the object has 3, the tween starts from 0.5 and
    // the marker's 1 is the end.
    scale->optionalOriginalScale = {0.5f, 0.5f, 0.5f};

    scale->getTween();
    // No frame has run yet, so the jump from 3 to 0.5 happens inside getTween.
    EXPECT_FLOAT_EQ(scaled->transform().localScale().x, 0.5f);
    engine.runFrames(5, 0.1f);
    EXPECT_GT(scaled->transform().localScale().x, 0.5f);
    EXPECT_LT(scaled->transform().localScale().x, 1.f);
    // Brings the total to 1.1 s, just past the duration of 1 s.
    engine.runFrames(6, 0.1f);
    EXPECT_NEAR(scaled->transform().localScale().x, 1.f, 1e-4f);
}

// Content names these fields: each transform tween keeps its table, in this order.
TEST(TweenTransformBehaviors, KeepTheFieldTablesContentNames) {
    struct Case {
        const engine::TypeInfo& type;
        std::vector<std::string> fields;
    };
    const std::vector<std::string> common{"enabled", "runOnEnable", "runOnStart",
                                          "target",  "duration",    "ease"};
    // Puts the six shared names first and a type's own after them, so two own names give a list of
    // eight.
    auto with = [&common](std::vector<std::string> own) {
        std::vector<std::string> all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    const Case cases[] = {
        {engine::typeOf<TweenMoveBy>(), with({"localSpace", "relative"})},
        {engine::typeOf<TweenMoveTo>(), with({"localSpace", "relative"})},
        {engine::typeOf<TweenRotateBy>(), with({"localSpace", "relative"})},
        {engine::typeOf<TweenRotateTo>(), with({"from", "localSpace", "relative"})},
        {engine::typeOf<TweenScaleTo>(), with({"from", "optionalOriginalScale"})},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const engine::FieldInfo* field : c.type.allFields())
            names.push_back(field->name);
        // The vectors are compared in order, so a moved field fails as well as a missing or extra
        // one.
        EXPECT_EQ(names, c.fields) << c.type.name();
        EXPECT_TRUE(c.type.isA(engine::typeOf<TweenBehavior>())) << c.type.name();
    }
    // The shared fields are the tween's own members.
    TweenRotateTo rotate;
    const engine::TypeInfo& type = engine::typeOf<TweenRotateTo>();
    EXPECT_EQ(type.findField("target")->addressOf(&rotate), &rotate.target);
    EXPECT_EQ(type.findField("duration")->addressOf(&rotate), &rotate.duration);
    EXPECT_EQ(type.findField("ease")->addressOf(&rotate), &rotate.ease);
}

TEST_F(TweenBehaviorTest, RunOnEnableBuildsATweenEachTimeTheComponentIsEnabled) {
    engine::GameObject* mover = engine::GameObject::create("Mover");
    engine::GameObject* marker = engine::GameObject::create("Marker");
    // Deactivated before the component is added, so it is first enabled after runOnEnable has been
    // set.
    marker->setActive(false);
    marker->transform().setPosition({1, 0, 0});
    auto* moveBy = marker->addComponent<TweenMoveBy>();
    moveBy->target = &mover->transform();
    moveBy->duration = 0.2f;
    moveBy->runOnEnable = true;

    marker->setActive(true);
    // The 0.4 s run is twice the duration, so the move is surely finished.
    engine.runFrames(4, 0.1f);
    EXPECT_NEAR(mover->transform().position().x, 1.f, 1e-4f);
    // Enabling again builds a second tween. It adds the marker's 1 to where the mover stands, so x
    // goes from 1 to 2, whereas a move to a fixed point would have stayed at 1.
    marker->setActive(false);
    marker->setActive(true);
    engine.runFrames(4, 0.1f);
    EXPECT_NEAR(mover->transform().position().x, 2.f, 1e-4f);
}

TEST_F(TweenBehaviorTest, DisablingATweenAwareOwnerMidMoveLeavesTheObjectHalfway) {
    engine::GameObject* mover = engine::GameObject::create("Mover");
    auto* owner = engine::GameObject::create("Owner")->addComponent<TweenAwareBehavior>();
    owner->registerTween(
        engine::tween::move(&mover->transform(), {2, 0, 0}, 1.f).setEase(engine::Ease::Linear));
    engine.runFrames(5, 0.1f);
    const float halfway = mover->transform().position().x;
    // Linear easing to x = 2 over 1 s gives 1 at 0.5 s. One frame covers 0.2, so a frame too many
    // or too few falls outside the tolerance.
    EXPECT_NEAR(halfway, 1.f, 0.15f);

    owner->setEnabled(false);
    engine.runFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(mover->transform().position().x, halfway);
}

TEST_F(TweenBehaviorTest, KillTweenStopsAndForgetsOnlyThatTween) {
    auto* owner = engine::GameObject::create("Owner")->addComponent<TweenAwareBehavior>();
    // The sequence is registered by the call itself, which is why the list holds two entries after
    // a single registerTween.
    engine::SequenceHandle sequence = owner->DOSequence();
    sequence.appendInterval(1.f);
    float value = 0;
    engine::TweenHandle other = owner->registerTween(
        engine::Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 1.f));
    ASSERT_EQ(owner->tweens.size(), 2u);

    owner->killTween(sequence);
    EXPECT_FALSE(sequence.isActive());
    ASSERT_EQ(owner->tweens.size(), 1u);
    // The survivor has moved up to index 0, so indices into the list do not stay valid across a
    // kill.
    EXPECT_TRUE(owner->tweens[0] == other);
    // An empty handle matches no entry: the list and the running tween are left as they are.
    owner->killTween(engine::TweenHandle());
    EXPECT_EQ(owner->tweens.size(), 1u);
    EXPECT_TRUE(other.isActive());
}

}  // namespace
