// The customizations that move a spawned character through the level by moving its animator's object:
// along a Bézier path between two fractions of its length (the path walk), to a target through waypoints
// (handed to MoveAnimatorCharacterTo), or at a constant velocity. The path members play a walk clip while
// moving and an idle clip at the end, after stopping the animator's running fades.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "game/util/AnimationClipHolder.h"

// Walks the character along bezierPath from originalDistanceProgress (below 0: the path point nearest
// to it, then stored) to targetDistanceProgress over `duration`, turning towards the path as it goes, and
// at the end plays `idle` and turns to this component's rotation (RotateAtEnd, RotateToMovementAndAtEnd).
// Without a path it logs that and leaves the character alone; with nothing to walk it ends at once.
class MoveAlongPathCharacterCustomization : public CharacterCustomization, public AnimationClipHolder {
    PP_TYPE(MoveAlongPathCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kWalkFadeSeconds = 0.25f;
    static constexpr float kEndTurnSeconds = 0.5f;
    static constexpr float kPathTurnBlend = 0.3f;

    float duration = 1;
    engine::Handle<engine::AnimationClip> walk;
    engine::Handle<engine::AnimationClip> idle;
    MoveAnimatorCharacterTo::RotationType rotation =
        MoveAnimatorCharacterTo::RotationType::RotateToMovementAndAtEnd;
    engine::Ease ease = engine::Ease::Linear;
    AnimationClipSelector walkClipSelector;
    AnimationClipSelector idleClipSelector;
    float originalDistanceProgress = 0;
    float targetDistanceProgress = 0;
    engine::Handle<engine::PathCreator> bezierPath;
    std::optional<engine::VertexPath> path;
    float progress = 0;
    engine::TweenHandle tween;
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<MoveAlongPathCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // Places the character at that fraction of the path's length.
    void setPathValue(float distanceProgress);
    engine::AnimationClip* getClip(const AnimationClipSelector& selector) override;
    void setClip(const AnimationClipSelector& selector, engine::AnimationClip* clip) override;

  protected:
    void onDisable() override;

  private:
    void finish();
};

// Hands the character to a MoveAnimatorCharacterTo on `target` (this object when none) that walks it
// there through the waypoints with `walk`, and plays `idle` at the end unless idle is the looping walk.
class MoveToCharacterCustomization : public CharacterCustomization, public AnimationClipHolder {
    PP_TYPE(MoveToCharacterCustomization, CharacterCustomization)
  public:
    float duration = 1;
    float idleFadeDuration = 0.15f;  // fixed, not a setting
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::GameObject>> waypoints;
    engine::Handle<engine::AnimationClip> walk;
    engine::Handle<engine::AnimationClip> idle;
    MoveAnimatorCharacterTo::RotationType rotation =
        MoveAnimatorCharacterTo::RotationType::RotateToMovementAndAtEnd;
    engine::Ease ease = engine::Ease::Unset;
    AnimationClipSelector walkClipSelector;
    AnimationClipSelector idleClipSelector;

    static void describe(engine::TypeBuilder<MoveToCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    engine::AnimationClip* getClip(const AnimationClipSelector& selector) override;
    void setClip(const AnimationClipSelector& selector, engine::AnimationClip* clip) override;
};

// Slides the animator's object by moveDelta × multiplier per second (moveDelta taken in its local space
// with localSpace).
class MoveConstantlyCharacterCustomization : public CharacterCustomization {
    PP_TYPE(MoveConstantlyCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::GameObject> target;
    engine::Vector3 moveDelta;
    float multiplier = 1;
    bool localSpace = false;

    static void describe(engine::TypeBuilder<MoveConstantlyCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    void setMultiplier(float m) { multiplier = m; }

  protected:
    void update() override;
};
