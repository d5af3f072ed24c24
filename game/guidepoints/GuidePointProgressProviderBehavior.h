// The progress of a guide point and its automatic completion, for guide points measured by a progress
// provider: a component on the guide point's object or a child at most two levels below it, linked by the
// guide point when it initializes. The base reports 1 and completes nothing; the subclasses read their
// provider (eased with progressEase) and glide the control point to their completion target.
#pragma once

#include <optional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

class GuidePoint;

class GuidePointProgressProviderBehavior : public engine::Behaviour {
    PP_TYPE(GuidePointProgressProviderBehavior, engine::Behaviour)
  public:
    // Below this progress the handle shrinks towards kGoalSpriteScale.
    static constexpr float kFullSpriteScaleProgress = 0.25f;
    static constexpr float kGoalSpriteScale = 0.65f;
    static constexpr float kSpriteScalePerProgress = 1.4f;

    // Set by the guide point at its initialization.
    engine::Handle<GuidePoint> guidePoint;
    engine::Ease progressEase = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<GuidePointProgressProviderBehavior>& t);

    // The guide point is not touched, not yet completed, and allows automatic completion.
    virtual bool canAutocomplete();
    // 1 from kFullSpriteScaleProgress up, shrinking linearly to kGoalSpriteScale at the goal.
    virtual float getGuidePointSpriteScaleForProgress(float progress);
    virtual void setEase(engine::Ease ease) { progressEase = ease; }
    virtual float getProgress() { return 1; }
    virtual void autocomplete(float) {}
    // Where automatic completion takes the control point; none in the base.
    virtual std::optional<engine::Vector3> getCompletionTarget() { return std::nullopt; }

  protected:
    // A provider's progress through progressEase (unchanged when linear).
    float easeProgress(float progress) const;
    // The subclasses' completion: ignored while `autocompleting` or once the guide point is completed;
    // otherwise the touch is cancelled and the control point glides to the completion target over
    // `duration` seconds (default ease), after which the guide point counts as completed.
    void glideToCompletionTarget(bool& autocompleting, float duration);
};
