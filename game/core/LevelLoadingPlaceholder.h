// Stands in a level's content for heavy content (a character, a prop) that is made while the level loads.
// When it wakes it registers with the nearest IKLevel on its object or above it (none: it registers
// nowhere); at Preloading, when its object is active itself, it creates its instance once from getPrefab()
// at its own world position and rotation, and at Started it lets its configs adjust the instance again.
// Content created at Preloading that holds placeholders of its own registers them during the preload, so
// the level's later Preloading passes fill them too. `instance` is none until made; the instance goes
// with the level, never with the placeholder. Camera definitions and other level content that name the
// placeholder use the instance once it exists (see LevelLoadingUtils::getObject).
//
// The base makes nothing (getPrefab() is none); the placeholders of object templates and characters
// derive from it. The level builder's buttons (locatePrefab, instantiate, randomlyPlaceWidth) and gizmos
// do nothing in the game.
#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/GizmoPlaceholder.h"
#include "game/core/LevelLifecycleListener.h"
#include "game/core/PlaceholderConfig.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/GameObjectNameGenerator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelLoadingPlaceholder : public GizmoPlaceholder,
                                public LevelLifecycleListener,
                                public DebugActionButtonHolder,
                                public GameObjectNameGenerator {
    PP_TYPE(LevelLoadingPlaceholder, GizmoPlaceholder)
  public:
    // The level type whose life cycle placeholders follow, found by its registered name.
    static constexpr const char* kPlaceholderLevelType = "IKLevel";

    DebugActionButton locatePrefab;
    DebugActionButton instantiate;
    DebugActionButton randomlyPlaceWidth;
    engine::Handle<engine::GameObject> instance;
    // The instance goes under the level (and takes the placeholder's scale) rather than the placeholder.
    bool setLevelParent = true;
    // When set, the instance goes under this transform instead.
    engine::Handle<engine::Transform> overrideInstanceParent;

    static void describe(engine::TypeBuilder<LevelLoadingPlaceholder>& t);

    void handleLevelLifecycleStateChange(LevelLoadingContext& context, LevelLifecycleState state) override;

    // The template of the instance; none in the base.
    virtual engine::GameObject* getPrefab() { return nullptr; }
    // Every PlaceholderConfig on the placeholder's object, in component order.
    virtual void applyConfigs(engine::GameObject& made, PlaceholderConfig::StateChange stateChange);
    // The instance, created on the first call; none when there is no template (logged).
    virtual engine::GameObject* instantiatePlaceholder(bool shouldApplyConfigs);
    virtual engine::GameObject* instantiatePlaceholder() { return instantiatePlaceholder(true); }
    virtual void placeRandomlyOnWidth() {}
    // Centred on zero (`local`) or on the placeholder's world position, of getPlaceholderSize().
    virtual engine::Bounds getPlaceholdersBounds(bool local);
    virtual engine::Vector3 getPlaceholderSize() { return {}; }
    void handleDebugButtonPressed(const DebugActionButton&) override {}
    virtual std::string getNameSlug() { return {}; }
    // The class name, then "-" and the slug when there is one.
    std::string generateGameObjectName() override;
    virtual void generate() {}

    std::string getGizmoText() override { return generateGameObjectName(); }
    void drawGizmos() override {}

  protected:
    void awake() override;
};
