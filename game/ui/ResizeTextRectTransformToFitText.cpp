/*
 * Fits a text's rectangle to its content. awake, each localized update and the "fit" operation go
 * through fit(), which starts a task that measures at the end of the frame.
 */
#include "game/ui/ResizeTextRectTransformToFitText.h"

#include <string>

#include "engine/localization/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/CapitalizeLocalizedText.h"

void ResizeTextRectTransformToFitText::awake() {
    text = getComponent<engine::Text>();
    if (engine::LocalizedText* localized = getComponent<engine::LocalizedText>())
        localized->onUpdateString.addListener([this](std::string) { fit(); }, this);
    if (engine::Text* label = text.get()) label->text = CapitalizeLocalizedText::toUpper(label->text);
    fit();
}

void ResizeTextRectTransformToFitText::fit() {
    startTask(doFit());
}

engine::Task ResizeTextRectTransformToFitText::doFit() {
    co_await engine::endOfFrame();
    // Looked up after the wait, since the label may have gone by then.
    engine::Text* label = text.get();
    if (!label) co_return;
    // The cast drops the fraction: 50 at 1.5 pixels per unit gives 33. Set before preferredWidth()
    // is read below.
    label->fontSize = int(float(label->fontSizeUsedForBestFit()) / label->pixelsPerUnit());
    label->rectTransform().setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                     label->preferredWidth() + margin);
}

PP_TYPE_IMPL(ResizeTextRectTransformToFitText)
