// The small components that assign, change and blend definitions from level content.
#include "game/services/camera/AssignCameraTargetDefinition.h"

#include <gtest/gtest.h>

#include "game/services/camera/FadeCameraMultiTarget.h"
#include "game/services/camera/OverrideCameraMultiTargetDefinition.h"
#include "game/services/camera/RemoveGameObjectFromCameraDefinition.h"
#include "game/services/camera/SetOrientCameraImmediately.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;
using Handles = std::vector<engine::Handle<engine::GameObject>>;

TEST_F(CameraRigTest, EnablingTheAssignerAssignsItsOwnObjectsDefinition) {
    CameraMultiTargetDefinition* d = definition();
    d->yaw = 33;
    // The object is already active, so the component is enabled within addComponent. No frame runs
    // before the check, so the assignment has to happen during that call.
    d->gameObject().addComponent<AssignCameraTargetDefinition>();
    EXPECT_FLOAT_EQ(rig->yaw, 33);
}

TEST_F(CameraRigTest, TheOverrideCopiesSettingsButNotObjectsOrFieldOfView) {
    CameraMultiTargetDefinition* from = definition();
    CameraMultiTargetDefinition* to = definition();
    from->pitch = 5;
    from->paddingDown = 2;
    from->moveSmoothTime = 0.4f;
    from->smoothTransitionDuration = 1;
    from->fieldOfView = 80;
    from->cameraGameObjects = {target({})};
    // The holder starts inactive so that from and to are set before the component is enabled;
    // activation then does the copy at once.
    engine::GameObject* holder = engine::GameObject::createInactive("Override");
    auto* over = holder->addComponent<OverrideCameraMultiTargetDefinition>();
    over->from = from;
    over->to = to;
    holder->setActive(true);
    EXPECT_FLOAT_EQ(to->pitch, 5);
    EXPECT_FLOAT_EQ(to->paddingDown, 2);
    EXPECT_FLOAT_EQ(to->moveSmoothTime, 0.4f);
    EXPECT_FLOAT_EQ(to->smoothTransitionDuration, 1);
    EXPECT_FLOAT_EQ(to->fieldOfView, 0);
    EXPECT_TRUE(to->cameraGameObjects.empty());
    // The copy runs from one definition to the other. The rig keeps its pitch of 0 until something
    // assigns the changed definition.
    EXPECT_FLOAT_EQ(rig->pitch, 0);

    engine::GameObject* setter = engine::GameObject::createInactive("Orient");
    auto* orient = setter->addComponent<SetOrientCameraImmediately>();
    orient->definition = to;
    orient->orientCameraImmediatelyWhenAssigned = true;
    setter->setActive(true);
    EXPECT_TRUE(to->orientCameraImmediatelyWhenAssigned);
}

TEST_F(CameraRigTest, RemovingAnObjectWaitsItsDelayThenAssignsAgain) {
    CameraMultiTargetDefinition* d = definition();
    engine::GameObject* a = target({});
    engine::GameObject* b = target({});
    // The object is listed twice on purpose: a removal takes out the first entry and leaves the
    // second, so {a, b, a} becomes {b, a}.
    d->cameraGameObjects = {a, b, a};
    engine::GameObject* holder = engine::GameObject::createInactive("Remove");
    auto* remove = holder->addComponent<RemoveGameObjectFromCameraDefinition>();
    remove->definition = d;
    remove->objectToRemove = a;
    remove->assignToCameraOnRemoval = true;
    remove->delay = 0.1f;
    holder->setActive(true);
    // A frame lasts 0.02 s, so three frames are 0.06 s of the 0.1 s delay and the list is still
    // whole. Four more make 0.14 s, past its end.
    frames(3);
    EXPECT_EQ(d->cameraGameObjects.size(), 3u);
    frames(4);
    EXPECT_EQ(d->cameraGameObjects, (Handles{b, a}));
    EXPECT_EQ(rig->targets, (Handles{b, a}));
}

TEST_F(CameraRigTest, TheFadeComponentBlendsIntoItsOwnDefinitionWhileEnabled) {
    CameraMultiTargetDefinition* from = definition();
    CameraMultiTargetDefinition* to = definition();
    to->roll = 20;
    to->paddingLeft = 4;
    engine::GameObject* kept = target({});
    rig->targets = {kept};
    rig->fieldOfView = 45;
    auto* fade = engine::GameObject::create("Fade")->addComponent<FadeCameraMultiTarget>();
    fade->from = from;
    fade->to = to;
    frames(1);
    // Halfway, roll goes from 0 to 10 of 20 and the left padding from 0 to 2 of 4. Both
    // definitions have a field of view of 0, which replaces the rig's 45, while their empty object
    // lists leave its target alone.
    fade->setTime(0.5f);
    EXPECT_FLOAT_EQ(rig->roll, 10);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 2);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 0);
    EXPECT_EQ(rig->targets, Handles{kept});
    fade->setEnabled(false);
    // A disabled component ignores the new time; otherwise roll would reach 20.
    fade->setTime(1);
    EXPECT_FLOAT_EQ(rig->roll, 10);
}

}  // namespace
