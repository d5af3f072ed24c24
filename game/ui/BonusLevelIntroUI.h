// The short announcement over the start of a bonus level: the title block drops in, blinks, fades and
// falls away while the cover image sweeps across the screen and an optional world effect plays behind
// it. The effect is hidden 1.5 s in (or at once when the screen goes away earlier, with its level), and
// the screen hides and destroys itself from 2.5 s on.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class WorldTransitionEffect;

class BonusLevelIntroUI : public UIManager {
    PP_TYPE(BonusLevelIntroUI, UIManager)
  public:
    static constexpr float kScreenSeconds = 2.5f;
    // The world effect goes this long before the screen does.
    static constexpr float kEffectLeadSeconds = 1;

    engine::Handle<engine::RectTransform> textContainer;
    engine::AssetRef<engine::GameObject> worldEffectPrefab;
    engine::Handle<WorldTransitionEffect> worldEffectInstance;
    // When set, disabling the screen leaves the effect alone.
    bool wasHidden = false;
    engine::Handle<engine::Image> coverImage;

    static void describe(engine::TypeBuilder<BonusLevelIntroUI>& t);

    // The base's delayed hide-and-destroy, and the world effect hidden `delay` - 1 s from now.
    void hideAndDestroyAfterDelay(float delay, float duration) override;

  protected:
    void awake() override;
    void start() override;
    void onDisable() override;

  private:
    void playTitle();
    void playCover();
    void hideWorldEffect();
    engine::Task doHideWorldEffectAfter(float seconds);
    engine::SequenceHandle titleMove_, titleBlink_, cover_;
};
