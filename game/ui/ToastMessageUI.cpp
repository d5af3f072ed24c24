#include "game/ui/ToastMessageUI.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/UIUtils.h"

void ToastMessageUI::describe(engine::TypeBuilder<ToastMessageUI>& t) {
    t.field("text", &ToastMessageUI::text)
        .field("duration", &ToastMessageUI::duration)
        .field("message", &ToastMessageUI::message)
        .field("localizedMessage", &ToastMessageUI::localizedMessage)
        .field("color", &ToastMessageUI::color)
        .field("bg", &ToastMessageUI::bg)
        .field("icon", &ToastMessageUI::icon)
        .field("iconSprite", &ToastMessageUI::iconSprite)
        .field("successColor", &ToastMessageUI::successColor)
        .field("failColor", &ToastMessageUI::failColor)
        .field("infoColor", &ToastMessageUI::infoColor);
}

engine::Color ToastMessageUI::getColor(ToastType type) const {
    switch (type) {
        case ToastType::Success:
            return successColor;
        case ToastType::Failure:
            return failColor;
        case ToastType::Info:
            return infoColor;
    }
    return engine::Color{0, 0, 0, 0};
}

void ToastMessageUI::start() {
    if (engine::RichText* label = text.get())
        UIUtils::setLocalizedText(&label->transform(), &localizedMessage, message, false);
    if (engine::Image* picture = icon.get(); picture && iconSprite) {
        picture->sprite = iconSprite.get();
        picture->gameObject().setActive(true);
    }
    const engine::Color keep{0, 0, 0, 1};
    if (!(color == keep))
        if (engine::Image* background = bg.get()) background->setColor(color);
    hideAndDestroyAfterDelay(duration, kDefaultHideDuration);
    UIManager::start();
}

PP_TYPE_IMPL(ToastMessageUI)
