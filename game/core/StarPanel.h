// The HUD's star counter: it slides in when stars arrive, counts them up one at a time with a small pop,
// throws a burst of coins from where the stars were earned, and slides out again 2 s after the last
// arrival. While it is active and enabled it refreshes its count every second, so a change made elsewhere
// shows within a second. Each pending arrival adds exactly one star (StarManager) when it fires, also when
// the panel has hidden meanwhile; only deactivating the panel's object ends it early. The road-sorting
// family reads it through LevelUI::starPanel.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
class UIParticleImage;
}  // namespace engine

class StarPanel : public engine::Behaviour {
    PP_TYPE(StarPanel, engine::Behaviour)
  public:
    // Shortest and longest flight of a coin into the panel, seconds.
    static constexpr float kMinCoinFlight = 0.5f;
    static constexpr float kMaxCoinFlight = 0.75f;
    // Coins in the burst per star the caller names.
    static constexpr int kCoinsPerStar = 3;
    // Side of one coin on the canvas, and how far apart the burst throws them before they fly in.
    static constexpr float kCoinSize = 26.0f;
    static constexpr float kBurstSpread = 40.0f;
    // The panel stays up this long after the latest arrival.
    static constexpr float kHideDelay = 2.0f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kRefreshSeconds = 1.0f;
    // The graphics faded with the panel lie this deep below it at most.
    static constexpr int kFadeDepth = 5;

    // The star icon (not touched by code) and the count.
    engine::Handle<engine::Graphic> icon;
    engine::Handle<engine::Text> text;
    // The coin burst; optional.
    engine::Handle<engine::UIParticleImage> coinParticleImage;

    static void describe(engine::TypeBuilder<StarPanel>& t);

    // A burst of coins at the world position's place on the canvas (3 x `starCount` at once and at the
    // emitter's rate), and one star added once they have flown in, whatever `starCount` is.
    void animateCoinsFromWorldPosition(engine::Vector3 position, int starCount);
    // Shows the panel and adds one star after `delay` seconds of game time; the panel hides 2 s after the
    // latest call.
    void addStarAfterDelay(float delay);
    engine::Task doAddStarAfterDelay(float delay);

    bool isShown() const { return visible_; }
    engine::Vector2 shownPosition() const { return originalPosition_; }
    // Shows the stored count.
    void refreshText();

  protected:
    void awake() override;
    void start() override;

  private:
    // One coin per burst particle, flying from the emitter into the panel over the particle's life.
    void flyCoins(engine::UIParticleImage& emitter);
    void setVisible(bool v);
    void setAlpha(float value, float duration);
    engine::Task monitorCount();
    engine::Task hideAfterDelay();

    engine::RectTransform* rt_ = nullptr;
    engine::Vector2 originalPosition_;
    engine::TaskHandle hideCoroutine_;
    engine::TweenHandle scaleTween_;
    engine::TweenHandle moveTween_;
    bool visible_ = false;
};
