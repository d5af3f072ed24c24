#include "game/ui/SaveFailureToast.h"

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/settings/settings.h"
#include "game/ui/ToastMessageUI.h"

namespace SaveFailureToast {
namespace {

// Long enough to be read by a player in the middle of a move.
constexpr float kSeconds = 5;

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
    ToastMessageUI* ui = toast ? toast->getComponent<ToastMessageUI>() : nullptr;
    if (!ui) return nullptr;
    ui->message = kMessage;
    ui->color = ui->getColor(ToastMessageUI::ToastType::Failure);
    ui->duration = kSeconds;
    return ui;
}

}  // namespace SaveFailureToast
