// Sizes the rectangle of its object's text to the text: at the end of the frame after each resolved text,
// the font size becomes the size best fit chose (in canvas units, whole) and the width the text's preferred
// width plus `margin`. The text is upper-cased when the component is created.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class Text;
}

class ResizeTextRectTransformToFitText : public engine::Behaviour {
    PP_TYPE(ResizeTextRectTransformToFitText, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;
    float margin = 0;

    static void describe(engine::TypeBuilder<ResizeTextRectTransformToFitText>& t) {
        t.field("margin", &ResizeTextRectTransformToFitText::margin)
            .operation("fit", &ResizeTextRectTransformToFitText::fit);
    }

    void fit();

  protected:
    void awake() override;

  private:
    engine::Task doFit();
};
