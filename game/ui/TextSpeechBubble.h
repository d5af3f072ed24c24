// Makes its object (or optionalTarget) say a text: when the level starts it waits delayBeforeShowing and
// asks the level HUD for a text bubble that follows the target. Disabling the component removes the
// target's bubbles and cancels a show still pending. With a life above 0 the component disables and
// destroys itself (its object stays) life + delayBeforeShowing seconds after the bubble came up.
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/LocalizedStringComponent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class LevelUI;

class TextSpeechBubble : public LocalizedStringComponent {
    PP_TYPE(TextSpeechBubble, LocalizedStringComponent)
  public:
    static constexpr size_t kVoiceOverKeyLength = 15;

    float delayBeforeShowing = 0;
    std::string message;
    engine::Handle<engine::Camera> optionalCamera;  // not used by the text bubble
    bool fastHidingAnimation = false;
    engine::TaskHandle showCoroutine;
    engine::Handle<engine::Transform> optionalTarget;
    bool allowAutomaticLineBreak = true;
    bool allowVoiceOver = true;
    float scale = 1;
    // Added to the followed object's position; only x and y reach the bubble.
    engine::Vector3 offset;
    float life = 0;

    static void describe(engine::TypeBuilder<TextSpeechBubble>& t);

    void initialize() override;
    std::string getLocalizationFallbackString() override { return message; }

    engine::Transform* getFollowedTarget();
    // The first active level HUD among the scene's roots and two levels below them; none without one.
    static LevelUI* getUi();
    // Looks the HUD up; an already shown bubble keeps its text until it is shown again.
    void refreshExistingBubble();
    // The message in snake case, at most 15 characters.
    std::string getVoiceOverKeyForMessage() const;

  protected:
    void onDisable() override;
    virtual engine::Task doShow();
    // Runs right after the bubble was created.
    virtual void handleSpeechBubbleAdded() {}

  private:
    engine::Task doRemoveAfterLife(float seconds);
};
