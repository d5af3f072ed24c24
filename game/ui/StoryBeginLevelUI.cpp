/*
 * Fills in the title card and closes it on an accepted click. start() connects the continue button
 * to handleClick(), which templates can also bind as an operation, so both routes pass the same
 * input check. The setters write straight to the widgets and keep no copy; a title or colour set
 * while its handle is empty is dropped.
 */
#include "game/ui/StoryBeginLevelUI.h"

#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/VibrationManager.h"
#include "game/ui/CapitalizeLocalizedText.h"
#include "game/ui/UIUtils.h"

void StoryBeginLevelUI::describe(engine::TypeBuilder<StoryBeginLevelUI>& t) {
    t.field("bg", &StoryBeginLevelUI::bg)
        .field("continueButton", &StoryBeginLevelUI::continueButton)
        .field("titleText", &StoryBeginLevelUI::titleText)
        .operation("handleClick", &StoryBeginLevelUI::handleClick);
}

void StoryBeginLevelUI::start() {
    UIManager::start();
    if (engine::Button* button = continueButton.get())
        button->onClick.addListener([this] { handleClick(); }, this);
}

void StoryBeginLevelUI::setTitle(const engine::LocalizedString& localizedTitle, const std::string& title) {
    if (engine::Text* label = titleText.get())
        UIUtils::setLocalizedText(&label->transform(), &localizedTitle, title, false);
}

void StoryBeginLevelUI::setContinueButtonText(const std::string& text) {
    UIUtils::setButtonText(continueButton.get(), CapitalizeLocalizedText::toUpper(text));
}

void StoryBeginLevelUI::setBackgroundColor(engine::Color color) {
    if (engine::Image* image = bg.get()) image->setColor(color);
}

void StoryBeginLevelUI::handleClick() {
    // The check comes before the haptic, so an ignored tap does not vibrate either.
    if (!inputEnabled) return;
    VibrationManager::vibrateLightImpact();
    hideAndDestroy();
}

PP_TYPE_IMPL(StoryBeginLevelUI)
