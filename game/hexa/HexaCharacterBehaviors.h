// The behaviours of a marching character; its manager keeps one enabled. Idle waits while another
// character stands ahead (greater z) closer than 0.5; the straight walk marches along +z at `speed`,
// stops behind such a character and attacks once the castle is nearer than its distanceToApproach; the
// walk to the castle marches without stopping; the attacks only set their animation.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hexa/Castle.h"

namespace Hexa {

class HexaCharacterBehaviorManager;

class HexaCharacterBehavior : public engine::Behaviour {
    PP_TYPE(HexaCharacterBehavior, engine::Behaviour)
  public:
    static constexpr float kCloseAhead = 0.5f;

    engine::Handle<HexaCharacterBehaviorManager> manager;

  protected:
    void onEnable() override;
    // The animation trigger set when the behaviour is enabled, or nullptr.
    virtual const char* trigger() const { return nullptr; }
    virtual void handleEnabled() {}
    // Another character of the level stands ahead, closer than 0.5.
    bool blockedAhead();
    void stepAhead(float speed);

  private:
    size_t spot_ = 0;  // this character's place in the level's spots, found by blockedAhead
};

class HexaCharacterIdleBehavior : public HexaCharacterBehavior {
    PP_TYPE(HexaCharacterIdleBehavior, HexaCharacterBehavior)
  public:
    static void describe(engine::TypeBuilder<HexaCharacterIdleBehavior>&) {}

  protected:
    const char* trigger() const override { return "Idle"; }
    void update() override;
};

class HexaCharacterWalkStraightBehavior : public HexaCharacterBehavior {
    PP_TYPE(HexaCharacterWalkStraightBehavior, HexaCharacterBehavior)
  public:
    float speed = 0.25f;
    engine::Handle<Castle> castle;
    static void describe(engine::TypeBuilder<HexaCharacterWalkStraightBehavior>& t);

  protected:
    const char* trigger() const override { return "Walk"; }
    void handleEnabled() override;
    void update() override;
};

class HexaCharacterWalkToCastleBehavior : public HexaCharacterBehavior {
    PP_TYPE(HexaCharacterWalkToCastleBehavior, HexaCharacterBehavior)
  public:
    float speed = 0.25f;
    static void describe(engine::TypeBuilder<HexaCharacterWalkToCastleBehavior>& t);

  protected:
    const char* trigger() const override { return "Walk"; }
    void update() override { stepAhead(speed); }
};

class HexaCharacterAttackCastleBehavior : public HexaCharacterBehavior {
    PP_TYPE(HexaCharacterAttackCastleBehavior, HexaCharacterBehavior)
  public:
    static void describe(engine::TypeBuilder<HexaCharacterAttackCastleBehavior>&) {}

  protected:
    const char* trigger() const override { return "Attack"; }
};

class HexaCharacterAttackEnemyBehavior : public HexaCharacterBehavior {
    PP_TYPE(HexaCharacterAttackEnemyBehavior, HexaCharacterBehavior)
  public:
    static void describe(engine::TypeBuilder<HexaCharacterAttackEnemyBehavior>&) {}
};

}  // namespace Hexa
