/*
 * Builds the test level, its car and its explosion from code, each through a factory function that
 * fills an empty root object. registerTrafficTestLevel() binds the three functions to their
 * resource paths. The level names the other two only by path in its registry object, from which
 * the spawn points take the car and crashing cars take the explosion. A delayed trigger then
 * finishes the level, independent of what the cars do.
 */
#include "game/grid/traffic/TrafficTestLevel.h"

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/grid/traffic/CarSpawnPoint.h"
#include "game/grid/traffic/CarTilt.h"
#include "game/grid/traffic/TrafficCar.h"
#include "game/grid/traffic/TrafficLevel.h"
#include "game/grid/traffic/TrafficPrefRefs.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/DelayedDisableGameObject.h"
#include "game/util/DelayedEnable.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TriggerEvent.h"

namespace Traffic {

namespace {

// Makes a visible primitive without a collider. The mesh is shared between shapes of one type, but
// each call creates its own material, so a colour set here affects this object alone.
engine::GameObject* shape(engine::Transform* parent, const char* name, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(scale);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::shared(type));
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    return object;
}

void buildCar(engine::GameObject& root) {
    // The ground plate has no collider, so gravity would pull the cars down through it.
    root.addComponent<engine::Rigidbody>()->setUseGravity(false);
    root.addComponent<engine::BoxCollider>()->setSize({0.8f, 0.6f, 1.4f});
    root.addComponent<Car>()->speed = 3.0f;
    // The body leans as the car moves.
    auto* tilt = root.addComponent<CarTilt>();
    // Z leans with motion along the car's right axis: driving straight ahead gives a target of 0,
    // and only sideways movement tilts the body.
    tilt->axis = Axis::Z;
    engine::GameObject* body = shape(&root.transform(), "Body", engine::PrimitiveType::Cube, {0, 0.3f, 0},
                                     {0.8f, 0.5f, 1.4f}, {0.95f, 0.55f, 0.2f, 1});
    tilt->carBody = &body->transform();
}

void buildExplosion(engine::GameObject& root) {
    // A flash that goes out after a moment.
    engine::GameObject* flash = shape(&root.transform(), "Flash", engine::PrimitiveType::Sphere, {0, 0, 0},
                                      {1.2f, 1.2f, 1.2f}, {1.0f, 0.85f, 0.3f, 1});
    // The timer sits on the root and targets the child, so it is not part of what it switches off.
    auto* fade = root.addComponent<DelayedDisableGameObject>();
    fade->delay = 0.6f;
    fade->gameObject = flash;
}

// Everything hangs below the root that carries the TrafficLevel, because a spawned car looks for
// its level upwards through its parents, by way of its spawn point.
void buildLevel(engine::GameObject& root) {
    auto* level = root.addComponent<TrafficLevel>();
    engine::Transform* parent = &root.transform();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(parent, "Input");
    auto* light = PrefabUtils::newGameObjectWithComponent<engine::Light>(parent, "Light");
    light->transform().setLocalRotation({0.4226183f, 0.2f, 0, 0.8845f});
    light->lightType = engine::LightType::Directional;
    auto* refs = PrefabUtils::newGameObjectWithComponent<TrafficPrefRefs>(parent, "Refs");
    // These paths must be the ones registered in registerTrafficTestLevel(), or the spawn points
    // get no template and log an error.
    refs->car = engine::AssetRef<engine::GameObject>(std::string(kCarPath));
    refs->carExplisionEffect = engine::AssetRef<engine::GameObject>(std::string(kExplosionPath));
    shape(parent, "Ground", engine::PrimitiveType::Plane, {0, -0.05f, 0}, {1.2f, 1, 1.2f},
          {0.45f, 0.47f, 0.5f, 1});

    auto* camera = PrefabUtils::newGameObjectWithComponent<CameraMultiTargetDefinition>(parent, "Camera");
    camera->pitch = 60.0f;
    camera->assignOnStart = true;
    camera->orientCameraImmediatelyWhenAssigned = true;
    // The four frames mark a 10 by 10 square around the centre for the camera to frame. They are
    // set in world space, so the camera object's own placement does not shift them. The spawn
    // points, 9 units out, lie outside the square.
    for (const engine::Vector3 corner : {engine::Vector3{-5, 0, -5}, engine::Vector3{5, 0, -5},
                                         engine::Vector3{-5, 0, 5}, engine::Vector3{5, 0, 5}}) {
        engine::GameObject* frame = PrefabUtils::newGameObject(&camera->transform(), "Frame");
        frame->transform().setPosition(corner);
        camera->cameraGameObjects.emplace_back(frame);
    }

    // Two streams meeting at the centre after 3 s: from the left heading +x, from the front heading +z.
    const struct {
        const char* name;
        engine::Vector3 at;
        float yaw;
    } points[] = {{"Spawn West", {-9, 0, 0}, 90.0f}, {"Spawn South", {0, 0, -9}, 0.0f}};
    for (const auto& p : points) {
        auto* spawn = PrefabUtils::newGameObjectWithComponent<CarSpawnPoint>(parent, p.name);
        spawn->transform().setPosition(p.at);
        spawn->transform().setRotation(engine::Quaternion::euler(0, p.yaw, 0));
        // The first cars appear 2 s after the start and need 9 / 3 = 3 s to the centre. They meet
        // there at about 5 s, aged 3 s, which is above kMinCrashAge and well before the finish at
        // 8 s.
        spawn->spawnDelay = 2.0f;
    }

    // The level is won once the streams have run a while.
    auto* finish = PrefabUtils::newGameObjectWithComponent<TriggerEvent>(parent, "Finish");
    // Held back until the timer below enables it.
    finish->setEnabled(false);
    // The method is looked up by this string, so renaming it on the level means changing the text
    // here too.
    finish->listener.addCall(level, "finishLevelWithSuccess");
    auto* timer = PrefabUtils::newGameObjectWithComponent<DelayedEnable>(parent, "Finish Timer");
    timer->delay = kFinishSeconds;
    timer->component = finish;
}

}  // namespace

void registerTrafficTestLevel() {
    // Guards against registering the same paths twice. The car and the explosion are registered
    // along with the level because its content refers to them.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kTrafficTestLevelPath, buildLevel);
    engine::Resources::registerTemplateFactory(kCarPath, buildCar);
    engine::Resources::registerTemplateFactory(kExplosionPath, buildExplosion);
}

}  // namespace Traffic
