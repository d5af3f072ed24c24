/*
 * Loads small test levels and checks when character customizations run and what the simple ones do
 * to a character's animator, ragdoll and attached objects. A customization put on a placeholder
 * before the level loads runs once the level reaches Loaded; one added afterwards runs in its
 * start hook when its object is activated. The tests therefore set every field either before
 * loading or while the object is still inactive, then advance frames and read the result from the
 * placeholder's character. The journal and the captured log show which customizations ran and in
 * what order.
 */
#include "game/characters/customizations/CharacterCustomization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/customizations/SimpleCharacterCustomizations.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

// Writes its label into a journal each time it customizes.
class RecordingCustomization : public CharacterCustomization {
    PP_TYPE_INLINE(RecordingCustomization, CharacterCustomization)
  public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    // The label goes in before the character is required, so the journal shows the call even for a
    // placeholder without a character. The journal pointer must be set before this runs.
    void customize(CharacterPlaceholder&) override {
        journal->push_back(label);
        requireCharacter();
    }
};

using Mode = engine::Ragdoll::Mode;

class CharacterCustomizationTest : public chartest::CharacterLevelTest {
  protected:
    gametest::ScopedTemplate one{
        chartest::kTemplateOne, [this](engine::GameObject& root) { CharacterTestRig::build(root, &avatar); }};
    // Sits on the placeholder's own object and is meant to be called before loadLevel(), which
    // leaves time to fill in the label and journal after the component is added.
    RecordingCustomization* recording(CharacterPlaceholder& p, const std::string& label) {
        auto* c = p.gameObject().addComponent<RecordingCustomization>();
        c->label = label;
        c->journal = &journal;
        return c;
    }
    // A customization on its own object below the placeholder, added after the level has loaded.
    template <class T>
    T* later(CharacterPlaceholder& p) {
        // Created inactive so that the caller can set fields before the start hook runs; nothing
        // happens until the caller activates the object.
        engine::GameObject* object = engine::GameObject::createInactive("Later", &p.transform());
        return object->addComponent<T>();
    }
    std::vector<std::string> journal;
};

TEST_F(CharacterCustomizationTest, CustomizationsCustomizeOnceEachInRegistrationOrderAtLoaded) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    recording(*p, "first");
    recording(*p, "second");
    loadLevel();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // Ten more frames would add entries if a customization ran again after Loaded.
    frames(10);
    EXPECT_EQ(journal.size(), 2u) << "once each";

    RecordingCustomization* late = later<RecordingCustomization>(*p);
    late->label = "late";
    late->journal = &journal;
    late->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(journal.back(), "late") << "after loading it customizes in its start hook";
    EXPECT_EQ(late->getPlaceholder(), p);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "RecordingCustomization"));
}

TEST_F(CharacterCustomizationTest, WithoutLevelOrCharacterItLogsOneLineAndTheLevelGoesOn) {
    // Created without a parent, so it lies outside the level and gets no Loaded. If it customized
    // all the same, its unset label would show up as an extra entry in the journal.
    engine::GameObject* stray = engine::GameObject::create("Stray");
    auto* alone = stray->addComponent<RecordingCustomization>();
    alone->journal = &journal;
    CharacterPlaceholder* empty = placeholder("");
    recording(*empty, "empty");
    CharacterPlaceholder* fine = placeholder(chartest::kModelOne);
    recording(*fine, "fine");
    loadLevel();
    EXPECT_TRUE(log.contains("Error! LevelLifecycleAwareBehavior is not under a Level hierarchy"));
    // The placeholder without a character still leaves its entry, and its failure does not keep
    // the next placeholder's customization from running.
    EXPECT_EQ(journal, (std::vector<std::string>{"empty", "fine"}));
    EXPECT_EQ(log.count("RecordingCustomization on StickerCharacterPlaceholder has no character"), 1u);
}

TEST_F(CharacterCustomizationTest, AttachObjectGoesToTheAnimatorsObjectOrNowhereForAnotherModel) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    engine::GameObject* hat = engine::GameObject::createInactive("Hat", &levelObject->transform());
    // The offset is checked again after the move: attaching must keep the local position, so the
    // hat ends up two units above its new parent.
    hat->transform().setLocalPosition({0, 2, 0});
    auto* attach = p->gameObject().addComponent<AttachObjectCharacterCustomization>();
    attach->attachment = hat;
    // With this value the hat is expected directly under the animator's own transform.
    attach->bone = engine::HumanBodyBones::LastBone;
    engine::GameObject* cap = engine::GameObject::createInactive("Cap", &levelObject->transform());
    auto* other = p->gameObject().addComponent<AttachObjectCharacterCustomization>();
    other->attachment = cap;
    // The placeholder spawns model one, so this restriction does not match, and the cap must keep
    // both its parent and its inactive state.
    other->restrictToModel = engine::AssetRef<CharacterModel>(chartest::kModelTwo);
    // Step frame by frame until the level has sent Loaded: the attachment is in place when that frame ends.
    gametest::StateJournal states;
    auto* listener = levelObject->addComponent<gametest::RecordingListener>();
    listener->label = "level";
    listener->journal = &states;
    // Registered before the level object is activated, so that no state change is missed.
    level->registerLevelLoadingListener(listener);
    levelObject->setActive(true);
    auto loaded = [&states] {
        // Searching backwards from position 0 can match only at the start of the entry, which
        // makes this a prefix test.
        for (const std::string& entry : states.of("level"))
            if (entry.rfind("Loaded", 0) == 0) return true;
        return false;
    };
    // The limit of ten frames turns a level that does not load into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 10 && !loaded(); ++frame)
        frames(1);
    // Stops the test here on failure, because the lines below dereference the spawned character.
    ASSERT_TRUE(loaded());
    engine::Animator* animator = p->getCharacter()->getAnimator();
    EXPECT_EQ(hat->transform().parent(), &animator->transform());
    EXPECT_EQ(hat->transform().localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(cap->transform().parent(), &levelObject->transform()) << "restricted to another model";
    EXPECT_FALSE(cap->activeSelf());
}

TEST_F(CharacterCustomizationTest, LayerTakesTheHighestLayerOfTheMask) {
    // The mask is 8 + 32 = 40, with bits 3 and 5 set; the higher bit wins, giving 5.
    EXPECT_EQ(LayerCharacterCustomization::highestLayer((1u << 3) | (1u << 5)), 5);
    EXPECT_EQ(LayerCharacterCustomization::highestLayer(1u << 31), 31);
    EXPECT_EQ(LayerCharacterCustomization::highestLayer(0xFFFFFFFFu), 31);
    // An empty mask names no layer, which is reported as -1, outside the range 0 to 31.
    EXPECT_EQ(LayerCharacterCustomization::highestLayer(0), -1);

    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    p->gameObject().addComponent<LayerCharacterCustomization>()->overridePuppetLayer = (1 << 3) | (1 << 5);
    CharacterPlaceholder* q = placeholder(chartest::kModelOne);
    // As an int this mask is negative, yet bit 31 must still be read as layer 31.
    q->gameObject().addComponent<LayerCharacterCustomization>()->overridePuppetLayer = int(1u << 31);
    loadLevel();
    engine::Ragdoll* ragdoll = p->getCharacter()->getPuppet();
    EXPECT_EQ(ragdoll->gameObject().layer(), 5);
    // A muscle further down shows that the layer is set on the whole hierarchy and not on the
    // ragdoll's root alone.
    EXPECT_EQ(ragdoll->muscles[4].transform()->gameObject().layer(), 5) << "and everything below it";
    EXPECT_EQ(q->getCharacter()->getPuppet()->gameObject().layer(), 31);
    EXPECT_EQ(p->getCharacter()->getAnimator()->gameObject().layer(), 0)
        << "the animated rig keeps its layer";
}

TEST_F(CharacterCustomizationTest, KinematicPuppetIsKinematicAtOnceAndActiveAfterItsDuration) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    auto* kinematic = later<KinematicPuppetCharacterCustomization>(*p);
    kinematic->duration = 0.5f;
    kinematic->gameObject().setActive(true);
    frames(1);
    engine::Ragdoll* ragdoll = p->getCharacter()->getPuppet();
    EXPECT_EQ(ragdoll->mode(), Mode::Kinematic);
    // After 26 frames in all the ragdoll must still be kinematic, and ten frames later it must be
    // active, so the duration has to end between these two checks.
    frames(25);
    EXPECT_EQ(ragdoll->mode(), Mode::Kinematic);
    frames(10);
    EXPECT_EQ(ragdoll->mode(), Mode::Active);
}

TEST_F(CharacterCustomizationTest, FadeInGrowsTheAnimatorObjectFromNothingToUniformX) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    engine::Transform& rig = p->getCharacter()->getAnimator()->transform();
    // Three different values show which axis decides: the fade ends at (2, 2, 2), taken from x,
    // and not at the original (2, 1, 3). The scale has to be in place before the fade starts.
    rig.setLocalScale({2, 1, 3});
    auto* fade = later<FadeInCharacterCustomization>(*p);
    fade->gameObject().setActive(true);
    frames(1);  // its start hook customizes
    EXPECT_LT(rig.localScale().x, 0.3f) << "from nothing";
    EXPECT_LT(rig.localScale().z, 0.3f);
    // Around the middle of the fade, x must lie clear of both 0 and 2, which rules out a jump
    // straight to the end.
    frames(14);
    EXPECT_GT(rig.localScale().x, 0.1f);
    EXPECT_LT(rig.localScale().x, 1.9f);
    frames(20);
    EXPECT_EQ(rig.localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(CharacterCustomizationTest, OrientHoldsTheRagdollKinematicForThreeFramesAndPlacesTheAnimator) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    auto* orient = later<OrientCharacterCustomization>(*p);
    // Set while the object is inactive, because the animator is placed at this position as soon as
    // the customization runs.
    orient->transform().setPosition({1, 0, 2});
    orient->gameObject().setActive(true);
    frames(1);  // its start hook customizes
    engine::Ragdoll* ragdoll = p->getCharacter()->getPuppet();
    EXPECT_EQ(ragdoll->mode(), Mode::Kinematic);
    EXPECT_LT(engine::Vector3::distance(p->getCharacter()->getAnimator()->transform().position(), {1, 0, 2}),
              1e-4f);
    frames(3);
    EXPECT_EQ(ragdoll->mode(), Mode::Active);
}

}  // namespace
