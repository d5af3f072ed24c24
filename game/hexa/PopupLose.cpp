/*
 * Plays the lose popup's entry as one tween sequence and carries out the ways off a lost board.
 * The two continues differ in their gate, a coin payment or an ad reward, and meet in retrive,
 * which resumes play and changes the board; goToHome spends a life instead. All of them reach the
 * game through GameManager and skip the parts that are absent.
 */
#include "game/hexa/PopupLose.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/RewardedOffer.h"

namespace Hexa {

void PopupLose::describe(engine::TypeBuilder<PopupLose>& t) {
    t.field("offerTrans", &PopupLose::offerTrans)
        .field("retriveAdsBtn", &PopupLose::retriveAdsBtn)
        .operation("GoToHome", &PopupLose::goToHome)
        .operation("RetriveByCoin", &PopupLose::retriveByCoin)
        .operation("RetriveByAds", &PopupLose::retriveByAds);
}

void PopupLose::showView() {
    setShown(true);
    engine::CanvasGroup* content = contentGroup.get();
    // The start values are set before the sequence runs, so the content and offer do not flash at
    // full size before their turn.
    if (content) content->alpha = 0;
    setRootScale(kGrowFromScale);
    engine::Transform* offer = offerTrans.get();
    if (offer) offer->setLocalScale({0, 0, 0});
    // Appended steps run one after another. With all parts present the root grows until 0.25 s,
    // the content fades from 0.60 to 1.10 s and the offer grows until 1.35 s; a missing part
    // shortens the sequence.
    engine::SequenceHandle motion = engine::Tweens::sequence();
    if (engine::RectTransform* root = rootTrans.get())
        motion.append(
            engine::tween::scale(&root->transform(), 1.f, kGrowSeconds).setEase(engine::Ease::OutBounce));
    if (content)
        motion.appendInterval(kContentDelay)
            .append(engine::tween::fade(content, 1.f, kContentFadeSeconds).setEase(engine::Ease::Linear));
    if (offer) {
        const engine::Handle<engine::Transform> target(offer);
        // The offer stays at scale zero, and so invisible, until this callback lifts it to 0.35
        // just before its bounce.
        motion.appendCallback([target] {
            if (engine::Transform* t = target.get())
                t->setLocalScale({kOfferFromScale, kOfferFromScale, kOfferFromScale});
        });
        motion.append(engine::tween::scale(offer, 1.f, kOfferSeconds).setEase(engine::Ease::OutBounce));
    }
    play(motion);
}

void PopupLose::goToHome() {
    AudioManager::play(&AudioManager::clickSound);
    hideView();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (LivesManager* lives = game->livesManager.get()) lives->consumeLife();
    game->backToHome();
}

void PopupLose::retriveByCoin() {
    AudioManager::play(&AudioManager::clickSound);
    GameManager* game = GameManager::Instance();
    // The result of subCoin is tested too, so the continue follows a payment that went through.
    // With 99 coins it stops at the price check.
    if (!game || game->coinValue < kContinuePrice || !game->subCoin(kContinuePrice)) return;
    retrive();
}

// Takes no payment and checks no state itself; the callers have to do both first.
void PopupLose::retrive() {
    hideView();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->currentGameState = GameManager::GAME_STATE::PLAYING;
    if (BoardController* controller = game->boardController.get()) controller->destroyThreeColums();
    if (CellHolder* holder = game->cellHolder.get()) holder->shuffleHolder();
}

void PopupLose::retriveByAds() {
    AudioManager::play(&AudioManager::clickSound);
    engine::RectTransform* button = retriveAdsBtn.get();
    const engine::Handle<PopupLose> self(this);
    offerRewardedAd(AdManager::RewardAdPlacement::Revive_RV, button ? &button->transform() : nullptr, [self] {
        // A coin continue made while the ad ran has already set PLAYING, so the state check keeps
        // the reward from removing three more stacks.
        PopupLose* popup = self.get();
        const GameManager* game = GameManager::Instance();
        // The player may have gone home while the ad ran.
        if (popup && popup->isShow && game && game->currentGameState == GameManager::GAME_STATE::GAME_OVER)
            popup->retrive();
    });
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupLose)
