/*
 * Checks development helpers that measure objects on screen, count mesh vertices, copy watched
 * values and pose an animated character from a slider. The screen tests project cubes through a
 * fixed orthographic camera, so expected rectangles can be worked out by hand at 25 pixels a unit.
 * The vertex counter is read through the log, and the watchers through the fields they overwrite
 * during a frame. The animation tests fill a clip list from a controller first, because the slider
 * picks its clip by index in that list.
 */
#include "game/util/DevelopmentTools.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

// An orthographic main camera 20 units behind the origin showing 20 units on a 500 x 500 screen: 25 pixels
// a unit, the origin at pixel (250, 250).
class ScreenSpaceSizeTestTest : public ::testing::Test {
  protected:
    // The orthographic size is half the visible height, so 10 gives 20 units over 500 pixels, or
    // 25 pixels a unit. The square screen makes the width the same.
    ScreenSpaceSizeTestTest() {
        engine::Screen::setSize(500, 500);
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0.0f, 0.0f, -20.0f});
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
    }
    // The mesh filter supplies the box for the mesh variant and the renderer the box for the other
    // one, so a cube suits both functions.
    engine::GameObject* cube(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::create(name, parent);
        go->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::cube());
        go->addComponent<engine::MeshRenderer>();
        return go;
    }
    // Compares with a tolerance, since projected corners carry rounding error.
    static void expectRect(const engine::Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 1e-3f);
        EXPECT_NEAR(r.y, y, 1e-3f);
        EXPECT_NEAR(r.width, w, 1e-3f);
        EXPECT_NEAR(r.height, h, 1e-3f);
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
};

// The rectangle starts 1 x 1 at the first corner (the box's bottom, lowest on screen) and its top edge moves
// up from there, so a box 25 pixels high gives a rectangle 26 pixels high.
TEST_F(ScreenSpaceSizeTestTest, TheRectangleHoldsTheProjectedBoxAndIsAtLeastOnePixel) {
    engine::GameObject* unit = cube("Unit");
    // The unit cube reaches 0.5 units, or 12.5 pixels, from the centre, so the left and top edges
    // are at 250 - 12.5 = 237.5. Screen y grows downwards here.
    expectRect(ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds(unit, camera), 237.5f, 237.5f, 25,
               26);
    expectRect(ScreenSpaceSizeTest::GetScreenSpaceRectFromMeshBounds(unit, camera), 237.5f, 237.5f, 25, 26);

    // Moved up by 4 units: 100 pixels nearer the top of the screen.
    unit->transform().setPosition({0.0f, 4.0f, 0.0f});
    expectRect(ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds(unit, camera), 237.5f, 137.5f, 25,
               26);

    // At a scale of 1e-4 the cube covers 0.0025 pixels, so the one-pixel starting rectangle
    // decides the size.
    engine::GameObject* speck = cube("Speck");
    speck->transform().setLocalScale({1e-4f, 1e-4f, 1e-4f});
    engine::Rect r = ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds(speck, camera);
    EXPECT_NEAR(r.width, 1, 0.01f);
    EXPECT_NEAR(r.height, 1, 0.01f);
}

// Both functions have the same signature, so one loop runs them through the same gaps: no object,
// no camera, and an object with neither renderer nor mesh. Callers get a zero rectangle instead of
// a crash, not the one-pixel minimum.
TEST_F(ScreenSpaceSizeTestTest, MissingObjectsCamerasRenderersAndMeshesGiveTheEmptyRectangle) {
    engine::GameObject* bare = engine::GameObject::create("Bare");
    engine::GameObject* unit = cube("Unit");
    for (auto rectOf : {&ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds,
                        &ScreenSpaceSizeTest::GetScreenSpaceRectFromMeshBounds}) {
        expectRect(rectOf(nullptr, camera), 0, 0, 0, 0);
        expectRect(rectOf(unit, nullptr), 0, 0, 0, 0);
        expectRect(rectOf(bare, camera), 0, 0, 0, 0);
    }
}

TEST_F(ScreenSpaceSizeTestTest, TheOverlayBoxBlendsTheTwoRectanglesCornerByCorner) {
    // A child twice the size, 4 units to the right: the renderer box covers both cubes, the mesh box only the
    // meshes' local boxes around the parent's origin.
    engine::GameObject* parent = cube("Parent");
    engine::GameObject* child = cube("Child", &parent->transform());
    child->transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    child->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    auto* tool = engine::GameObject::create("Tool")->addComponent<ScreenSpaceSizeTest>();
    tool->target = parent;

    engine::Rect a = ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds(parent, camera);
    engine::Rect b = ScreenSpaceSizeTest::GetScreenSpaceRectFromMeshBounds(parent, camera);
    // The child spans x 3 to 5 and y -1 to 1, so the joint box runs from x -0.5 to 5 and y -1 to
    // 1. That is 5.5 x 25 = 137.5 pixels wide and 2 x 25 + 1 = 51 high, with its top at 250 - 25 =
    // 225.
    expectRect(a, 237.5f, 225, 137.5f, 51);
    expectRect(b, 237.5f, 237.5f, 25, 26);
    struct Case {
        float blend;
        engine::Rect expected;
    };
    // The blend is clamped to 0..1, so 2 gives b and -1 gives a. At 0.5 the corners are averaged:
    // top (225 + 237.5) / 2 = 231.25, right (375 + 262.5) / 2 = 318.75, bottom (276 + 263.5) / 2 =
    // 269.75.
    for (const Case& c : {Case{0, a}, Case{1, b}, Case{2, b}, Case{-1, a},
                          Case{0.5f, engine::Rect::minMax(237.5f, 231.25f, 318.75f, 269.75f)}}) {
        // Adds the blend value to a failure message, as the cases share the same expectations.
        SCOPED_TRACE(c.blend);
        tool->RendererOrMeshBounds = c.blend;
        expectRect(tool->overlayRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
    engine.runFrames(1);  // the overlay drawer runs with the frame
}

// The total of 32 is the root's own cube with 24 vertices plus the child's 8. Counting the
// inactive cube as well would give 56, and the filter without a mesh must add nothing rather than
// crash.
TEST(MeshCounterTest, LogsTheVertexCountOfTheActiveMeshesBelowIt) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    auto* counter = root->addComponent<MeshCounter>();
    root->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::cube());
    auto eight = std::make_shared<engine::Mesh>();
    // Eight vertices without triangles are enough, because vertices are what is counted.
    eight->setVertices(std::vector<engine::Vector3>(8));
    engine::GameObject* child = engine::GameObject::create("Child", &root->transform());
    child->addComponent<engine::MeshFilter>()->setSharedMesh(eight);
    engine::GameObject* hidden = engine::GameObject::create("Hidden", &root->transform());
    hidden->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::cube());
    hidden->setActive(false);
    root->addComponent<engine::MeshFilter>();  // no mesh

    counter->generate();
    EXPECT_TRUE(log.contains("Total vertex count: 32"));
}

// The bone is at (3, 4, 0) from its parent, so the distance is the square root of 9 + 16, which is
// 5.
TEST(WatchersTest, CopyTheirWatchedValueEveryFrame) {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* bone = engine::GameObject::create("Bone", &parent->transform());
    bone->transform().setLocalPosition({3.0f, 4.0f, 0.0f});
    auto* measurement = bone->addComponent<RagdollBoneDistanceMeasurement>();
    auto* watcher = bone->addComponent<IsRendererVisible>();
    // Starts at the opposite of the expected value, so the check passes only if the frame really
    // overwrites it.
    watcher->isVisible = true;
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(measurement->distance, 5);
    EXPECT_FALSE(watcher->isVisible);  // no renderer
}

// "Idle" (1 s) and "Wave" (0.5 s) both move the "Hips" child from x 0 to x 1 over their length.
class AnimPlayerTest : public ::testing::Test {
  protected:
    // The player and the animator are given the same controller: the player lists its clips and
    // the animator plays them.
    AnimPlayerTest() {
        wave = clip("Wave", 0.5f);
        idle = clip("Idle", 1);
        controller.addLayer();
        controller.addState(idle);
        controller.addState(wave);
        character = engine::GameObject::create("Character");
        hips = engine::GameObject::create("Hips", &character->transform());
        animator = character->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&controller);
        player = character->addComponent<AnimPlayer>();
        player->controller = &controller;
        player->animator = animator;
    }
    // Builds a clip whose curve rises from 0 at time 0 to 1 at its full length, so the x of the
    // hips equals the normalised time whatever the length. The fixture keeps ownership, and the
    // returned pointer stays valid when the vector grows because the clip itself does not move.
    engine::AnimationClip* clip(const char* name, float length) {
        auto c = std::make_unique<engine::AnimationClip>(name);
        c->setCurve("Hips", "localPosition.x", engine::AnimationCurve::linear(0, 0, length, 1));
        c->setLength(length);
        clips.push_back(std::move(c));
        return clips.back().get();
    }

    // The clips and the controller are declared before the engine so that they outlive the
    // animator and player, which refer to them.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::Engine engine;
    engine::GameObject* character = nullptr;
    engine::GameObject* hips = nullptr;
    engine::Animator* animator = nullptr;
    AnimPlayer* player = nullptr;
    engine::AnimationClip* wave = nullptr;
    engine::AnimationClip* idle = nullptr;
};

// onValidate fills the list only when it is empty. Assigning another controller therefore changes
// nothing until the clips are cleared, after which the names are rebuilt as well, not appended to.
TEST_F(AnimPlayerTest, TheClipListIsSortedByNameAndKeptOnceFilled) {
    player->onValidate();
    EXPECT_EQ(player->clipsNames, (std::vector<std::string>{"Idle", "Wave"}));
    // Stops the test here if the size is wrong, since the next line indexes the list.
    ASSERT_EQ(player->clips.size(), 2u);
    EXPECT_EQ(player->clips[0].get(), idle);

    engine::AnimatorController other;
    other.addLayer();
    other.addState(wave);
    player->controller = &other;
    player->onValidate();
    EXPECT_EQ(player->clips.size(), 2u);
    player->clips.clear();
    player->onValidate();
    EXPECT_EQ(player->clipsNames, (std::vector<std::string>{"Wave"}));
}

// The slider value is a normalised time: 0.5 of Wave is 0.25 s, where the hips are at x 0.5.
// Setting the animator speed to 0 is what holds the pose over the three frames.
TEST_F(AnimPlayerTest, TheSliderPosesTheSelectedClipAndHoldsIt) {
    player->onValidate();
    player->selectedClipIndex = 1;  // Wave
    player->handleDebugSliderChanged(player->preview, 0.5f);
    EXPECT_EQ(animator->speed, 0);
    engine.runFrames(3);
    EXPECT_NEAR(hips->transform().localPosition().x, 0.5f, 1e-4f);
    engine::AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.isName("Wave"));
    EXPECT_NEAR(state.normalizedTime, 0.5f, 1e-4f);

    // Two clips are listed, so index 7 selects none. Had the call been honoured, the hips would
    // have moved to x 0.2.
    player->selectedClipIndex = 7;  // out of range: nothing happens
    player->setTime(0.2f);
    engine.runFrames(1);
    EXPECT_NEAR(hips->transform().localPosition().x, 0.5f, 1e-4f);
}

}  // namespace
