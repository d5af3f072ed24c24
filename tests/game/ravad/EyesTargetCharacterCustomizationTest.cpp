/*
 * Loads test levels and checks which eyes of a placeholder's character take the customization's
 * target as their lookAtTarget. The fixture registers a character template carrying five named
 * eyes before a test body runs. The tests then set up placeholders, load the level, and read the
 * eyes back by name from the character the placeholder received. The order matters: a
 * customization added before loadLevel acts during loading, while one added later needs a frame to
 * run its start hook.
 */
#include "game/ravad/EyesTargetCharacterCustomization.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/type_info.h"
#include "game/ravad/CharacterEye.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

// The test character of the first model carries eyes in several places: under its animated rig at depth 1,
// at depth 15 and at depth 16, an inactive one under the rig, and one on its ragdoll beside the rig.
class EyesTargetCharacterCustomizationTest : public chartest::CharacterLevelTest {
  protected:
    // Nests `links` new objects one under the other and returns the deepest, or `from` itself when
    // links is 0. An eye added to the result therefore sits one level deeper: 14 links under the
    // rig put the eye at depth 15. The index in the name keeps the links distinct.
    static engine::Transform* chain(engine::Transform* from, int links, const std::string& name) {
        for (int i = 0; i < links; ++i)
            from = &engine::GameObject::create(name + std::to_string(i), from)->transform();
        return from;
    }
    static void addEye(engine::Transform* at, const char* name, bool active = true) {
        engine::GameObject* object = engine::GameObject::create(name, at);
        object->addComponent<CharacterEye>();
        object->setActive(active);
    }
    // Returns void because ASSERT_TRUE needs a void function. A failed assertion leaves only this
    // builder, so the template would then carry none of the eyes.
    static void buildWithEyes(engine::GameObject& root, engine::Avatar* avatar) {
        CharacterTestRig::build(root, avatar);
        engine::Transform* rig = root.transform().find("Rig");
        engine::Transform* ragdoll = root.transform().find("Ragdoll");
        ASSERT_TRUE(rig && ragdoll);
        addEye(rig, "Near");                            // depth 1 below the animator's object
        addEye(chain(rig, 14, "Deep"), "AtDepth15");    // depth 15
        addEye(chain(rig, 15, "Deeper"), "AtDepth16");  // one level too deep
        addEye(rig, "Closed", false);
        addEye(ragdoll, "OnTheRagdoll");
    }
    // Passing true includes inactive objects, without which "Closed" could not be found and its
    // case could not be checked. The placeholder must already have its character, since the
    // pointer is dereferenced unchecked.
    CharacterEye* eye(CharacterPlaceholder& p, const char* name) {
        for (CharacterEye* e : p.getCharacter()->gameObject().getComponentsInChildren<CharacterEye>(true))
            if (e->gameObject().name() == name) return e;
        return nullptr;
    }

    gametest::ScopedTemplate one{chartest::kTemplateOne,
                                 [this](engine::GameObject& root) { buildWithEyes(root, &avatar); }};
    engine::GameObject* target = engine::GameObject::create("Target");
};

TEST_F(EyesTargetCharacterCustomizationTest, ActiveEyesUnderTheAnimatorWithinDepth15FollowTheTarget) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    p->gameObject().addComponent<EyesTargetCharacterCustomization>()->target = &target->transform();
    loadLevel();
    ASSERT_NE(p->getCharacter(), nullptr);
    // "Near" must be a direct child of the animator's object, because the depths in the template
    // are counted from there.
    ASSERT_NE(p->getCharacter()->getAnimator()->transform().find("Near"), nullptr);
    const struct {
        const char* eye;
        bool follows;
    } cases[] = {
        {"Near", true}, {"AtDepth15", true}, {"AtDepth16", false}, {"Closed", false}, {"OnTheRagdoll", false},
    };
    // A missing eye stops the test before the dereference, so an eye that was never built cannot
    // pass as one that does not follow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eye);
        CharacterEye* e = eye(*p, c.eye);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->lookAtTarget.get(), c.follows ? &target->transform() : nullptr);
    }
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "EyesTargetCharacterCustomization"));
}

TEST_F(EyesTargetCharacterCustomizationTest, AddedAfterLoadingItSetsTheEyesInItsStartHook) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    loadLevel();
    // The null reading shows that loading alone sets no target, so the later value must come from
    // the component added below.
    EXPECT_EQ(eye(*p, "Near")->lookAtTarget.get(), nullptr);
    // Created inactive so that `target` is filled in before the component wakes; the frame after
    // activation gives the start hook its chance to run.
    engine::GameObject* later = engine::GameObject::createInactive("Later", &p->transform());
    later->addComponent<EyesTargetCharacterCustomization>()->target = &target->transform();
    later->setActive(true);
    frames(1);
    EXPECT_EQ(eye(*p, "Near")->lookAtTarget.get(), &target->transform());
}

TEST_F(EyesTargetCharacterCustomizationTest, WithoutACharacterItLogsOneLineAndTheLevelGoesOn) {
    // The empty model name leaves this placeholder without a character. The second, valid
    // placeholder proves that the failure of one does not keep the other's eyes from being set.
    CharacterPlaceholder* empty = placeholder("");
    empty->gameObject().addComponent<EyesTargetCharacterCustomization>()->target = &target->transform();
    CharacterPlaceholder* fine = placeholder(chartest::kModelOne);
    fine->gameObject().addComponent<EyesTargetCharacterCustomization>()->target = &target->transform();
    loadLevel();
    EXPECT_EQ(log.count("EyesTargetCharacterCustomization on StickerCharacterPlaceholder has no character"),
              1u);
    EXPECT_EQ(eye(*fine, "Near")->lookAtTarget.get(), &target->transform());
}

TEST_F(EyesTargetCharacterCustomizationTest, ContentFindsItByNameWithItsTargetField) {
    // The class and field are looked up by string, so renaming either in the code without its
    // registered name breaks this test.
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("EyesTargetCharacterCustomization");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->findField("target"), nullptr);
}

}  // namespace
