/*
 * Works through a queue of named controls, one tap at a time: plan refills the queue once it is
 * used up, and step spends a frame on waiting, skipping or tapping. step returns false only when
 * no wait is left and the queue stays empty after planning.
 */
#include "app/hexa_reward_tour.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/HexaGameManager.h"

namespace {

constexpr int kLookFrames = 60;
constexpr int kFadeFrames = 20;

}  // namespace

// An unfinished queue is left as it is, so step can call this on any frame without restarting the
// walk.
void HexaRewardTour::plan(const Hexa::GameManager& game) {
    if (next_ < steps_.size()) return;
    steps_.clear();
    next_ = 0;
    if (!firstVisitPlanned_) {
        firstVisitPlanned_ = true;
        steps_ = {
            {"HomeView/QuestButton", "opens the quests", kLookFrames},
            {"PopupQuest/Panel/Content/CloseButton", "closes the quests", kFadeFrames},
            {"HomeView/DailyButton", "opens the daily rewards", kLookFrames},
            {"PopupDaily/Panel/Content/Item0/CollectButton", "collects the first daily item", kLookFrames},
            {"PopupDaily/Panel/Content/CloseButton", "closes the daily rewards", kFadeFrames}};
    }
    if (game.currentLuckyWheel == Hexa::GameManager::kLuckyWheelSteps) {
        steps_.push_back({"HomeView/LuckyWheelButton", "opens the lucky wheel", kFadeFrames});
        steps_.push_back({"LuckyWheel/FreeButton", "spins the lucky wheel", kSpinFrames});
        steps_.push_back({"LuckyWheel/NoThanksButton", "closes the lucky wheel", kFadeFrames});
    }
}

bool HexaRewardTour::step(const Hexa::GameManager& game, Tap tap, const Print& print) {
    // After a tap with a wait of 20, the next 20 calls end here and the 21st looks at the next
    // step.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    plan(game);
    if (next_ >= steps_.size()) return false;
    // A missing parent or HexaUI leaves control null, which skips the step just as a hidden
    // control does.
    const engine::Transform* level = game.transform().parent();
    const engine::Transform* ui = level ? level->find("HexaUI") : nullptr;
    engine::Transform* control = ui ? ui->find(steps_[next_].control) : nullptr;
    if (!control || !control->gameObject().activeInHierarchy()) {
        ++next_;  // not there, or not offered (collected today)
        return true;
    }
    // A refused tap leaves next_ unchanged, so the same step is tried again next frame.
    if (!tap(engine::RectTransform::of(control->gameObject()))) return true;
    print(std::string("hexa home: ") + steps_[next_].said);
    waitFrames_ = steps_[next_].waitFrames;
    ++next_;
    return true;
}
