/*
 * Shows the coin and life counters, plays the coin reward flight and gives developer builds
 * controls for changing lives. The text methods read the current values from the managers on each
 * call and leave the display as it is when a manager or text is missing. initView has to run
 * before spawnCoin, since it creates the coins that fly. The developer handlers act on
 * LivesManager and do nothing in other builds.
 */
#include "game/hexa/CoinView.h"

#include <string>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/RewardFlight.h"

namespace Hexa {

void CoinView::describe(engine::TypeBuilder<CoinView>& t) {
    t.field("uiCanvas", &CoinView::uiCanvas)
        .field("coinContent", &CoinView::coinContent)
        .field("lifeContent", &CoinView::lifeContent)
        .field("coinTemplate", &CoinView::coinTemplate)
        .field("targetRoot", &CoinView::targetRoot)
        .field("coinImage", &CoinView::coinImage)
        .field("coinTxt", &CoinView::coinTxt)
        .field("heartTxt", &CoinView::heartTxt)
        .field("heartFullTxt", &CoinView::heartFullTxt)
        .field("addHeart", &CoinView::addHeart)
        .field("developerButtons", &CoinView::developerButtons)
        .operation("UpdateCoinTxt", &CoinView::updateCoinTxt)
        .operation("OnLivesChanged", &CoinView::onLivesChanged)
        .operation("OnTimeToNextLifeChanged", &CoinView::onTimeToNextLifeChanged)
        .operation("MoreCoin", &CoinView::moreCoin)
        .operation("ShowFillLives", &CoinView::showFillLives)
        .operation("OnButtonConsumePressed", &CoinView::onButtonConsumePressed)
        .operation("OnButtonGiveOnePressed", &CoinView::onButtonGiveOnePressed)
        .operation("OnButtonFillPressed", &CoinView::onButtonFillPressed)
        .operation("OnButtonInfinitePressed", &CoinView::onButtonInfinitePressed)
        .operation("OnButtonIncreaseMaxPressed", &CoinView::onButtonIncreaseMaxPressed)
        .operation("OnButtonResetPressed", &CoinView::onButtonResetPressed);
}

namespace {

// Looked up on each call rather than stored; null when there is no game manager or it has no lives
// manager, so callers check the result.
LivesManager* lives() {
    GameManager* game = GameManager::Instance();
    return game ? game->livesManager.get() : nullptr;
}

}  // namespace

void CoinView::initView() {
    // Without a template no coins are made and the three handles stay as they were.
    if (const engine::GameObject* source = coinTemplate.get()) {
        const auto made = RewardFlight::makeObjects(*source, transform());
        coinObj1 = made[0];
        coinObj2 = made[1];
        coinObj3 = made[2];
    }
    if (engine::GameObject* panel = developerButtons.get())
        panel->setActive(engine::Application::isDeveloperBuild());
    updateCoinTxt();
}

void CoinView::updateCoinTxt() {
    const GameManager* game = GameManager::Instance();
    // The text does not follow shownCoinValue by itself; a change there shows only after another
    // call.
    if (engine::Text* text = coinTxt.get(); text && game) text->setText(std::to_string(game->shownCoinValue));
}

void CoinView::onLivesChanged() {
    const LivesManager* manager = lives();
    if (engine::Text* text = heartTxt.get(); text && manager) text->setText(manager->livesText());
}

void CoinView::onTimeToNextLifeChanged() {
    const LivesManager* manager = lives();
    if (engine::Text* text = heartFullTxt.get(); text && manager)
        text->setText(manager->remainingTimeString());
}

void CoinView::moreCoin() {
    AudioManager::play(&AudioManager::clickSound);
}

void CoinView::showFillLives() {
    AudioManager::play(&AudioManager::clickSound);
}

void CoinView::spawnCoin(engine::Vector3 spawnPos) {
    // When no flight starts, the icon does not pulse either.
    if (!RewardFlight::spawn(coins(), targetRoot.get(), spawnPos, kCoinFlightSeconds, arcPoint, midlePoint))
        return;
    engine::RectTransform* icon = coinImage.get();
    if (!icon) return;
    engine::Transform* pulse = &icon->transform();
    // Coins can arrive while an earlier pulse is still running. Stopping it and restoring scale 1
    // keeps two tweens from competing and the new pulse from starting at an in-between size.
    engine::Tweens::kill(pulse);
    pulse->setLocalScale(engine::Vector3::one());
    // The delay equals the flight time, so the icon starts to swell as the coins land; the
    // completion callback then brings it back to scale 1.
    engine::tween::scale(pulse, kPulseScale, kPulseSeconds)
        .setEase(engine::Ease::OutBounce)
        .setDelay(kCoinFlightSeconds)
        .onComplete(
            [pulse] { engine::tween::scale(pulse, 1.f, kPulseSeconds).setEase(engine::Ease::OutBounce); });
}

void CoinView::update() {
    // In developer builds the C key does the same as the consume button.
    if (engine::Application::isDeveloperBuild() && engine::Input::getKeyDown(engine::KeyCode::C))
        onButtonConsumePressed();
}

void CoinView::onButtonConsumePressed() {
    LivesManager* manager = lives();
    if (!engine::Application::isDeveloperBuild() || !manager) return;
    // consumeLife does the actual work inside this log call and its result picks the message, so
    // removing the log line would also stop the life from being taken.
    engine::Log::info(manager->consumeLife() ? "A life was consumed and the player can continue!"
                                             : "Not enough lives to play!",
                      this);
}

void CoinView::onButtonGiveOnePressed() {
    // The build is checked here as well as in initView, because hiding the panel does not stop the
    // registered operation from being called.
    if (LivesManager* manager = lives(); manager && engine::Application::isDeveloperBuild())
        manager->giveOneLife();
}

void CoinView::onButtonFillPressed() {
    if (LivesManager* manager = lives(); manager && engine::Application::isDeveloperBuild())
        manager->fillLives();
}

void CoinView::onButtonInfinitePressed() {
    if (LivesManager* manager = lives(); manager && engine::Application::isDeveloperBuild())
        manager->giveInifinite(kInfiniteMinutes);
}

void CoinView::onButtonIncreaseMaxPressed() {
    LivesManager* manager = lives();
    if (!engine::Application::isDeveloperBuild() || !manager) return;
    manager->addLifeSlots(1, false);
    // maxLives is read after the slot is added, so the log gives the new maximum.
    engine::Log::info("Max lives is now " + std::to_string(manager->maxLives), this);
}

void CoinView::onButtonResetPressed() {
    LivesManager* manager = lives();
    if (!engine::Application::isDeveloperBuild() || !manager) return;
    manager->resetPrefs();
    engine::Log::info("Max lives is now " + std::to_string(manager->maxLives), this);
    // Both texts are refreshed directly, so the display shows the reset values without waiting for
    // a change notice.
    onLivesChanged();
    onTimeToNextLifeChanged();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::CoinView)
