/*
 * Fills in a toast when it starts and schedules its end. start reads the message, icon, colour and
 * duration once, so whoever creates the toast must set them before it runs. It does not consult
 * getColor: a caller that wants the colour of a type has to store it in color itself.
 */
#include "game/ui/ToastMessageUI.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/UIStyle.h"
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
    if (engine::Image* background = bg.get()) {
        if (!(color == keep)) background->setColor(color);
        if (engine::RichText* label = text.get()) {
            const UIStyle::Palette& palette = UIStyle::shared();
            // Read back after the tint, so a background that kept its template colour is judged by
            // that colour.
            engine::Color shown = background->color();
            // Taking over the panel's alpha leaves only red, green and blue to decide: a
            // half-transparent background in the panel's colour still counts as the panel.
            shown.a = palette.panel.a;
            const bool onPanel = shown == palette.panel;
            engine::Color ink = onPanel ? palette.panelText : UIStyle::kWhite;
            // Only the hue of the label changes; its own transparency is kept.
            ink.a = label->color().a;
            label->setColor(ink);
        }
    }
    hideAndDestroyAfterDelay(duration, kDefaultHideDuration);
    UIManager::start();
}

PP_TYPE_IMPL(ToastMessageUI)
