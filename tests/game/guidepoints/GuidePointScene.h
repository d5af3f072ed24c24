// A character-puzzle level for the guide-point tests: an IKLevel with an input hub and a touch plane
// through the origin, seen by a main camera 600 units behind it on a 1080 x 1920 screen, a HUD that makes
// a sprite (a 60 x 60 image on a screen canvas) for each guide point, and the feature flags with vibration
// on. Guide points are added under the plane before the level starts.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/input/screen.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/GuidePointSpriteHost.h"
#include "game/guidepoints/IKLevel.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/services/VibrationManager.h"
#include "game/util/TransformUtils.h"
#include "tests/support/service_stand_ins.h"

namespace gametest {

// Clones nothing: builds each sprite under its canvas with the fields set before the sprite wakes.
class TestSpriteHud : public engine::Behaviour, public GuidePointSpriteHost {
    PP_TYPE_INLINE(TestSpriteHud, engine::Behaviour)
  public:
    engine::Transform* canvas = nullptr;
    int destroyed = 0;

    GuidePointSprite* createGuidePointSprite(GuidePoint* guidePoint) override {
        engine::GameObject* object = engine::GameObject::createInactive("Sprite", canvas);
        engine::RectTransform::of(*object).setSizeDelta({60, 60});
        object->addComponent<engine::Image>();
        engine::GameObject* core = engine::GameObject::create("Core", &object->transform());
        engine::RectTransform::of(*core).setSizeDelta({20, 20});
        core->addComponent<engine::Image>();
        auto* sprite = object->addComponent<GuidePointSprite>();
        sprite->guidePoint = guidePoint;
        sprite->followedTransform = guidePoint->controlPoint;
        object->setActive(true);
        return sprite;
    }
    void destroyGuidePointSprite(GuidePoint* guidePoint) override {
        std::vector<GuidePointSprite*> sprites;
        TransformUtils::findAll<GuidePointSprite>(canvas, sprites, 3, true);
        for (GuidePointSprite* sprite : sprites)
            if (sprite->guidePoint.get() == guidePoint) {
                ++destroyed;
                engine::destroy(&sprite->gameObject());
            }
    }
};

class GuidePointScene : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.f / 60.f;
    // Frames from activation until the level has started and its guide points are initialized.
    static constexpr int kStartFrames = 10;

    GuidePointScene() { testsupport::resetServiceStandIns(); }
    ~GuidePointScene() override {
        engine::Screen::reset();
        VibrationManager::reset();
        testsupport::resetServiceStandIns();
    }

    void SetUp() override {
        engine::Screen::setSize(1080, 1920);
        engine::GameObject* flagsObject = engine::GameObject::create("Flags");
        flags = flagsObject->addComponent<FeatureFlags>();
        flags->vibration.setEnabled(true);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -600});
        engine::GameObject* hudObject = engine::GameObject::create("Hud");
        hud = hudObject->addComponent<TestSpriteHud>();
        engine::GameObject* canvasObject = engine::GameObject::create("Canvas", &hudObject->transform());
        canvasObject->addComponent<engine::Canvas>();
        hud->canvas = &canvasObject->transform();
        root = engine::GameObject::createInactive("Level");
        level = root->addComponent<IKLevel>();
        hub = engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
        plane = addPlane();
    }

    TouchPlane* addPlane() {
        return engine::GameObject::create("Plane", &root->transform())->addComponent<TouchPlane>();
    }
    // A guide point under `on` (the default plane when none) with its control point at `position`.
    template <class T = GuidePoint>
    T* addGuidePoint(engine::Vector3 position, TouchPlane* on = nullptr) {
        engine::GameObject* object =
            engine::GameObject::create("Guide Point", &(on ? on : plane)->transform());
        object->transform().setPosition(position);
        // Set here: a guide point makes its own only when it wakes, with the level.
        engine::GameObject* point = engine::GameObject::create("Control Point", &object->transform());
        point->transform().setPosition(position);
        T* guidePoint = object->addComponent<T>();
        guidePoint->controlPoint = &point->transform();
        return guidePoint;
    }
    void startLevel() {
        root->setActive(true);
        frames(kStartFrames);
    }
    void frames(int n) { engine.runFrames(n, kDt); }
    void touch(engine::Vector2 at, engine::TouchPhase phase) { hub->handleTouch(0, at, phase); }

    // The point of the plane z = 0 seen at a screen position.
    engine::Vector3 worldAt(engine::Vector2 screen) const {
        const engine::Ray ray = camera->screenPointToRay(screen);
        return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
    }
    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    static GuidePointSprite* spriteOf(GuidePoint* point) { return point->guidePointSprite.get(); }
    static int impactCount() {
        int count = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Preset &&
                call.preset == engine::HapticPreset::LightImpact)
                ++count;
        return count;
    }

    engine::LogCapture log;
    engine::Engine engine;
    FeatureFlags* flags = nullptr;
    engine::Camera* camera = nullptr;
    TestSpriteHud* hud = nullptr;
    engine::GameObject* root = nullptr;
    IKLevel* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    TouchPlane* plane = nullptr;
};

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace gametest
