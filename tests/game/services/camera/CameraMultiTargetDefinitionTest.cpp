/*
 * Follows camera definitions from their fields to the rig. An assignment either copies the values
 * at once, starts a tween over the transition time, or waits for a level to replace its
 * placeholders; a blend of two definitions interpolates their values when they frame the same
 * objects and otherwise hands the second one to the rig as a fade. The tests share the rig of the
 * fixture, and they set its targets or angles beforehand so that both a write and a missing write
 * are visible. Other tests cover the ways a definition gets its contents: from a sphere, from
 * marked children, from paddings or from the current state of the rig. Time passes through frames
 * of 0.02 s.
 */
#include "game/services/camera/CameraMultiTargetDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "game/core/Level.h"
#include "game/core/LevelLoadingContext.h"
#include "game/core/LevelLoadingPlaceholder.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraObject.h"
#include "game/services/camera/CameraUtils.h"
#include "game/services/camera/ConfigureCameraTargetsBySphere.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using engine::Vector3;
using gametest::CameraRigTest;
using Handles = std::vector<engine::Handle<engine::GameObject>>;

// Stands in for the character puzzles' level type, which this module finds by its registered name.
class PlaceholderLevel : public Level {
    // The registered name differs from the class name, and it is the registered name that the
    // lookup goes by.
    PP_TYPE_INLINE_NAMED(PlaceholderLevel, Level, "IKLevel")
};
class DerivedPlaceholderLevel : public PlaceholderLevel {
    PP_TYPE_INLINE(DerivedPlaceholderLevel, PlaceholderLevel)
};

void setAngles(CameraMultiTargetDefinition& d, float pitch, float yaw, float roll) {
    d.pitch = pitch;
    d.yaw = yaw;
    d.roll = roll;
}

TEST_F(CameraRigTest, AnImmediateAssignmentCopiesEverythingAndAnEmptyListKeepsTheTargets) {
    engine::GameObject* kept = target({});
    rig->targets = {kept};
    CameraMultiTargetDefinition* d = definition();
    setAngles(*d, 10, 20, 30);
    d->setPadding({1, 2, 3, 4});
    d->fieldOfView = 50;
    // Zero is a real value here and is copied, whereas an empty object list means that the rig
    // keeps its targets.
    d->moveSmoothTime = 0;
    d->assignToCamera();
    EXPECT_FLOAT_EQ(rig->pitch, 10);
    EXPECT_FLOAT_EQ(rig->yaw, 20);
    EXPECT_FLOAT_EQ(rig->roll, 30);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 1);
    EXPECT_FLOAT_EQ(rig->paddingRight, 2);
    EXPECT_FLOAT_EQ(rig->paddingUp, 3);
    EXPECT_FLOAT_EQ(rig->paddingDown, 4);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 50);
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0);
    EXPECT_EQ(rig->targets, Handles{kept});

    engine::GameObject* framed = target({});
    // This fills the list with one object, so the same definition now replaces the targets it left
    // alone before.
    d->setCameraObject(framed);
    d->assignToCamera();
    EXPECT_EQ(rig->targets, Handles{framed});
}

TEST_F(CameraRigTest, ASmoothTransitionBlendsOnceAndLaterAssignmentsAreImmediate) {
    engine::GameObject* shared = target({0, 0, 10});
    rig->targets = {shared};
    CameraMultiTargetDefinition* d = definition();
    // The definition frames the object that the rig already has, so its values can be
    // interpolated.
    d->cameraGameObjects = {shared};
    d->yaw = 40;
    d->smoothTransitionDuration = 2;
    d->assignToCamera();
    EXPECT_FLOAT_EQ(rig->yaw, 0);
    // The duration is used up by the assignment itself and not at the end of the blend. That is
    // why the second assignment below jumps straight to 80.
    EXPECT_FLOAT_EQ(d->smoothTransitionDuration, 0);
    EXPECT_TRUE(d->tween.isActive());
    frames(50);  // one second
    EXPECT_GT(rig->yaw, 1);
    EXPECT_LT(rig->yaw, 39);
    // Together with the first second this makes 2.1 s, just past the 2 s of the transition.
    frames(55);
    EXPECT_FLOAT_EQ(rig->yaw, 40);

    d->yaw = 80;
    d->assignToCamera();
    EXPECT_FLOAT_EQ(rig->yaw, 80);
}

TEST_F(CameraRigTest, EndingADefinitionHalfwayEndsItsBlend) {
    struct Row {
        const char* name;
        void (*end)(CameraMultiTargetDefinition&);
    };
    // Each row ends the definition in its own way, and the rest of the test is the same for both.
    // The blend belongs to the definition, so it has to stop either way.
    for (const Row& row :
         {Row{"destroyed", [](CameraMultiTargetDefinition& d) { engine::destroy(&d.gameObject()); }},
          {"disabled", [](CameraMultiTargetDefinition& d) { d.setEnabled(false); }}}) {
        engine::GameObject* shared = target({0, 0, 10});
        rig->targets = {shared};
        // The row before leaves a yaw of 5, so the starting angle is set again.
        rig->yaw = 0;
        CameraMultiTargetDefinition* d = definition();
        d->cameraGameObjects = {shared};
        d->yaw = 40;
        d->smoothTransitionDuration = 2;
        d->assignToCamera();
        frames(50);
        row.end(*d);
        // The frame gives the deferred destruction time to take effect before the rig is changed
        // by hand.
        frames(1);
        rig->yaw = 5;
        // One second of the blend was left and two pass here. A tween still running would pull the
        // yaw away from 5 to 40.
        frames(100);
        EXPECT_FLOAT_EQ(rig->yaw, 5) << row.name;
    }
}

TEST_F(CameraRigTest, ABlendWhoseRigIsDestroyedWritesNothingMore) {
    engine::GameObject* shared = target({0, 0, 10});
    rig->targets = {shared};
    CameraMultiTargetDefinition* d = definition();
    d->cameraGameObjects = {shared};
    d->yaw = 40;
    d->smoothTransitionDuration = 2;
    d->assignToCamera();
    frames(50);
    // The definition lives on with its tween half done, so the tween itself has to notice that its
    // rig is gone. The log shows whether it wrote to it regardless.
    engine::destroy(cameraObject);
    frames(100);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Exception, ""));
    EXPECT_EQ(CameraMultiTarget::Instance(), nullptr);
}

TEST_F(CameraRigTest, BlendingTwoDefinitionsInterpolatesOrFades) {
    engine::GameObject* a = target({0, 0, 10});
    engine::GameObject* b = target({5, 0, 10});
    CameraMultiTargetDefinition* from = definition();
    CameraMultiTargetDefinition* to = definition();
    setAngles(*from, 0, 0, 0);
    setAngles(*to, 40, 80, 120);
    from->setPadding({0, 0, 0, 0});
    to->setPadding({4, 8, 12, 16});
    from->moveSmoothTime = 0.2f;
    to->moveSmoothTime = 0.6f;
    to->fieldOfView = 100;  // from's 0 counts as the rig's 60

    from->cameraGameObjects = {a};
    to->cameraGameObjects = {a};
    // Both frame the same object, so each value moves a quarter of the way: yaw 80 gives 20, the
    // smooth time goes from 0.2 to 0.3 and the field of view from 60 to 70.
    CameraUtils::blendCamera(0.25f, from, to);
    EXPECT_FLOAT_EQ(rig->pitch, 10);
    EXPECT_FLOAT_EQ(rig->yaw, 20);
    EXPECT_FLOAT_EQ(rig->roll, 30);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 1);
    EXPECT_FLOAT_EQ(rig->paddingRight, 2);
    EXPECT_FLOAT_EQ(rig->paddingUp, 3);
    EXPECT_FLOAT_EQ(rig->paddingDown, 4);
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0.3f);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 70);
    EXPECT_FALSE(rig->fadeTo);
    EXPECT_EQ(rig->targets, Handles{a});

    // With different objects there is nothing to interpolate. The rig takes the first definition
    // whole, hence a yaw of 0, and keeps the second with the time 0.25 to fade towards.
    to->cameraGameObjects = {b};
    CameraUtils::blendCamera(0.25f, from, to);
    EXPECT_FLOAT_EQ(rig->yaw, 0);
    EXPECT_EQ(rig->targets, Handles{a});
    EXPECT_EQ(rig->fadeTo.get(), to);
    EXPECT_FLOAT_EQ(rig->fadeTime, 0.25f);

    // At the end the second definition is assigned like any other and the fade is cleared, so the
    // rig does not hold on to it.
    CameraUtils::blendCamera(1, from, to);
    EXPECT_FLOAT_EQ(rig->yaw, 80);
    EXPECT_EQ(rig->targets, Handles{b});
    EXPECT_FALSE(rig->fadeTo);
}

TEST_F(CameraRigTest, TheFourArgumentBlendWritesOnlyAnglesPaddingsAndSmoothTime) {
    CameraMultiTargetDefinition* from = definition();
    CameraMultiTargetDefinition* to = definition();
    CameraMultiTargetDefinition* current = definition();
    to->yaw = 100;
    to->paddingDown = 10;
    to->fieldOfView = 90;
    to->cameraGameObjects = {target({})};
    // This blend writes to a third definition instead of the rig. The 33 and the empty list show
    // that the field of view and the objects are not touched, though the target definition has
    // both.
    current->fieldOfView = 33;
    CameraUtils::blendCamera(2.0f, *from, *to, *current);  // clamped to 1
    EXPECT_FLOAT_EQ(current->yaw, 100);
    EXPECT_FLOAT_EQ(current->paddingDown, 10);
    EXPECT_FLOAT_EQ(current->fieldOfView, 33);
    EXPECT_TRUE(current->cameraGameObjects.empty());
}

TEST_F(CameraRigTest, AtStartedPlaceholdersGiveWayToTheirInstancesUntilOneHasNone) {
    engine::GameObject* levelObject = engine::GameObject::create("Level");
    levelObject->addComponent<Level>();
    CameraMultiTargetDefinition* d = definition(&levelObject->transform());
    d->assignOnStart = true;
    auto placeholder = [&](engine::GameObject* instance) {
        engine::GameObject* o = target({}, "Placeholder", &levelObject->transform());
        o->addComponent<LevelLoadingPlaceholder>()->instance = instance;
        return o;
    };
    engine::GameObject* made = target({1, 0, 0}, "Made");
    engine::GameObject* waiting = placeholder(nullptr);
    // One placeholder has its instance and the other does not, which is the mixed case the first
    // call has to handle.
    d->cameraGameObjects = {placeholder(made), waiting};
    engine::GameObject* before = target({});
    rig->targets = {before};

    LevelLoadingContext context;
    // The state change is delivered by hand, so the test decides when the level counts as started.
    d->handleLevelLifecycleStateChange(context, LevelLifecycleState::Started);
    // The finished placeholder is replaced in the list even though the other one still waits. The
    // rig gets nothing until the whole list is resolved, so it never frames a placeholder.
    EXPECT_EQ(d->cameraGameObjects, (Handles{made, waiting}));
    EXPECT_EQ(rig->targets, Handles{before});

    // Once every placeholder has its instance, the animated object inside an instance is framed.
    engine::GameObject* second = target({2, 0, 0}, "Second");
    engine::GameObject* animated = target({}, "Animated", &second->transform());
    animated->addComponent<engine::Animator>();
    waiting->getComponent<LevelLoadingPlaceholder>()->instance = second;
    d->handleLevelLifecycleStateChange(context, LevelLifecycleState::Started);
    // The first instance has no animator and is framed itself; the second gives way to its
    // animated child.
    EXPECT_EQ(d->cameraGameObjects, (Handles{made, animated}));
    EXPECT_EQ(rig->targets, (Handles{made, animated}));
}

TEST_F(CameraRigTest, AssigningPlaceholdersWaitsForTheNearestPlaceholderLevel) {
    // The type has to be registered before it can be found by its name.
    engine::TypeRegistry::add<PlaceholderLevel>();
    struct Row {
        const char* name;
        bool derived;
    };
    for (const Row& row : {Row{"the level type", false}, {"a type derived from it", true}}) {
        engine::GameObject* outer = engine::GameObject::create("Outer");
        engine::GameObject* inner = engine::GameObject::create("Inner", &outer->transform());
        // The cast gives both branches of the conditional the common type Level*.
        Level* puzzle = row.derived ? static_cast<Level*>(outer->addComponent<DerivedPlaceholderLevel>())
                                    : outer->addComponent<PlaceholderLevel>();
        inner->addComponent<Level>();  // a plain level nearer to the definition does not count
        CameraMultiTargetDefinition* d = definition(&inner->transform());
        d->assignOnStart = true;
        engine::GameObject* made = target({3, 0, 0}, "Made");
        engine::GameObject* stand = target({}, "Placeholder", &inner->transform());
        stand->addComponent<LevelLoadingPlaceholder>()->instance = made;
        d->cameraGameObjects = {stand};
        frames(1);
        // The count is taken after a frame has run and compared as a difference, so listeners the
        // level already has do not matter.
        const size_t before = puzzle->loadListeners.size();
        // Instead of assigning, the definition adds itself to the listeners of the outer level,
        // past the plain one in between. The assignment follows when that level starts.
        d->assignToCamera();
        ASSERT_EQ(puzzle->loadListeners.size(), before + 1) << row.name;
        EXPECT_EQ(puzzle->loadListeners.back().get(), d) << row.name;
        EXPECT_NE(rig->targets, Handles{made}) << row.name;
        frames(8);  // the level loads and reaches Started
        EXPECT_EQ(rig->targets, Handles{made}) << row.name;
        // The whole hierarchy goes at once, so the next row meets no level or definition of this
        // one.
        engine::destroyImmediate(outer);
    }
}

TEST_F(CameraRigTest, ConfigureBySpherePutsPointsOnACircle) {
    CameraMultiTargetDefinition* d = definition();
    engine::GameObject* sphere = engine::GameObject::createInactive("Sphere");
    sphere->transform().setPosition({10, 1, 0});
    // The uneven scale matters: the points lie at a distance of 1 along both x and z, although the
    // points are children of an object scaled by 2 in x and 1 in z.
    sphere->transform().setLocalScale({2, 1, 1});
    auto* configure = sphere->addComponent<ConfigureCameraTargetsBySphere>();
    configure->definition = d;
    configure->count = 4;
    sphere->setActive(true);

    // Four points are a quarter turn apart, beginning at +x and going on towards +z, all at the
    // height of the sphere's centre.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    ASSERT_EQ(d->cameraGameObjects.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const engine::GameObject* point = d->cameraGameObjects[size_t(i)].get();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->name(), "CameraObject");
        EXPECT_EQ(point->transform().parent(), &sphere->transform());
        const Vector3 offset = point->transform().position() - Vector3{10, 1, 0};
        EXPECT_NEAR(offset.x, directions[i].x, 1e-5f) << i;
        EXPECT_NEAR(offset.y, directions[i].y, 1e-5f) << i;
        EXPECT_NEAR(offset.z, directions[i].z, 1e-5f) << i;
    }
    // The component sets the paddings of the definition along with its points.
    EXPECT_TRUE((d->getPadding() == Padding{0.5f, 0.5f, 4, 3}));
}

TEST_F(CameraRigTest, PaddingsAreAssignedOnlyWhereNonZero) {
    CameraMultiTargetDefinition* d = definition();
    d->setPadding({1, 1, 1, 1});
    rig->paddingLeft = rig->paddingRight = rig->paddingUp = rig->paddingDown = 7;
    // A zero means "leave as it is", while a negative padding counts as a value. So {1, 1, 1, 1}
    // becomes {1, 2, 1, -1}, and with false the rig keeps its 7s.
    d->assignPaddingIfNonZero({0, 2, 0, -1}, false);
    EXPECT_TRUE((d->getPadding() == Padding{1, 2, 1, -1}));
    EXPECT_FLOAT_EQ(rig->paddingRight, 7);
    // With true the same non-zero sides go to the rig as well; left and up stay 7 there instead of
    // taking the definition's 1.
    d->assignPaddingIfNonZero({0, 3, 0, -2}, true);
    EXPECT_TRUE((d->getPadding() == Padding{1, 3, 1, -2}));
    EXPECT_FLOAT_EQ(rig->paddingLeft, 7);
    EXPECT_FLOAT_EQ(rig->paddingRight, 3);
    EXPECT_FLOAT_EQ(rig->paddingUp, 7);
    EXPECT_FLOAT_EQ(rig->paddingDown, -2);
    // Adding works on each side, also the negative one: {1, 3, 1, -2} becomes {2, 4, 2, -1}.
    d->addPadding({1, 1, 1, 1});
    EXPECT_TRUE((d->getPadding() == Padding{2, 4, 2, -1}));
}

TEST_F(CameraRigTest, SwappingWithClonesFramesFixedPointsOnce) {
    CameraMultiTargetDefinition* d = definition();
    engine::GameObject* moving = target({4, 5, 6});
    d->cameraGameObjects = {moving};
    d->swapWithClones = true;
    d->assignToCamera();
    ASSERT_EQ(rig->targets.size(), 1u);
    const engine::GameObject* point = rig->targets[0].get();
    ASSERT_TRUE(point);
    EXPECT_NE(point, moving);
    EXPECT_EQ(point->name(), "CameraObject");
    EXPECT_EQ(point->transform().position(), Vector3(4, 5, 6));
    d->assignToCamera();
    // The second assignment uses the same point again; making a new one each time would pile up
    // objects.
    EXPECT_EQ(rig->targets[0].get(), point);
}

TEST_F(CameraRigTest, ChildMarkersAndTheRigsStateCanBeSaved) {
    CameraMultiTargetDefinition* d = definition();
    engine::GameObject* marked = target({}, "Marked", &d->transform());
    marked->addComponent<CameraObject>();
    // An unmarked child next to the marked one shows that being a child is not enough to be found.
    target({}, "Unmarked", &d->transform());
    d->findChildCameraObjects();
    EXPECT_EQ(d->cameraGameObjects, Handles{marked});

    engine::GameObject* framed = target({});
    rig->targets = {framed};
    rig->pitch = 12;
    rig->paddingUp = 3;
    rig->fieldOfView = 70;
    // With false the angles, paddings and field of view are taken from the rig, but the list found
    // above stays. The objects are then saved by a separate call.
    d->saveCurrentCameraState(false);
    EXPECT_FLOAT_EQ(d->pitch, 12);
    EXPECT_FLOAT_EQ(d->paddingUp, 3);
    EXPECT_FLOAT_EQ(d->fieldOfView, 70);
    EXPECT_EQ(d->cameraGameObjects, Handles{marked});
    d->saveCameraGameObjects();
    EXPECT_EQ(d->cameraGameObjects, Handles{framed});
}

TEST_F(CameraRigTest, TheCameraNormalIsForwardTurnedByTheAngles) {
    CameraMultiTargetDefinition* d = definition();
    struct Row {
        float pitch, yaw;
        Vector3 normal;
    };
    // Forward is +z. A yaw of 90 turns it to +x, and a pitch of 90 turns it straight down, which
    // fixes the sign of both angles.
    for (const Row& row : {Row{0, 0, {0, 0, 1}}, {0, 90, {1, 0, 0}}, {90, 0, {0, -1, 0}}}) {
        d->pitch = row.pitch;
        d->yaw = row.yaw;
        const Vector3 n = d->getCameraNormal();
        // The components are compared with a tolerance because the sine and cosine of a right
        // angle are not exact in floats.
        EXPECT_NEAR(n.x, row.normal.x, 1e-5f) << row.pitch << " " << row.yaw;
        EXPECT_NEAR(n.y, row.normal.y, 1e-5f) << row.pitch << " " << row.yaw;
        EXPECT_NEAR(n.z, row.normal.z, 1e-5f) << row.pitch << " " << row.yaw;
    }
}

}  // namespace
