// A panel showing an item's live render with its percentage.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/rewards/ProgressionRender.h"

// Groups the widgets of a render panel behind handles. The one piece of behaviour is the percent
// label; the images are left to other code.
class ProgressionRenderPanelUI : public engine::Behaviour {
    PP_TYPE(ProgressionRenderPanelUI, engine::Behaviour)
  public:
    engine::Handle<ProgressionRender> render;
    engine::Handle<engine::Image> fgImage;
    engine::Handle<engine::Image> bgImage;
    engine::Handle<engine::Image> renderImage;
    // Whole percent, not a fraction. Writing it directly leaves the label unchanged;
    // updateUnlockedText sets both.
    int percentage = 0;
    engine::Handle<engine::Text> unlockedText;
    engine::Handle<engine::Image> confetti;

    static void describe(engine::TypeBuilder<ProgressionRenderPanelUI>& t) {
        // The type builder receives these strings as the field names, so they have to be kept in
        // step with the members by hand.
        t.field("render", &ProgressionRenderPanelUI::render)
            .field("fgImage", &ProgressionRenderPanelUI::fgImage)
            .field("bgImage", &ProgressionRenderPanelUI::bgImage)
            .field("renderImage", &ProgressionRenderPanelUI::renderImage)
            .field("percentage", &ProgressionRenderPanelUI::percentage)
            .field("unlockedText", &ProgressionRenderPanelUI::unlockedText)
            .field("confetti", &ProgressionRenderPanelUI::confetti);
    }

    // The label shows the percentage followed by "%".
    void updateUnlockedText(int value) {
        // Stored before the label is looked up, so the value is kept even without a label.
        percentage = value;
        if (engine::Text* label = unlockedText.get()) label->setText(std::to_string(value) + "%");
    }
};
