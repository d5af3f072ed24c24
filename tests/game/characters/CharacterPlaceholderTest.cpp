/*
 * Loads small levels and checks what their placeholders spawn: the parent, scale and preparation
 * of a character, its puppet behaviours, and the order of the configuration callbacks. Templates
 * registered by the fixture are built in code, and the models under content name them. A test sets
 * up its placeholders first and then calls loadLevel, because the spawning happens while the level
 * runs its life cycle. The results are read from each placeholder's instance or getCharacter, and
 * failures from the captured log.
 */
#include "game/characters/CharacterPlaceholder.h"

#include <gtest/gtest.h>

#include "engine/ik/full_body_ik.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "game/characters/PrefabPlaceholder.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/characters/customizations/PuppetBehaviorCharacterCustomization.h"
#include "game/core/PrefabPlaceholderCustomization.h"
#include "game/core/PrefabRefs.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

// Looks, when it wakes, for the sticker animator on the animator's object of its character.
class AnimatorProbe : public engine::Behaviour {
    // Sits on the template root, beside the ConfigurableCharacter, so its awake runs inside the
    // spawned copy and records how far the preparation had come by then.
    PP_TYPE_INLINE(AnimatorProbe, engine::Behaviour)
  public:
    // Static because the probe that wakes is one made by the spawning, to which the test has no
    // pointer. The value outlives a test, so it must be cleared before the level loads.
    static inline bool sawStickerAnimator = false;

  protected:
    void awake() override {
        auto* character = gameObject().getComponent<ConfigurableCharacter>();
        engine::Animator* animator = character ? character->getAnimator() : nullptr;
        // Each waking probe overwrites the flag, so with several characters the last one to wake
        // decides it.
        sawStickerAnimator = animator && animator->gameObject().getComponent<StickerCharacterAnimator>();
    }
};

// The template builders use the avatar of the base fixture, which is constructed and given its
// bones before these members exist and is destroyed after them.
class CharacterPlaceholderTest : public chartest::CharacterLevelTest {
  protected:
    // Template one: the test rig with the probe; template two: the test rig whose "Behaviours" holds a
    // behaviour of its own.
    gametest::ScopedTemplate one{chartest::kTemplateOne, [this](engine::GameObject& root) {
                                     CharacterTestRig::build(root, &avatar);
                                     // A scale other than 1 shows whether the placeholder's scale
                                     // multiplies the template's own or replaces it.
                                     root.transform().setLocalScale({1.5f, 1.5f, 1.5f});
                                     root.addComponent<AnimatorProbe>();
                                 }};
    gametest::ScopedTemplate two{chartest::kTemplateTwo, [this](engine::GameObject& root) {
                                     CharacterTestRig::build(root, &avatar);
                                     engine::GameObject::create("Own", root.transform().find("Behaviours"))
                                         ->addComponent<engine::PuppetBehaviour>();
                                 }};
    gametest::ScopedTemplate shared{"tests/characters/puppet_behaviour", [](engine::GameObject& root) {
                                        root.addComponent<engine::PuppetBehaviour>();
                                    }};
    // Call this before loadLevel. It puts a PrefabRefs object into the scene, through which the
    // shared behaviour template can be found.
    void sharedPuppetBehaviour() {
        auto* refs = engine::GameObject::create("Refs")->addComponent<PrefabRefs>();
        refs->puppetBehavior = PrefabRefs::Template("tests/characters/puppet_behaviour");
    }
    // The instance must have a "Behaviours" object, because the result of find is used directly.
    // An empty result therefore means that the object is there but holds no puppet behaviour.
    static std::vector<engine::PuppetBehaviour*> behavioursOf(engine::GameObject* made) {
        return made->transform()
            .find("Behaviours")
            ->gameObject()
            .getComponentsInChildren<engine::PuppetBehaviour>(true);
    }
};

TEST_F(CharacterPlaceholderTest, TheCharacterIsPreparedBeforeItWakesAndScaledByThePlaceholder) {
    CharacterPlaceholder* scaled = placeholder(chartest::kModelOne);
    // Only x is stretched, yet the spawned character is expected to grow evenly: 2 x 1.5 = 3 on
    // all three axes.
    scaled->transform().setLocalScale({2, 1, 1});
    CharacterPlaceholder* kept = placeholder(chartest::kModelOne);
    // With setLevelParent off the instance stays under its placeholder, and the 2 on x must not
    // reach it: its world scale has to remain 1.5 on each axis.
    kept->setLevelParent = false;
    kept->transform().setLocalScale({2, 1, 1});
    AnimatorProbe::sawStickerAnimator = false;
    loadLevel();

    // The placeholder's object was created as "Placeholder"; loading renames it after the last
    // part of its model's path.
    EXPECT_EQ(scaled->gameObject().name(), "StickerCharacterPlaceholder-model_one");
    engine::GameObject* made = scaled->instance.get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().parent(), &levelObject->transform());
    EXPECT_EQ(made->transform().localScale(), engine::Vector3(3, 3, 3)) << "twice the template's 1.5";
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_TRUE(AnimatorProbe::sawStickerAnimator) << "creation hooks run after the preparation";
    engine::GameObject* under = kept->instance.get();
    ASSERT_TRUE(under);
    EXPECT_EQ(under->transform().parent(), &kept->transform());
    EXPECT_LT(engine::Vector3::distance(under->transform().lossyScale(), {1.5f, 1.5f, 1.5f}), 1e-4f);
    EXPECT_FALSE(scaled->transform().find("Temp")) << "the holder is gone";

    ConfigurableCharacter* character = scaled->getCharacter();
    ASSERT_TRUE(character);
    StickerCharacterAnimator* sticker = character->getStickerCharacterAnimator();
    ASSERT_TRUE(sticker);
    EXPECT_EQ(sticker->configurableCharacter.get(), character);
    auto* ik = character->getAnimator()->gameObject().getComponent<engine::FullBodyIK>();
    ASSERT_TRUE(ik);
    // A fresh character has its IK in place but without influence: the overall weight is 0, and so
    // are the pull and reach of both hands and both feet.
    EXPECT_EQ(ik->solver.getIKPositionWeight(), 0);
    using E = engine::FullBodyBipedEffector;
    for (E effector : {E::LeftHand, E::RightHand, E::LeftFoot, E::RightFoot}) {
        EXPECT_EQ(ik->solver.getChain(effector).pull, 0) << int(effector);
        EXPECT_EQ(ik->solver.getChain(effector).reach, 0) << int(effector);
    }
    EXPECT_EQ(character->getAnimator()->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
    EXPECT_TRUE(character->getPuppet()->supportTranslationAnimation);
    // The editor accessor must lead to the animator of the spawned character, not to one of its
    // own.
    EXPECT_EQ(scaled->editor_getAnimator(), character->getAnimator());
}

TEST_F(CharacterPlaceholderTest, TheGamesTestCharacterSpawnsFromItsModel) {
    CharacterPlaceholder* p = placeholder(chartest::kTestRig);
    loadLevel();
    ASSERT_TRUE(p->getCharacter());
    EXPECT_TRUE(p->getCharacter()->getPuppet());
    EXPECT_TRUE(p->getCharacter()->getAnimator()->avatar()) << "its avatar is content";
    // Only errors that mention a path with "characters/" fail the test, so an unrelated error
    // logged during loading does not.
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) {
            EXPECT_EQ(line.text.find("characters/"), std::string::npos) << line.text;
        }
}

TEST_F(CharacterPlaceholderTest, TheSharedPuppetBehaviourComesOnlyWhenAskedForAndBehavioursIsEmpty) {
    sharedPuppetBehaviour();
    // The three placeholders separate the two conditions: this one asks and its template is empty,
    // the next has the same template but does not ask, and the last asks although its template
    // brings its own behaviour.
    CharacterPlaceholder* asked = placeholder(chartest::kModelOne);
    asked->gameObject().addComponent<PuppetBehaviorCharacterCustomization>();
    CharacterPlaceholder* notAsked = placeholder(chartest::kModelOne);
    CharacterPlaceholder* ownBehaviour = placeholder(chartest::kModelTwo);
    ownBehaviour->gameObject().addComponent<PuppetBehaviorCharacterCustomization>();
    loadLevel();

    const auto made = behavioursOf(asked->instance.get());
    ASSERT_EQ(made.size(), 1u);
    // These three flags show that the added behaviour was also configured: it is deactivated,
    // cannot get up and has the knockout switched off.
    EXPECT_FALSE(made[0]->unpinnedMuscleKnockout);
    EXPECT_TRUE(made[0]->deactivated);
    EXPECT_FALSE(made[0]->canGetUp);
    EXPECT_TRUE(behavioursOf(notAsked->instance.get()).empty());
    const auto own = behavioursOf(ownBehaviour->instance.get());
    ASSERT_EQ(own.size(), 1u) << "a template's own behaviour gets no second one";
    // The knockout flag is still on here, so the customization has neither added a behaviour nor
    // changed the template's own.
    EXPECT_TRUE(own[0]->unpinnedMuscleKnockout);
}

// getPuppet stores what it finds in the puppet field, so the order of the steps matters: the
// failing search has to come before the successful one.
TEST_F(CharacterPlaceholderTest, GetPuppetLooksAtTheRootAndItsDirectChildrenOnly) {
    engine::GameObject* root = engine::GameObject::create("Character");
    auto* character = root->addComponent<ConfigurableCharacter>();
    engine::GameObject* child = engine::GameObject::create("Child", &root->transform());
    engine::GameObject* grandChild = engine::GameObject::create("GrandChild", &child->transform());
    grandChild->addComponent<engine::Ragdoll>();
    // A failed search must not be remembered, because the same character has to find the ragdoll
    // added below on its next call.
    EXPECT_EQ(character->getPuppet(), nullptr) << "two levels down is not found";
    child->setActive(false);
    auto* onChild = child->addComponent<engine::Ragdoll>();
    EXPECT_EQ(character->getPuppet(), onChild) << "a direct child, inactive too";
    EXPECT_EQ(character->puppet.get(), onChild) << "kept";
}

// Two ways to have nothing to spawn: no model at all, and a model whose template does not exist.
// Both end with a log line and an empty instance, and a valid placeholder created after them in
// the same level must still spawn.
TEST_F(CharacterPlaceholderTest, APlaceholderWithoutModelOrTemplateSpawnsNothingAndTheLevelGoesOn) {
    CharacterPlaceholder* noModel = placeholder("");
    CharacterPlaceholder* noTemplate = placeholder("tests/characters/missing_template");
    CharacterPlaceholder* fine = placeholder(chartest::kModelOne);
    loadLevel();
    EXPECT_FALSE(noModel->instance.get());
    EXPECT_FALSE(noTemplate->instance.get());
    EXPECT_EQ(noModel->getCharacter(), nullptr);
    EXPECT_TRUE(log.contains("Prefab not found for placeholder StickerCharacterPlaceholder"));
    EXPECT_TRUE(
        log.contains("Prefab not found for placeholder StickerCharacterPlaceholder-missing_template"));
    EXPECT_TRUE(fine->instance.get()) << "the level went on";
}

}  // namespace

namespace {

// Writes "config:<state>" and "customize:<object>" into a shared journal.
class JournalConfig : public PlaceholderConfig {
    PP_TYPE_INLINE(JournalConfig, PlaceholderConfig)
  public:
    // Not owned: it points to a vector in the test body and must be set before the level loads,
    // because configure uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    void configure(LevelLoadingPlaceholder&, engine::GameObject&, StateChange stateChange) override {
        // Any change other than PlaceholderInstanceCreated is written as "config:Started".
        journal->push_back(stateChange == StateChange::PlaceholderInstanceCreated ? "config:Created"
                                                                                  : "config:Started");
    }
};

// Writes to the same journal as JournalConfig, so the relative order of the two kinds of callback
// can be read from the entries.
class JournalCustomization : public PrefabPlaceholderCustomization {
    PP_TYPE_INLINE(JournalCustomization, PrefabPlaceholderCustomization)
  public:
    std::vector<std::string>* journal = nullptr;
    void customize(engine::GameObject& prefab) override { journal->push_back("customize:" + prefab.name()); }
};

TEST_F(CharacterPlaceholderTest, APrefabPlaceholderCustomizesItsInstanceRightAfterTheCreatedConfigs) {
    engine::GameObject* object = engine::GameObject::create("Crate", &levelObject->transform());
    auto* p = object->addComponent<PrefabPlaceholder>();
    p->model = engine::AssetRef<PrefabPlaceholderModel>("tests/assets/crate_placeholder");
    std::vector<std::string> journal;
    object->addComponent<JournalConfig>()->journal = &journal;
    object->addComponent<JournalCustomization>()->journal = &journal;
    // A placeholder without a model in the same level gives the fallback values checked at the
    // end: a plain "Prefab" label, zero size and no instance.
    auto* empty =
        engine::GameObject::create("Empty", &levelObject->transform())->addComponent<PrefabPlaceholder>();
    loadLevel();
    ASSERT_TRUE(p->instance.get());
    // At least two, not exactly two, because a later state change may add its own config entry.
    // Only the first two positions are fixed.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "config:Created");
    EXPECT_EQ(journal[1], "customize:" + p->instance->name());
    // The label ends in "crate" although the model's path ends in "crate_placeholder", so it is
    // not simply the model's file name.
    EXPECT_EQ(p->getGizmoText(), "Prefab-crate");
    EXPECT_EQ(p->getPlaceholderSize(), engine::Vector3(2, 1, 4));
    EXPECT_EQ(empty->getGizmoText(), "Prefab");
    EXPECT_EQ(empty->getPlaceholderSize(), engine::Vector3::zero());
    EXPECT_FALSE(empty->instance.get());
}

TEST_F(CharacterPlaceholderTest, TheEndOfACutSceneRealignsOnlyARagdollThatStillMaps) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    ConfigurableCharacter* character = p->getCharacter();
    StickerCharacterAnimator* sticker = character->getStickerCharacterAnimator();
    // The case that adds nothing comes first: a RealignPuppet left by the other case would make
    // its check fail.
    character->getPuppet()->mappingWeight = 0;
    sticker->handleStickerCutSceneEnded();
    EXPECT_FALSE(sticker->gameObject().getComponent<RealignPuppet>());
    character->getPuppet()->mappingWeight = 1;
    sticker->handleStickerCutSceneEnded();
    // No frame runs in between, so the component must be added within the call itself. It sits on
    // the sticker animator's object but refers to the character's root object.
    RealignPuppet* realign = sticker->gameObject().getComponent<RealignPuppet>();
    ASSERT_TRUE(realign);
    EXPECT_EQ(realign->character.get(), &character->gameObject());
}

}  // namespace

namespace {

TEST_F(CharacterPlaceholderTest, APlaceholderFirstActivatedDuringPlaySpawnsAtOnce) {
    CharacterPlaceholder* late = placeholder(chartest::kModelOne);
    // Switched off before the level wakes, so the level goes through its whole loading without
    // spawning this character.
    late->gameObject().setActive(false);
    loadLevel();
    EXPECT_FALSE(late->instance.get());
    late->gameObject().setActive(true);
    // Two frames are enough here, against the eight that loadLevel runs, because the level has
    // already started and the placeholder need not wait for it.
    frames(2);
    ASSERT_TRUE(late->getCharacter());
    EXPECT_EQ(late->instance->transform().parent(), &levelObject->transform());
}

}  // namespace
