/*
 * Plays a run of levels through injected touches, deciding anew on each step call from what the
 * scene shows. step first notices a new level, then runs the offline check and reports outcomes,
 * and then offers the frame to the drag helpers and the hexagon bot in a fixed order; plain taps
 * come last, spaced by framesSinceTap_. current_ holds the level being played, and the per-level
 * state is reset when another playable level takes over. The run ends through done_, either after
 * a settle countdown on a complete screen or together with stuck_ when a check fails.
 */
#include "app/level_bot.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/ik/full_body_ik.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelCompletionCutScene.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaLevel.h"
#include "game/ravad/RavadLevel.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"
#include "game/ui/BonusLevelIntroUI.h"
#include "game/ui/CorvattButton.h"
#include "game/ui/FastForwardButton.h"
#include "game/ui/InternetRequiredUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/LevelFailedUI.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/SpeechCutScene.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/ui/UITransition.h"
#include "game/ui/UIUtils.h"
#include "game/ui/rewards/CurrencyMultiplier.h"
#include "game/ui/rewards/ItemProgressRollUp.h"
#include "game/ui/rewards/RoundCurrencyMultiplier.h"
#include "game/ui/rewards/UnlockableItemPanel.h"
#include "game/util/TransformUtils.h"

// The helpers report through print, so their lines get the same prefix and flush. The lambdas hold
// this, so they are valid only while the bot stays at its address.
LevelBot::LevelBot(int levels, std::FILE* out)
    : levels_(levels),
      out_(out),
      roadDrag_([this](const std::string& line) { print(line); }),
      carRoadDrag_([this](const std::string& line) { print(line); }),
      gridDrag_([this](const std::string& line) { print(line); }) {}

// The first match wins, so the order decides the name: a level with both a FullBodyIK and guide
// points is "posing", because the general GuidePoint search comes after it. In this file the name
// only feeds printed lines; step chooses how to play a level by separate tests, so a new family
// needs both.
std::string LevelBot::familyOf(Level& level) {
    if (dynamic_cast<RoadSort::RoadSortLevel*>(&level)) return "road sorting";
    if (dynamic_cast<HexaLevel*>(&level)) return "hexagon";
    if (dynamic_cast<MoveIn::MoveInLevel*>(&level)) return "house plan";
    if (dynamic_cast<BlockBlast::BlockBlastLevel*>(&level)) return "block placement";
    engine::Transform* root = &level.transform();
    if (TransformUtils::find<SpeechCutScene>(root, 5, true)) return "chat";
    // A chat offers its answers as SpeechBubble objects, so the chat search has to come first or
    // such a level could be named "speech".
    if (TransformUtils::find<SpeechBubble>(root, 5, true) ||
        TransformUtils::find<TextSpeechBubble>(root, 5, true))
        return "speech";
    if (SidewaysDrag::playsByDragging(level)) return "sideways drag";
    // A physics puzzle: its drag is made when it starts, so it is told by its level type.
    if (dynamic_cast<RavadLevel*>(&level)) return "physics";
    if (TransformUtils::find<LevelCompletionCutScene>(root, 5, true)) return "chain";
    // A posed character: its guide points steer the bones of a full-body rig.
    if (TransformUtils::find<engine::FullBodyIK>(root, 6, true)) return "posing";
    if (TransformUtils::find<LeftRightRunnerGuidePoint>(root, 6, true)) return "runner";
    if (TransformUtils::find<GuidePoint>(root, 6, true)) return "guide points";
    return "tap";
}

// The result says whether the level is a hexagon board, not whether a move was made. Returning
// true while the board is not ready keeps step from going on to its taps.
bool LevelBot::playHexaBoard(Level& level) {
    if (!dynamic_cast<HexaLevel*>(&level)) return false;
    Hexa::GameManager* board = Hexa::GameManager::Instance();
    if (!board || !board->playsBoardOfSequence()) return true;  // the board is not built yet
    // Made on first use and kept between frames; step drops it when another level starts, so each
    // level gets its own bot for a single board.
    if (!hexa_) hexa_ = std::make_unique<HexaBot>(1, out_);
    // startBoard runs once per level, when the state is PLAYING and the generator has bottom
    // cells. playBoard follows in that same frame and in the later ones.
    if (!hexaStarted_) {
        const Hexa::BoardGenerator* generator = board->boardGenerator.get();
        if (board->currentGameState != Hexa::GameManager::GAME_STATE::PLAYING || !generator ||
            generator->bottomCellList.empty())
            return true;
        hexa_->startBoard(*board);
        hexaStarted_ = true;
    }
    hexa_->playBoard(*board);
    return true;
}

// Flushing after each line keeps the output current while the run goes on, even when it goes to a
// file or pipe.
void LevelBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    std::fflush(out_);
}

// Like the other tap helpers, this restarts the interval that step waits out before its next tap.
void LevelBot::tapMiddle() {
    engine::InputInjector::tap(0, {engine::Screen::width() / 2.f, engine::Screen::height() / 2.f});
    framesSinceTap_ = 0;
}

// A name that is not found does not fail: the middle of the screen is tapped instead, and the tap
// interval restarts all the same.
void LevelBot::tapControl(const engine::Component& screen, const char* name) {
    if (const engine::Transform* control = screen.transform().find(name))
        tapAt(UIUtils::getScreenPosition(engine::RectTransform::of(control->gameObject())));
    else
        tapMiddle();
}

void LevelBot::tapAt(engine::Vector2 screenPoint) {
    engine::InputInjector::tap(0, screenPoint);
    framesSinceTap_ = 0;
}

namespace {

// The middle of an element of a screen-space canvas, in screen pixels (the element's pivot may lie on its
// edge, where a tap can miss it).
engine::Vector2 middleOf(const engine::RectTransform& rect) {
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    const auto corners = rect.worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The control a player presses on a complete screen's coin multiplier that still waits for a choice:
// "Claim" when rewarded videos are granted at once (the noRvs flag), else "NoThanks"; null when the screen
// has no multiplier or its choice was made.
const char* payoutChoice(const LevelCompleteUI& screen) {
    engine::Transform* root = &const_cast<LevelCompleteUI&>(screen).transform();
    bool waiting = false;
    // The dial is looked for only when there is no bar, so a bar whose choice was made gives null
    // even if a dial is present.
    if (const auto* bar = TransformUtils::find<CurrencyMultiplier>(root, 5, false))
        waiting = bar->inputEnabled && !bar->advanced;
    else if (const auto* dial = TransformUtils::find<RoundCurrencyMultiplier>(root, 5, false))
        waiting = dial->inputEnabled && !dial->advanced;
    if (!waiting) return nullptr;
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->noRvs.enabled() ? "Claim" : "NoThanks";
}

// Whether the complete screen still rolls its progress towards an item up (a player watches it to its end).
bool rollingUp(const LevelCompleteUI& screen) {
    const auto* rollUp =
        TransformUtils::find<ItemProgressRollUp>(&const_cast<LevelCompleteUI&>(screen).transform(), 5, false);
    // A screen without a roll-up counts as not rolling, so step does not wait for one.
    return rollUp && !rollUp->finished();
}

}  // namespace

// Returns true whenever the level has a chat, even if nothing was tapped, so that step does not
// tap the middle of the screen over it. False means there is no chat to answer.
bool LevelBot::answerChat(Level& level) {
    SpeechCutScene* chat = TransformUtils::find<SpeechCutScene>(&level.transform(), 5, false);
    if (!chat) return false;
    if (!chat->isChoiceOpen()) return true;  // his message is on its way
    // The top answer is tried first. If it has failWhenSelected set and the bottom one does not,
    // the bottom button is tapped; if neither qualifies, no tap is made and the tap interval is
    // not restarted, so step asks again next frame.
    for (int choice = 0; choice < 2; ++choice) {
        const SpeechBubble* answer = chat->getChoice(choice);
        engine::Button* button =
            choice == 0 ? chat->topSelectionButton.get() : chat->bottomSelectionButton.get();
        if (!answer || answer->failWhenSelected || !button) continue;
        tapAt(middleOf(engine::RectTransform::of(button->gameObject())));
        return true;
    }
    return true;
}

// step needs this on each frame, so the scene search is repeated only when the scene revision has
// changed. The cached answer is right only as long as a transition's coming and going changes that
// revision. transitionKnown_ forces the first search, before any revision was stored.
bool LevelBot::transitionShown() {
    const uint64_t revision = engine::GameObject::sceneRevision();
    if (!transitionKnown_ || transitionRevision_ != revision) {
        transitionShown_ = engine::findObjectOfType<UITransition>() != nullptr;
        transitionRevision_ = revision;
        transitionKnown_ = true;
    }
    return transitionShown_;
}

// transitionShown updates its cache and is not const, so this const query searches the scene
// itself. No game or no level gives false.
bool LevelBot::levelStarted() const {
    const GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    return level && level->didFinishLoading && !level->isFinished() &&
           !engine::findObjectOfType<UITransition>();
}

// Goes once through Waiting, Offline and Online to Off, timing the last two from
// offlinePhaseStart_. True means the check keeps the frame, so step makes no touch while the
// device is offline or the screen is still to close; false lets normal play go on.
bool LevelBot::checkOffline(GameManager& game, bool covered) {
    const float now = engine::Time::time();
    const float elapsed = now - offlinePhaseStart_;
    switch (offlinePhase_) {
        case OfflinePhase::Off:
            return false;
        case OfflinePhase::Waiting: {
            Level* playing = current_.get();
            // The connection is cut only while a level is really in play: no transition, no
            // screen, not finished, and at least kPlayBeforeOfflineSeconds after levelStart_.
            if (covered || game.ui.get() || !playing || playing->isFinished() ||
                now - levelStart_ < kPlayBeforeOfflineSeconds)
                return false;
            engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
            print("offline check: the device is offline");
            offlinePhase_ = OfflinePhase::Offline;
            offlinePhaseStart_ = now;
            return true;
        }
        case OfflinePhase::Offline:
            // The screen and the pause must be seen in the same frame. Failing that, the run ends
            // as stuck once elapsed passes the limit by more than 0.1 s.
            if (engine::findObjectOfType<InternetRequiredUI>() && game.paused.isEnabled()) {
                print("offline check: the internet-required screen is up after " +
                      engine::invariant(elapsed) + " s, the game paused");
                engine::Application::setInternetReachability(
                    engine::NetworkReachability::ReachableViaLocalAreaNetwork);
                // The clock restarts with the phase, so the time for closing is measured from the
                // moment the connection came back.
                offlinePhase_ = OfflinePhase::Online;
                offlinePhaseStart_ = now;
            } else if (elapsed > kScreenShownWithinSeconds + 0.1f) {
                print("level bot stuck: no internet-required screen with the game paused " +
                      engine::invariant(kScreenShownWithinSeconds) + " s after going offline");
                stuck_ = done_ = true;
            }
            return true;
        case OfflinePhase::Online:
            if (!InternetRequiredUI::isInternetRequiredUiDisplayed && !game.paused.isEnabled()) {
                print("offline check: back online, the screen closed after " + engine::invariant(elapsed) +
                      " s; playing on");
                offlinePhase_ = OfflinePhase::Off;
                // False hands this same frame back to step, so play resumes without a lost frame.
                return false;
            }
            if (elapsed > kScreenClosedWithinSeconds + 0.05f) {
                print("level bot stuck: the internet-required screen did not close within " +
                      engine::invariant(kScreenClosedWithinSeconds) + " s of coming back online");
                stuck_ = done_ = true;
            }
            return true;
    }
    return false;
}

// True means the frame belongs to the button, and step then skips the level's own play.
// fastForwardFrames_ is negative before the press and counts the held frames after it;
// fastForwardReleased_ limits the hold to one per level, as step resets both when a new level
// starts.
bool LevelBot::holdFastForward(Level& level) {
    if (fastForwardReleased_) return false;
    FastForwardButton* button = TransformUtils::find<FastForwardButton>(&level.transform(), 6, false);
    if (!button) return false;
    const engine::Vector2 point = middleOf(engine::RectTransform::of(button->gameObject()));
    if (fastForwardFrames_ < 0) {
        // Only once nothing covers it (a message screen may lie over the level first).
        const auto hits = engine::EventSystem::current().raycastAll(point);
        // Only the first hit counts. If something else lies in front, false lets the level be
        // played as usual and the button is tried again on a later frame.
        if (hits.empty() || !hits[0].gameObject ||
            !TransformUtils::findParent<FastForwardButton>(&hits[0].gameObject->transform(), true))
            return false;
        engine::InputInjector::beginTouch(0, point);
        fastForwardFrames_ = 0;
        return true;
    }
    // The count goes up before it is compared: with a hold of 3 frames, two calls after the press
    // return here and the third releases.
    if (++fastForwardFrames_ < kFastForwardHoldFrames) return true;
    // The scale is read before the touch ends, so the line shows the value reached under the
    // finger.
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.2f", engine::Time::timeScale());
    print(std::string("fast-forward held: time scale ") + scale);
    engine::InputInjector::endTouch(0, point);
    // easeBackPending_ makes step watch for the time scale to return to 1 and print that once.
    fastForwardReleased_ = easeBackPending_ = true;
    framesSinceTap_ = 0;
    return true;
}

// One call counts as one frame for the counters here. The branches are in order of priority, and a
// branch that returns keeps those after it from adding a touch of their own in the same frame.
void LevelBot::step() {
    if (done_) return;
    ++framesSinceTap_;
    // Stands ahead of the returns below, so the change back to 1 is noticed during a transition,
    // the offline check or the settle countdown too.
    if (easeBackPending_ && engine::Time::timeScale() == 1) {
        print("fast-forward eased back to time scale 1");
        easeBackPending_ = false;
    }
    if (settleFrames_ >= 0) {
        // settleFrames_ is negative while no countdown runs. Set to 2, it becomes 1, 0 and -1 on
        // the next three calls, and the third sets done_.
        done_ = --settleFrames_ < 0;
        return;
    }
    GameManager* game = GameManager::Instance();
    if (!game) return;
    Level* level = game->level.get();
    const bool covered = transitionShown();

    // A level is taken up only once it has loaded and no transition covers it. The menu also meets
    // the condition of the branch below, so it must be caught first; here indexAtContinue_ is left
    // alone, and the check on it waits for the next playable level.
    if (level && level != current_.get() && level->didFinishLoading && !covered && level->isRoadMenuLevel()) {
        // The globe menu between cities is no level to finish: its Play is tapped once it shows.
        current_ = level;
        // Setting the full interval lets the first tap come at once instead of after a wait.
        framesSinceTap_ = kTapInterval;
        print("globe menu shown (stored index " + std::to_string(game->getLevelIndex()) + ")");
    } else if (level && level != current_.get() && level->didFinishLoading && !covered) {
        current_ = level;
        levelStart_ = engine::Time::time();
        endReported_ = false;
        framesSinceTap_ = kTapInterval;
        hexa_.reset();
        hexaStarted_ = false;
        print("level " + std::to_string(level->getDisplayLevelIndex()) + " started (stored index " +
              std::to_string(game->getLevelIndex()) + "), " + familyOf(*level) +
              RoadBoardDrag::levelTypeText(*level));
        if (TransformUtils::find<BonusLevelIntroUI>(&level->transform(), 2, false))
            print("bonus level intro shown");
        // Zero means no continue is waiting for its level. After a continue at stored index 12, a
        // start at 12 or higher passes, while a start at 11 ends the run as stuck.
        if (indexAtContinue_ > 0 && game->getLevelIndex() < indexAtContinue_) {
            // A continue that lands elsewhere (a replay under the finger) sends the player back.
            print("level bot stuck: the continue at stored index " + std::to_string(indexAtContinue_) +
                  " led back to stored index " + std::to_string(game->getLevelIndex()));
            stuck_ = done_ = true;
            return;
        }
        indexAtContinue_ = 0;
        fastForwardFrames_ = -1;
        fastForwardReleased_ = false;
    }
    // Comes after the level change, because it reads current_ and levelStart_, and before any
    // input is made.
    if (checkOffline(*game, covered)) return;
    Level* playing = current_.get();
    GameScreen* screen = game->ui.get();
    // Both casts give null when there is no screen or it is of another kind. Such another screen
    // still holds back the level's play below, where screen itself is tested.
    auto* complete = dynamic_cast<LevelCompleteUI*>(screen);
    auto* failed = dynamic_cast<LevelFailedUI*>(screen);

    // The outcome's screen stays up for many frames; endReported_ keeps it to one line and one
    // count. A failure raises ended_ as a completion does, but the run's end below also needs a
    // complete screen.
    if (playing && !endReported_ && playing->isFinished() && (complete || failed)) {
        endReported_ = true;
        ++ended_;
        print("level " + std::to_string(playing->getDisplayLevelIndex()) +
              (complete ? " completed" : " failed") + " (" + familyOf(*playing) + ")");
    }
    // An item's roll-up is reported once it has played out.
    if (const auto* rollUp =
            complete ? TransformUtils::find<ItemProgressRollUp>(&complete->transform(), 5, false) : nullptr;
        rollUp && rollUp->finished() && rollUp->panel && rollUp->panel.get() != reportedRollUp_.get()) {
        // Remembering the panel keeps a finished roll-up from being printed again on each frame.
        reportedRollUp_ = rollUp->panel;
        print("item progress " + std::to_string(rollUp->panel->percentage) + "%" +
              (rollUp->panel->didShowConfetti ? ", revealed" : ""));
    }
    // While a multiplier choice or roll-up is pending, this is passed over and the code below
    // deals with it, so the block is reached on a later frame. Until the screen has started, the
    // bot waits here without tapping.
    if (complete && ended_ >= levels_ && !payoutChoice(*complete) && !rollingUp(*complete)) {
        // The complete screen moves the stored index on when it starts; a coin multiplier's choice is
        // made first, so the run ends with what it paid.
        if (complete->hasStarted()) settleFrames_ = kSettleFrames;
        return;
    }
    // The level's fast-forward button is held once before the level is played on.
    if (!covered && !screen && playing && !playing->isFinished() && !drag_.dragging() &&
        holdFastForward(*playing))
        return;
    if (!covered && !screen && playing && !playing->isFinished() &&
        GuidePointDrag::playsByDragging(*playing)) {
        drag_.step(*playing);
        return;
    }
    // Reached when the branch above did not take the frame, so a drag still under way when a
    // screen or transition appears is stopped before anything below acts. The two road helpers
    // follow the same pattern.
    if (drag_.dragging()) drag_.stop();
    if (!covered && !screen && playing && !playing->isFinished() &&
        RoadBoardDrag::playsByDragging(*playing)) {
        roadDrag_.step(*playing);
        return;
    }
    if (roadDrag_.dragging()) roadDrag_.stop();
    if (!covered && !screen && playing && !playing->isFinished() && CarRoadDrag::playsByDragging(*playing)) {
        carRoadDrag_.step(*playing);
        return;
    }
    if (carRoadDrag_.dragging()) carRoadDrag_.stop();
    if (!covered && !screen && playing && !playing->isFinished() && SidewaysDrag::playsByDragging(*playing) &&
        sidewaysDrag_.step(*playing))
        return;
    // This helper's step may decline a frame by returning false, and play then falls through to
    // the code below. A declined frame must not end a drag, so stop is called only when the level
    // is no longer in play; gridDrag_ is handled the same way.
    if (sidewaysDrag_.dragging() && (covered || screen || !playing || playing->isFinished()))
        sidewaysDrag_.stop();
    if (!covered && !screen && playing && !playing->isFinished() &&
        GridPuzzleDrag::playsByDragging(*playing) && gridDrag_.step(*playing))
        return;
    if (gridDrag_.dragging() && (covered || screen || !playing || playing->isFinished())) gridDrag_.stop();
    // A hexagon level keeps the frame even before its board is ready, so the taps below are not
    // reached while it is in play.
    if (!covered && !screen && playing && !playing->isFinished() && playHexaBoard(*playing)) return;
    // What follows acts by tapping, so this one test keeps those taps apart and off a transition.
    if (covered || framesSinceTap_ < kTapInterval) return;
    // The static_cast has no check of its own: it relies on isRoadMenuLevel being true for
    // RoadMenuLevel objects alone.
    if (auto* menu = playing && playing->isRoadMenuLevel()
                         ? static_cast<RoadSort::RoadMenuLevel*>(playing)->menuUi.get()
                         : nullptr) {
        if (menu->isPlayButtonShown() && menu->inputEnabled) {
            print("globe menu: play");
            tapControl(*menu, "Play");
        }
        // Returns even when Play is not ready, so the fallback at the end does not tap the middle
        // of the globe.
        return;
    }
    // A feature's promotion screen between levels is passed by its continue button.
    if (auto* promo = TransformUtils::findInScene<RoadSort::NewFeaturePromoUI>(2);
        promo && promo->isActiveAndEnabled()) {
        // Continue is tapped again after each interval while the screen stays up, but its title is
        // printed once.
        if (promo != promoted_.get()) {
            promoted_ = promo;
            print("feature promoted: " + promo->feature.title);
        }
        tapControl(*promo, "Continue");
        return;
    }
    if (complete) {
        // A countdown on the screen presses its button (or its no-thanks partner) by itself.
        if (const auto* countdown = TransformUtils::find<CorvattButton>(&complete->transform(), 5, false);
            countdown && countdown->isCounting())
            return;
        if (rollingUp(*complete)) return;
        // A city's completion names the city a moment after it shows: a player reads it first.
        if (const auto* road = dynamic_cast<const RoadSort::RoadLevelCompleteUI*>(complete);
            road && road->isCityTitlePending())
            return;
        // A multiplier's choice is made only when the screen can advance. The next branch requires
        // that neither kind of multiplier is on the screen, so no Continue tap is made while one
        // is there, even after its choice was made.
        if (const char* choice = complete->canAdvance() ? payoutChoice(*complete) : nullptr) {
            print(std::string("coin multiplier: ") +
                  (std::string(choice) == "Claim" ? "claim" : "no thanks"));
            tapControl(*complete, choice);
        } else if (complete->canAdvance() &&
                   !TransformUtils::find<CurrencyMultiplier>(&complete->transform(), 5, false) &&
                   !TransformUtils::find<RoundCurrencyMultiplier>(&complete->transform(), 5, false)) {
            // The highest seen: a replay under the finger takes the index back before the next tap.
            indexAtContinue_ = std::max(indexAtContinue_, game->getLevelIndex());
            tapControl(*complete, "Continue");
        }
    } else if (failed) {
        // While the screen does not take input nothing is tapped, and the interval is not
        // restarted, so Retry follows as soon as input is enabled.
        if (failed->inputEnabled) tapControl(*failed, "Retry");
    } else if (playing && !playing->isFinished() && !screen) {
        // The last resort for a level whose frame no helper took: the middle is tapped only if
        // there is no chat.
        if (!answerChat(*playing)) tapMiddle();
    }
}
