#include "game/ui/SaveFailureToast.h"

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/settings/settings.h"
#include "engine/ui/canvas.h"
#include "game/ui/ToastMessageUI.h"

namespace SaveFailureToast {
namespace {

// Long enough to be read by a player in the middle of a move.
constexpr float kSeconds = 5;
// Above every screen of the game's content (their canvases sort at 100 at most).
constexpr int kSortingOrder = 200;

}  // namespace

void install() {
    engine::Settings::setSaveFailureListener([](const std::string&) { show(); });
}

void uninstall() {
    engine::Settings::setSaveFailureListener({});
}

ToastMessageUI* show() {
    engine::GameObject* prefab = engine::Resources::load<engine::GameObject>(kTemplate);
    if (!prefab) return nullptr;
    engine::GameObject* toast = engine::instantiate(*prefab);
    // A save can fail while one scene hands over to the next: the toast stays for its whole time.
    if (toast) engine::dontDestroyOnLoad(toast);
    if (engine::Canvas* canvas = toast ? toast->getComponent<engine::Canvas>() : nullptr)
        canvas->sortingOrder = kSortingOrder;
    ToastMessageUI* ui = toast ? toast->getComponent<ToastMessageUI>() : nullptr;
    if (!ui) return nullptr;
    ui->message = kMessage;
    ui->color = ui->getColor(ToastMessageUI::ToastType::Failure);
    ui->duration = kSeconds;
    return ui;
}

}  // namespace SaveFailureToast
