#include "app/balance_bot.h"

#include <vector>

#include "engine/input/input_injector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceLevelSelectionUI.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"

namespace {

template <class Screen>
Screen* shownScreen() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* screen = manager ? dynamic_cast<Screen*>(manager->ui.get()) : nullptr;
    return screen && screen->inputEnabled && !screen->isFadingIn() ? screen : nullptr;
}

engine::RectTransform* control(engine::Transform& root, const char* path) {
    engine::Transform* found = root.find(path);
    return found && found->gameObject().activeInHierarchy() ? &engine::RectTransform::of(found->gameObject())
                                                            : nullptr;
}

}  // namespace

BalanceBot::BalanceBot(int rounds, std::FILE* out) : rounds_(rounds), out_(out) {}

// A finger on the middle of the control (screen-space canvases lie in screen pixels), once nothing
// covers it; false while something does.
bool BalanceBot::tap(const engine::RectTransform& target) {
    const auto corners = target.worldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current().raycastAll(middle);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    const engine::Transform* at = top ? &top->transform() : nullptr;
    while (at && at != &target.transform())
        at = at->parent();
    if (!at) return false;
    engine::InputInjector::tap(0, middle);
    return true;
}

void BalanceBot::step() {
    if (done_) return;
    if (++roundFrames_ > kRoundFrameLimit) {
        fail("round " + std::to_string(round_) + " took too long");
        return;
    }
    switch (stage_) {
        case Stage::Menu:
            stepMenu();
            break;
        case Stage::Selection:
            stepSelection();
            break;
        case Stage::Level:
            stepLevel();
            break;
        case Stage::BackHome:
            stepBackHome();
            break;
    }
}

void BalanceBot::stepMenu() {
    BalanceScale::BalanceMenuUI* menu = shownScreen<BalanceScale::BalanceMenuUI>();
    engine::RectTransform* sort = menu ? control(menu->transform(), "SortButton") : nullptr;
    if (!sort || ++screenFrames_ < kScreenFrames || !tap(*sort)) return;
    screenFrames_ = 0;
    print("balance round " + std::to_string(round_) + ": home menu, taps Sort");
    stage_ = Stage::Selection;
}

void BalanceBot::stepSelection() {
    BalanceScale::BalanceLevelSelectionUI* selection = shownScreen<BalanceScale::BalanceLevelSelectionUI>();
    if (!selection || selection->buttons.empty() || ++screenFrames_ < kScreenFrames) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    if (manager->levelStructure.get() != manager->sortLevelStructure.get()) {
        fail("the sort button did not select the sort levels");
        return;
    }
    int playable = 0;
    for (size_t i = 0; i < selection->buttons.size(); ++i) {
        BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
        const engine::Text* label = button ? button->levelText.get() : nullptr;
        if (!label || label->text != std::to_string(i + 1)) {
            fail("level button " + std::to_string(i) + " is not labelled " + std::to_string(i + 1));
            return;
        }
        if (button->isEnabled()) ++playable;
    }
    BalanceScale::BalanceLevelSelectionButton* first = selection->buttons.front().get();
    if (selection->buttons.size() != 40 || !first->isEnabled()) {
        fail("expected 40 level buttons with level 1 playable");
        return;
    }
    if (!tap(engine::RectTransform::of(first->gameObject()))) return;
    screenFrames_ = 0;
    print("balance round " + std::to_string(round_) + ": level selection shows " +
          std::to_string(selection->buttons.size()) + " levels, " + std::to_string(playable) +
          " playable, taps level 1");
    stage_ = Stage::Level;
}

void BalanceBot::stepLevel() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* level = manager ? dynamic_cast<BalanceScale::BalanceScaleLevel*>(manager->level.get()) : nullptr;
    BalanceScale::BalanceScaleLevelUI* hud = level ? level->getUi() : nullptr;
    engine::RectTransform* home = hud ? control(hud->transform(), "HomeButton") : nullptr;
    if (!home) return;
    if (levelFrames_++ == 0)
        print("balance round " + std::to_string(round_) + ": level " +
              std::to_string(manager->getLevelIndex()) + " shows its HUD");
    if (levelFrames_ < kLevelFrames || !tap(*home)) return;
    print("balance round " + std::to_string(round_) + ": taps the HUD's home button");
    levelFrames_ = 0;
    stage_ = Stage::BackHome;
}

void BalanceBot::stepBackHome() {
    if (!shownScreen<BalanceScale::BalanceMenuUI>()) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    if (manager->level) return;
    print("balance round " + std::to_string(round_) + ": back on the home menu");
    ++ended_;
    ++round_;
    roundFrames_ = 0;
    stage_ = Stage::Menu;
    if (ended_ >= rounds_) done_ = true;
}

void BalanceBot::fail(const std::string& why) {
    print("balance bot stuck: " + why);
    stuck_ = true;
    done_ = true;
}

void BalanceBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    std::fflush(out_);
}
