/*
 * Loads small levels of character placeholders carrying customizations and checks the animator,
 * transforms and tweens of the loaded character. The fixture owns the clips and the controller,
 * and its template puts that controller on the characters built from it. A test usually gets a
 * placeholder, adds customizations, fills in their fields and only then loads the level, because
 * customizing reads those fields. Where a state is too brief to see after the load, a probe
 * customization samples it from inside the sequence.
 */
#include "game/characters/customizations/AnimationCharacterCustomizations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/characters/animation/AnimationUtils.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

using engine::Vector3;

// Runs a check when it customizes, in its place among the placeholder's customizations.
class ProbeCustomization : public CharacterCustomization {
    PP_TYPE_INLINE(ProbeCustomization, CharacterCustomization)
  public:
    // May stay empty. Tests give it a lambda over their locals, which have to live until the level
    // has customized.
    std::function<void()> onCustomize;
    void customize(CharacterPlaceholder&) override {
        if (onCustomize) onCustomize();
    }
};

// The test character with an animator controller of a looping 1 s "Idle" (the default state) and a 2 s
// "Wave" that moves the hips along x from 0 to 1.
class AnimationCustomizationTest : public chartest::CharacterLevelTest {
  protected:
    AnimationCustomizationTest() {
        idle = clip("Idle", 1, true);
        wave = clip("Wave", 2, false);
        controller.addLayer();
        controller.addState(idle);
        controller.addState(wave);
    }
    // The curve runs from 0 to 1 over the clip's length, so the hips' x reads as the normalized
    // time: 1 s into the 2 s wave it is 0.5. The fixture keeps ownership; the returned pointer
    // stays valid when the vector grows, as only the unique_ptr moves.
    engine::AnimationClip* clip(const char* name, float length, bool loop) {
        auto c = std::make_unique<engine::AnimationClip>(name);
        c->setCurve("Hips", "localPosition.x", engine::AnimationCurve::linear(0, 0, length, 1));
        c->setLength(length);
        c->setLooping(loop);
        clips.push_back(std::move(c));
        return clips.back().get();
    }
    template <class T>
    T* add(CharacterPlaceholder& p) {
        // Each customization gets a child object of its own, so a later getComponent on that
        // object finds the player this customization added and not another's.
        return engine::GameObject::create(T::staticTypeName(), &p.transform())->template addComponent<T>();
    }
    engine::Animator* animatorOf(CharacterPlaceholder& p) { return p.getCharacter()->getAnimator(); }
    int players(CharacterPlaceholder& p) {
        int n = 0;
        for (engine::Transform* t : p.gameObject().getComponentsInChildren<engine::Transform>(true))
            n += int(t->gameObject().getComponents<PlayAnimationByClip>().size());
        return n;
    }

    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::AnimationClip* idle = nullptr;
    engine::AnimationClip* wave = nullptr;
    engine::Vector3 bodyScale{1, 1, 1};
    // Reads controller and bodyScale through this when a root is built, not here, so a test can
    // still change bodyScale in its body before loading. Declared last, the template is destroyed
    // before the members it refers to.
    gametest::ScopedTemplate one{chartest::kTemplateOne, [this](engine::GameObject& root) {
                                     CharacterTestRig::build(root, &avatar);
                                     auto* animator = root.getComponentInChildren<engine::Animator>(true);
                                     animator->setRuntimeAnimatorController(&controller);
                                     animator->transform().setLocalScale(bodyScale);
                                 }};
};

struct PlayClipCase {
    const char* name;
    bool enableRootMotion;
    // Expected on the player; the test asks for a fade in both cases.
    bool fades;
};

class PlayClipTest : public AnimationCustomizationTest, public ::testing::WithParamInterface<PlayClipCase> {};

TEST_P(PlayClipTest, RootMotionNeverFadesFromThePreviousState) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* play = add<PlayClipCharacterCustomization>(*p);
    play->clip = wave;
    play->fadeFromPrevious = true;
    play->enableRootMotion = GetParam().enableRootMotion;
    loadLevel();
    auto* player = play->gameObject().getComponent<PlayAnimationByClip>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->fadeFromPrevious, GetParam().fades);
    EXPECT_EQ(player->animator.get(), animatorOf(*p));
    EXPECT_EQ(animatorOf(*p)->applyRootMotion, GetParam().enableRootMotion);
    frames(40);
    EXPECT_TRUE(animatorOf(*p)->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayClipTest,
                         ::testing::Values(PlayClipCase{"Fades", false, true},
                                           PlayClipCase{"RootMotion", true, false}),
                         [](const ::testing::TestParamInfo<PlayClipCase>& info) { return info.param.name; });

TEST_F(AnimationCustomizationTest, ADelayedClipIsAddedThatLongAfterLoaded) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* now = add<PlayClipCharacterCustomization>(*p);
    now->clip = wave;
    auto* later = add<PlayClipCharacterCustomization>(*p);
    later->clip = wave;
    later->delay = 0.5f;
    // Activated by hand rather than through loadLevel, so that frames can be counted from here.
    levelObject->setActive(true);
    int frame = 0;
    // The first player's arrival marks the moment the other's delay counts from; the cap keeps a
    // failure from looping for ever.
    for (; frame < 30 && !now->gameObject().getComponent<PlayAnimationByClip>(); ++frame)
        frames(1);
    ASSERT_NE(now->gameObject().getComponent<PlayAnimationByClip>(), nullptr);
    EXPECT_EQ(later->gameObject().getComponent<PlayAnimationByClip>(), nullptr);
    int waited = 0;
    for (; waited < 60 && !later->gameObject().getComponent<PlayAnimationByClip>(); ++waited)
        frames(1);
    // Half a second is 30 frames; the tolerance of one and a half accepts 29 to 31.
    EXPECT_NEAR(waited / 60.f, 0.5f, 1.5f / 60.f);
}

TEST_F(AnimationCustomizationTest, FadeIntoClipPlaysUpToItsTimeOverItsDuration) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* into = add<FadeIntoClipCharacterCustomization>(*p);
    into->clip = wave;
    // A share of the clip, not seconds: 0.5 of the 2 s wave stops 1 s into it, reached over a
    // duration of 1 s.
    into->time = 0.5f;
    into->duration = 1;
    loadLevel(4);
    engine::Animator* animator = animatorOf(*p);
    auto* player = into->gameObject().getComponent<PlayAnimationByClip>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->enableRootMotion);
    frames(66);  // past the second the range takes
    EXPECT_FALSE(player->fade().isActive());
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.1f);
}

TEST_F(AnimationCustomizationTest, SetClipTimeShowsThePoseAtOnceAndCancelsAnotherFade) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    engine::Animator* animator = animatorOf(*p);
    // Runs for a second and is only two frames old when the pose is set, so it has to be
    // cancelled, not merely outlasted.
    ASSERT_NE(AnimationUtils::playWithFade(animator, "Wave", 1.f), nullptr);
    frames(2);
    ASSERT_TRUE(engine::Tweens::isTweening(animator));

    // The character is loaded already, so the new object stays inactive until its fields are set;
    // activating it is what customizes.
    engine::GameObject* object = engine::GameObject::createInactive("SetClipTime", &p->transform());
    auto* set = object->addComponent<SetClipTimeCharacterCustomization>();
    set->clip = wave;
    set->time = 0.5f;
    auto* hips = animator->transform().find("Hips");
    ASSERT_NE(hips, nullptr);
    float hipsAtCustomize = -1;
    // Added after the customization on the same object, so it samples the hips once the pose is
    // set. The -1 it starts from lies outside the curve's 0 to 1 and would expose a probe that
    // never ran.
    auto* probe = object->addComponent<ProbeCustomization>();
    probe->onCustomize = [&] { hipsAtCustomize = hips->localPosition().x; };
    object->setActive(true);
    frames(1);
    EXPECT_NEAR(hipsAtCustomize, 0.5f, 1e-4f) << "posed before anything is drawn";
    EXPECT_FALSE(engine::Tweens::isTweening(animator)) << "the other fade is over";
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FLOAT_EQ(set->transformPreviewAnimationTime(0, 0), 1) << "half of the 2 s clip";
}

TEST_F(AnimationCustomizationTest, ActionEffectPopsFromTheUniformXScaleBackToTheBodysScale) {
    // Has to be set before the character is built, as the template copies it then.
    bodyScale = {2, 1, 1};
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    add<PerformActionEffectCharacterCustomization>(*p);
    engine::Vector3 atStart;
    auto* probe = add<ProbeCustomization>(*p);
    probe->onCustomize = [&] { atStart = animatorOf(*p)->transform().localScale(); };
    loadLevel();
    // All axes start from x: 2 * 1.1 = 2.2, although y and z of the body are 1.
    EXPECT_NEAR(atStart.x, 2.2f, 1e-4f);
    EXPECT_NEAR(atStart.y, 2.2f, 1e-4f);
    EXPECT_NEAR(atStart.z, 2.2f, 1e-4f);
    frames(70);
    // Compared exactly: the end has to be the body's own scale, with y and z back at 1.
    EXPECT_EQ(animatorOf(*p)->transform().localScale(), engine::Vector3(2, 1, 1));
}

TEST_F(AnimationCustomizationTest, SetParentWithoutAParentMovesBothUnderTheLevelWithoutAJump) {
    engine::GameObject* holder = engine::GameObject::create("Holder", &levelObject->transform());
    // Offset and turned, so that a change of parent which kept local values would shift the world
    // positions compared below.
    holder->transform().setLocalPosition({3, 0, 1});
    holder->transform().setLocalRotation(engine::Quaternion::euler(0, 90, 0));
    CharacterPlaceholder* p = placeholder(chartest::kModelOne, &holder->transform());
    p->setLevelParent = false;  // the character stays below the holder until the customization moves it
    engine::Vector3 characterBefore, bodyBefore;
    // Added before the parent customization, to record the positions before the move.
    auto* probe = add<ProbeCustomization>(*p);
    probe->onCustomize = [&] {
        characterBefore = p->getCharacter()->transform().position();
        bodyBefore = animatorOf(*p)->transform().position();
    };
    auto* setParent = add<SetParentCharacterCustomization>(*p);
    loadLevel();
    ConfigurableCharacter* character = p->getCharacter();
    EXPECT_EQ(setParent->parent.get(), &levelObject->transform()) << "remembered";
    EXPECT_EQ(character->transform().parent(), &levelObject->transform());
    EXPECT_EQ(animatorOf(*p)->transform().parent(), &levelObject->transform());
    EXPECT_NEAR((character->transform().position() - characterBefore).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((animatorOf(*p)->transform().position() - bodyBefore).magnitude(), 0, 1e-4f);
}

TEST_F(AnimationCustomizationTest, SpeedTurnAndScaleGoToTheirValuesOverTheirDurations) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* speed = add<SetAnimationSpeedCharacterCustomization>(*p);
    speed->speed = 0;
    speed->duration = 1;
    auto* turn = add<RotateToCharacterCustomization>(*p);
    // The targets are the customizations' own transforms: their rotation and their scale.
    turn->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto* grow = add<ScaleToCharacterCustomization>(*p);
    grow->transform().setLocalScale({2, 2, 2});
    loadLevel(4);
    engine::Animator* animator = animatorOf(*p);
    EXPECT_GT(animator->speed, 0.5f) << "slowing down, not stopped at once";
    frames(70);
    EXPECT_FLOAT_EQ(animator->speed, 0) << "stopped after a second";
    EXPECT_LT(engine::Quaternion::angle(animator->transform().rotation(), turn->transform().rotation()),
              0.1f);
    EXPECT_EQ(animator->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(AnimationCustomizationTest, PoseAndAnimationTimeFreezeTheInstanceInTheClip) {
    CharacterPlaceholder* posed = placeholder(chartest::kModelOne);
    auto* pose = add<PoseCharacterCustomization>(*posed);
    pose->clip = wave;
    pose->time = 0.25f;
    loadLevel();
    engine::Animator* animator = animatorOf(*posed);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
    // With speed 0 the state stays at 0.25, half a second into the wave.
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f) << "held there";
}

}  // namespace
