// The coin-and-lives bar of the hexagon family: the coins the counter shows, the lives ("∞" during
// infinite lives) and the countdown to the next life, with the buttons that open the coin and lives
// offers (the scene opens them; these only click). Coins fly from the board to the counter, which pulses
// when they land. The developer buttons (and the C key, which spends a life) act only in a developer
// build; the panel that holds them is shown only there.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hexa/BaseView.h"

namespace Hexa {

class CoinView : public BaseView {
    PP_TYPE(CoinView, BaseView)
  public:
    static constexpr float kCoinFlightSeconds = 0.75f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr int kInfiniteMinutes = 30;

    engine::Handle<engine::Canvas> uiCanvas;
    engine::Handle<engine::RectTransform> coinContent;
    engine::Handle<engine::RectTransform> lifeContent;
    engine::Handle<engine::GameObject> coinTemplate;
    engine::Handle<engine::RectTransform> targetRoot;
    engine::Handle<engine::RectTransform> coinImage;
    engine::Handle<engine::RectTransform> coinObj1;
    engine::Handle<engine::RectTransform> coinObj2;
    engine::Handle<engine::RectTransform> coinObj3;
    engine::Handle<engine::Text> coinTxt;
    engine::Handle<engine::Text> heartTxt;
    engine::Handle<engine::Text> heartFullTxt;
    engine::Handle<engine::GameObject> addHeart;
    engine::Handle<engine::GameObject> developerButtons;
    std::vector<engine::Vector3> arcPoint;
    engine::Vector3 midlePoint;

    static void describe(engine::TypeBuilder<CoinView>& t);

    void initView() override;
    // The counter shows the coins credited whose flight has ended.
    void updateCoinTxt();
    void onLivesChanged();
    void onTimeToNextLifeChanged();
    void moreCoin();
    void showFillLives();
    void spawnCoin(engine::Vector3 spawnPos);

    void onButtonConsumePressed();
    void onButtonGiveOnePressed();
    void onButtonFillPressed();
    void onButtonInfinitePressed();
    void onButtonIncreaseMaxPressed();
    void onButtonResetPressed();

  protected:
    void update() override;

  private:
    std::array<engine::Handle<engine::RectTransform>, 3> coins() const {
        return {coinObj1, coinObj2, coinObj3};
    }
};

}  // namespace Hexa
