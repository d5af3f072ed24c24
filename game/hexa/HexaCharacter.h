// A marching character made from a cleared cell, and the manager that keeps exactly one of its behaviours
// enabled. The character's animator is the first active one on its object or below it (5 levels down,
// depth first); the behaviours set its triggers.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class HexaLevel;

namespace Hexa {

class HexaCharacterBehavior;
class HexaCharacterAttackCastleBehavior;
class HexaCharacterAttackEnemyBehavior;
class HexaCharacterWalkStraightBehavior;
class HexaCharacterWalkToCastleBehavior;
class HexaCharacterIdleBehavior;

class HexaCharacter : public engine::Behaviour {
    PP_TYPE(HexaCharacter, engine::Behaviour)
  public:
    static constexpr int kAnimatorSearchDepth = 5;

    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<HexaCharacter>&) {}
    // The object whose height along the march decides the castle distance: the animated model, or the
    // character itself when it has no animator.
    engine::Transform& model();
    void setTrigger(const char* trigger);

  protected:
    void awake() override;
};

class HexaCharacterBehaviorManager : public engine::Behaviour {
    PP_TYPE(HexaCharacterBehaviorManager, engine::Behaviour)
  public:
    engine::Handle<HexaLevel> level;
    engine::Handle<HexaCharacter> character;
    engine::Handle<HexaCharacterAttackCastleBehavior> attackCastleBehavior;
    engine::Handle<HexaCharacterAttackEnemyBehavior> attackEnemyBehavior;
    engine::Handle<HexaCharacterWalkStraightBehavior> walkStraightBehavior;
    engine::Handle<HexaCharacterWalkToCastleBehavior> walkToCastleBehavior;
    engine::Handle<HexaCharacterIdleBehavior> idleBehavior;
    engine::Handle<HexaCharacterBehavior> currentBehavior;

    static void describe(engine::TypeBuilder<HexaCharacterBehaviorManager>& t);

    // Disables the current behaviour, if another, and makes `behavior` the current one.
    void handleBehaviorEnabled(HexaCharacterBehavior* behavior);
    // Enables one of the behaviours (which then reports itself here).
    void enable(HexaCharacterBehavior* behavior);

  protected:
    void awake() override;
    void start() override;
};

}  // namespace Hexa
