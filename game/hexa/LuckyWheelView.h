// The lucky wheel view: once the player has won five boards (the game manager's currentLuckyWheel at 5)
// it opens, and its free spin turns the wheel for 5 s to one of six segments and pays that segment's
// prize; each opening deals the six segments once each, so its six spins (the free one, then five for a
// rewarded ad each) pay every prize once. A spin sets the counter back to 1 and raises onSpin, which the
// scene binds to the quests that count wheel spins. Below 5 the view neither opens nor spins freely.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/random/random.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hexa/BaseView.h"

namespace Hexa {

class LuckyWheelView : public BaseView {
    PP_TYPE(LuckyWheelView, BaseView)
  public:
    engine::Handle<engine::RectTransform> rootItemTrans;
    engine::Handle<engine::GameObject> resultObject;
    engine::Handle<engine::Text> rewardValueTxt;
    engine::Handle<engine::Image> rewardIcon;
    std::shared_ptr<engine::Sprite> coinSpr;
    std::shared_ptr<engine::Sprite> hammerSpr;
    std::shared_ptr<engine::Sprite> moveSpr;
    std::shared_ptr<engine::Sprite> shuffleSpr;
    int randomRound = 0;
    std::vector<int> rewardIndexList;
    std::vector<engine::Handle<engine::GameObject>> selectObjList;
    engine::Handle<engine::GameObject> freeBtn;
    engine::Handle<engine::GameObject> adsBtn;
    engine::Handle<engine::GameObject> closeBtn;
    engine::Handle<engine::GameObject> closeTextBtn;
    int spinCount = 0;
    // Raised when a spin starts.
    engine::PersistentEvent<> onSpin;
    // The deal's source: seeded from the shared unseeded source at the first deal unless a test sets it
    // (drawn only then, so other sources seeded after the scene loads see the same draws).
    std::optional<engine::Random> random;

    static void describe(engine::TypeBuilder<LuckyWheelView>& t);

    // Only while the wheel is due (currentLuckyWheel at 5).
    static bool wheelReady();
    void initView() override;
    void showView() override;
    using BaseView::showView;
    void freeSpin();
    // Starts the next spin of the deal; nothing while one turns or when the deal is spent.
    void startSpin();
    void showReward();
    void close();
    // An extra spin of this opening for a rewarded ad, once the free spin was taken.
    void watchAdsSpin();
    bool isSpinning() const { return spinning_; }

  private:
    bool spinning_ = false;
};

}  // namespace Hexa
