#include "game/ui/FadeThroughMessageUI.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

void FadeThroughMessageUI::describe(engine::TypeBuilder<FadeThroughMessageUI>& t) {
    t.field("message", &FadeThroughMessageUI::message)
        .field("subtitle", &FadeThroughMessageUI::subtitle)
        .field("duration", &FadeThroughMessageUI::duration)
        .field("text", &FadeThroughMessageUI::text)
        .field("subtitleText", &FadeThroughMessageUI::subtitleText);
}

namespace {

void show(engine::Text* label, const std::string& value) {
    if (!label) return;
    label->text = value;
    label->gameObject().setActive(!value.empty());
}

}  // namespace

void FadeThroughMessageUI::start() {
    UIManager::start();
    show(text.get(), message);
    show(subtitleText.get(), subtitle);
    hideAndDestroyAfterDelay(duration, kDefaultHideDuration);
}
