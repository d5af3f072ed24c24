/*
 * Checks customizations that act on the distance between two characters or on what the camera
 * shows: they activate objects, set up a vicinity switch, or destroy a character that is out of
 * view. Placeholders and customizations are set up before loadLevel, which starts them.
 * OffScreenTest adds a fixed screen size and an orthographic camera that a test moves with lookAt.
 * Since the off-screen and vicinity tests come at intervals, the number of frames stepped decides
 * whether one has taken place.
 */
#include "game/characters/customizations/ProximityCustomizations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/game/characters/CharacterLevelSupport.h"
#include "tests/support/test_names.h"

namespace {

using engine::Vector3;
using Condition = ManageEnabledBasedOnVicinity::Condition;

class ProximityTest : public chartest::CharacterLevelTest {
  protected:
    gametest::ScopedTemplate one{
        chartest::kTemplateOne, [this](engine::GameObject& root) { CharacterTestRig::build(root, &avatar); }};
    // The same character with every object that shows something switched off.
    gametest::ScopedTemplate two{chartest::kTemplateTwo, [this](engine::GameObject& root) {
                                     CharacterTestRig::build(root, &avatar);
                                     // Runs after build, since the renderers have to exist before
                                     // their objects can be switched off.
                                     for (auto* r : root.getComponentsInChildren<engine::Renderer>(true))
                                         r->gameObject().setActive(false);
                                 }};

    // The object's name, Monitor, is part of the log lines expected in the last test.
    template <class T>
    T* customization(CharacterPlaceholder& p) {
        return engine::GameObject::create("Monitor", &p.transform())->addComponent<T>();
    }
    // The position is set before loading, so the character stands there from its start.
    CharacterPlaceholder* placeholderAt(Vector3 position, const std::string& model = chartest::kModelOne) {
        CharacterPlaceholder* p = placeholder(model);
        p->transform().setPosition(position);
        return p;
    }
    engine::Animator* animatorOf(CharacterPlaceholder& p) { return p.getCharacter()->getAnimator(); }
};

struct BonesCase {
    std::string name;
    Vector3 otherPosition;  // the own character stands at the origin, facing +z
    float requiredDistance;
    // Weights the offset between the bones along the own character's axes before its length is
    // taken. An offset of (0, 0, 5) with weights (1, 1, 0) gives length 0, which is within 1,
    // while (5, 0, 0) keeps its length of 5.
    Vector3 vectorScale;
    bool enables;
};

class BonesCloseCases : public ProximityTest, public ::testing::WithParamInterface<BonesCase> {};

// The first case puts both characters in the same place and still expects nothing, because a
// required distance of 0 switches the test off.
INSTANTIATE_TEST_SUITE_P(
    Distances, BonesCloseCases,
    ::testing::Values(BonesCase{"NoRequiredDistanceNeverEnables", {0, 0, 0}, 0, {1, 1, 1}, false},
                      BonesCase{"CloseEnough", {0.5f, 0, 0}, 1, {1, 1, 1}, true},
                      BonesCase{"TooFarAhead", {0, 0, 5}, 1, {1, 1, 1}, false},
                      BonesCase{"AheadDoesNotCountWithoutTheForwardWeight", {0, 0, 5}, 1, {1, 1, 0}, true},
                      BonesCase{"TheSideStillCountsWithoutTheForwardWeight", {5, 0, 0}, 1, {1, 1, 0}, false}),
    [](const auto& info) { return testsupport::testNameOf(info.param.name); });

TEST_P(BonesCloseCases, ObjectsAreActivatedOnceTheBonesComeClose) {
    const BonesCase& c = GetParam();
    CharacterPlaceholder* own = placeholderAt({0, 0, 0});
    CharacterPlaceholder* other = placeholderAt(c.otherPosition);
    engine::GameObject* prize = engine::GameObject::createInactive("Prize");
    auto* monitor = customization<EnableObjectWhenCharacterBonesCloseCustomization>(*own);
    monitor->other = other;
    monitor->requiredDistance = c.requiredDistance;
    monitor->vectorScale = c.vectorScale;
    monitor->objects = {prize};
    loadLevel();
    frames(5);
    EXPECT_EQ(prize->activeSelf(), c.enables);
    EXPECT_EQ(monitor->didEnable, c.enables);
}

TEST_F(ProximityTest, OnceTheObjectsAreActivatedTheBonesAreNoLongerTested) {
    CharacterPlaceholder* own = placeholderAt({0, 0, 0});
    CharacterPlaceholder* other = placeholderAt({0.5f, 0, 0});
    engine::GameObject* prize = engine::GameObject::createInactive("Prize");
    auto* monitor = customization<EnableObjectWhenCharacterBonesCloseCustomization>(*own);
    monitor->other = other;
    monitor->requiredDistance = 1;
    monitor->objects = {prize};
    loadLevel();
    ASSERT_TRUE(prize->activeSelf());
    // The characters are still 0.5 apart, within the required 1, so a test that went on running
    // would activate the prize again.
    prize->setActive(false);
    monitor->didEnable = false;  // even then: the test ended for good
    frames(10);
    EXPECT_FALSE(prize->activeSelf());
}

// Both rounds need a whole level of their own, because the customization builds its switch when
// the level starts.
TEST_F(ProximityTest, TheVicinitySwitchMeasuresFromTheAnimatorOrFromTheBoneAtTheEndOfFrames) {
    for (bool atBone : {false, true}) {
        SCOPED_TRACE(atBone ? "from the head" : "from the animator");
        CharacterPlaceholder* own = placeholderAt({0, 0, 0});
        CharacterPlaceholder* other = placeholderAt({2, 0, 0});
        engine::GameObject* lamp = engine::GameObject::createInactive("Lamp");
        auto* vicinity = customization<ManageEnableStateBasedOnCharacterVicinity>(*own);
        vicinity->other = &other->gameObject();
        vicinity->distance = 5;
        vicinity->rules = {{Condition::EnableWhenClose, lamp}};
        if (atBone) vicinity->bone = engine::HumanBodyBones::Head;
        loadLevel();
        ManageEnabledBasedOnVicinity* manage = vicinity->manage.get();
        ASSERT_NE(manage, nullptr);
        EXPECT_EQ(manage->from.get(), atBone
                                          ? animatorOf(*own)->getBoneTransform(engine::HumanBodyBones::Head)
                                          : &animatorOf(*own)->transform());
        EXPECT_EQ(manage->to.get(), &animatorOf(*other)->transform()) << "the other placeholder's character";
        // Animation moves the bones within a frame, so a distance measured from a bone waits for
        // the end of the frame. The animator's own transform needs no such wait.
        EXPECT_EQ(manage->waitForEndOfFrame, atBone);
        EXPECT_FLOAT_EQ(manage->monitoringPeriod, 0.25f);
        // 30 frames are 0.5 s, twice the monitoring period of 0.25 s.
        frames(30);
        EXPECT_TRUE(lamp->activeSelf()) << "the switch applies the rules";

        // Disabling the customization also disables the switch it created.
        vicinity->setEnabled(false);
        EXPECT_FALSE(manage->enabled());
        // Clears the level for the next round. The frame lets the destruction finish, and the new
        // level object starts inactive, so placeholders can be added before loadLevel is called
        // again.
        engine::destroy(levelObject);
        frames(1);
        levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<IKLevel>();
    }
}

class OffScreenTest : public ProximityTest {
  protected:
    // The screen size is global and outlives the test, so it is read here before setSize changes
    // it, and the destructor puts it back.
    OffScreenTest() : width_(engine::Screen::width()), height_(engine::Screen::height()) {
        // A square screen makes the view as wide as it is high, so the orthographic size of 10
        // holds for x as well as y.
        engine::Screen::setSize(500, 500);
        camera = engine::GameObject::create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().setPosition({0, 0, -20});
        auto* c = camera->addComponent<engine::Camera>();
        c->orthographic = true;
        c->orthographicSize = 10;  // the viewport spans the camera's x and y +- 10
    }
    ~OffScreenTest() override { engine::Screen::setSize(width_, height_); }
    void lookAt(float x) { camera->transform().setPosition({x, 0, -20}); }

    engine::GameObject* camera = nullptr;

  private:
    int width_, height_;
};

TEST_F(OffScreenTest, OffScreenMeansTheCentreAndBothCornersOfTheBoxAreOutOfView) {
    // Inactive and without a placeholder: isOffScreen needs only the bounds and the camera, so no
    // level is loaded.
    auto* monitor = engine::GameObject::createInactive("Monitor")
                        ->addComponent<DestroyCharacterWhenOffScreenCustomization>();
    monitor->bounds = engine::Bounds{{0, 0, 0}, {8, 1, 1}};  // from x -8 to 8
    struct Case {
        float cameraX;
        bool offScreen;
    };
    // The view spans the camera's x +- 10 and the box runs from -8 to 8. At 12 the view is 2 to 22
    // and holds the corner at 8 but not the centre. At 17 it is 7 to 27, which still just holds
    // that corner. At 30 it is 20 to 40 and holds none of the three points.
    for (const Case& c :
         {Case{0, false}, Case{12, false} /* the upper corner in view */,
          Case{-12, false} /* the lower corner */, Case{17, false}, Case{30, true}, Case{-30, true}}) {
        lookAt(c.cameraX);
        EXPECT_EQ(monitor->isOffScreen(), c.offScreen) << "camera at x " << c.cameraX;
    }
}

TEST_F(OffScreenTest, TheCharacterGoesEveryHalfSecondTestOnceTheBoxMeasuredAtLoadedIsOutOfView) {
    CharacterPlaceholder* p = placeholderAt({0, 0, 0});
    auto* monitor = customization<DestroyCharacterWhenOffScreenCustomization>(*p);
    loadLevel();
    engine::Handle<engine::GameObject> character = &animatorOf(*p)->gameObject();
    engine::Handle<engine::GameObject> placeholderObject = &p->gameObject();
    // A copy taken before the character moves. Its height above 0 shows that the box was measured
    // from the renderers and is not the empty default.
    const engine::Bounds measured = monitor->bounds;
    EXPECT_GT(measured.extents.y, 0.1f);
    animatorOf(*p)->transform().setPosition({100, 0, 0});  // the character walks out; the box stays
    // One second covers two of the half-second tests, and neither may remove the character.
    frames(60);
    EXPECT_TRUE(character.get()) << "the box measured at Loaded is still in view";

    lookAt(100);
    // 31 frames are just over half a second, so at least one test falls within them. It takes both
    // the character and its placeholder.
    frames(31);
    EXPECT_FALSE(character.get());
    EXPECT_FALSE(placeholderObject.get());
}

TEST_F(OffScreenTest, TheFirstTestComesHalfASecondOfGameTimeAfterLoaded) {
    CharacterPlaceholder* p = placeholderAt({0, 0, 0});
    auto* monitor = customization<DestroyCharacterWhenOffScreenCustomization>(*p);
    engine::Handle<engine::GameObject> placeholderObject = &p->gameObject();
    lookAt(100);
    loadLevel(1);
    // A height of 0 means that the box is not measured yet. Stepping frame by frame finds the
    // frame of Loaded, from which the half second counts, and the limit of 20 keeps the loop from
    // running on if it never comes.
    for (int frame = 0; frame < 20 && monitor->bounds.extents.y == 0; ++frame)
        frames(1);  // up to the frame of Loaded, which measures the box
    ASSERT_GT(monitor->bounds.extents.y, 0);
    // 28 frames after Loaded are 0.47 s, just before the first test. The 3 that follow make 31,
    // 0.52 s, just after it.
    frames(28);
    EXPECT_TRUE(placeholderObject.get());
    frames(3);
    EXPECT_FALSE(placeholderObject.get());
}

TEST_F(OffScreenTest, ACharacterWithoutActiveRenderersIsNotWatchedAndTheLevelGoesOn) {
    // The second model has no active renderers, so there is no box to measure. Its monitor logs
    // this once and then never tests, while the one on the other character works as usual.
    CharacterPlaceholder* bare = placeholderAt({0, 0, 0}, chartest::kModelTwo);
    customization<DestroyCharacterWhenOffScreenCustomization>(*bare);
    CharacterPlaceholder* shown = placeholderAt({0, 0, 0});
    customization<DestroyCharacterWhenOffScreenCustomization>(*shown);
    loadLevel();
    EXPECT_EQ(log.count("Required at least one bounds instance in provided list"), 1u);
    engine::Handle<engine::GameObject> bareObject = &bare->gameObject();
    engine::Handle<engine::GameObject> shownObject = &shown->gameObject();
    lookAt(100);
    // 40 frames are 0.67 s, enough for one test with the camera turned away from both characters.
    frames(40);
    EXPECT_TRUE(bareObject.get());
    EXPECT_FALSE(shownObject.get());
}

// Each member left without the other character logs one line naming itself; the others go on.
TEST_F(ProximityTest, MembersWithoutTheOtherCharacterLogOnceAndTheLevelGoesOn) {
    CharacterPlaceholder* own = placeholderAt({0, 0, 0});
    CharacterPlaceholder* other = placeholderAt({0.5f, 0, 0});
    engine::GameObject* prize = engine::GameObject::createInactive("Prize");
    // These two get no other character, and the defaults are otherwise kept.
    customization<EnableObjectWhenCharacterBonesCloseCustomization>(*own);
    customization<ManageEnableStateBasedOnCharacterVicinity>(*own);
    // Measures from the second character back to the first, 0.5 apart and within the required 1,
    // to show that the failing members do not stop this one.
    auto* working = customization<EnableObjectWhenCharacterBonesCloseCustomization>(*other);
    working->other = own;
    working->requiredDistance = 1;
    working->objects = {prize};
    loadLevel();
    // Further frames show that the messages come once and not with each test.
    frames(10);
    EXPECT_EQ(
        log.count("EnableObjectWhenCharacterBonesCloseCustomization on Monitor finds no bone of the other "
                  "character to measure"),
        1u);
    EXPECT_EQ(log.count("ManageEnableStateBasedOnCharacterVicinity on Monitor has no other object"), 1u);
    EXPECT_TRUE(prize->activeSelf());
}

}  // namespace
