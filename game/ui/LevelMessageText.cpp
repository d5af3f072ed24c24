/*
 * Fits a box to a message by measuring the label once it holds the text. Without a label only the
 * owner is shown, and without a box the text is set but nothing is resized.
 */
#include "game/ui/LevelMessageText.h"

#include <algorithm>

#include "engine/input/screen.h"

void LevelMessageText::showFitted(engine::GameObject& owner, engine::Text* label, engine::RectTransform* box,
                                  const std::string& message) {
    owner.setActive(true);
    if (!label) return;
    label->setText(message);
    if (!box) return;
    const float widest = static_cast<float>(engine::Screen::width()) - kScreenMargin;
    // On a screen 1080 wide the limit is 1020: a text of 500 gives 600, one of 1000 gives 1020
    // instead of 1100.
    const float width = std::min(label->preferredWidth() + kContainerPadding, widest);
    box->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void LevelMessageText::setText(const std::string& message) {
    showFitted(gameObject(), text.get(), container.get(), message);
}

void LevelMessageText::showLoadingAnimation() {
    if (engine::Image* i = icon.get()) i->gameObject().setActive(false);
    if (engine::GameObject* animation = loadingAnimation.get()) animation->setActive(true);
}

PP_TYPE_IMPL(LevelMessageText)
