// The large typed headline of a solved board ("Perfect!" over "Roads sorted") and of an unlocked vehicle:
// a title and a subtitle label, each typed in and taken away by its typewriter.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/text.h"
#include "engine/ui/text_typewriter.h"

namespace RoadSort {

class PerfectTextEffect : public engine::Behaviour {
    PP_TYPE_NAMED(PerfectTextEffect, engine::Behaviour, "RoadSort.PerfectTextEffect")
  public:
    // How long the typewriters get to take the text away before the effect is destroyed.
    static constexpr float kDisappearSeconds = 3.0f;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> subtitle;

    static void describe(engine::TypeBuilder<PerfectTextEffect>& t) {
        t.field("title", &PerfectTextEffect::title).field("subtitle", &PerfectTextEffect::subtitle);
    }

    // Types the title in, and the subtitle when it is not empty.
    void showText(const std::string& titleText, const std::string& subtitleText);
    // After `delay` seconds both texts go letter by letter; the effect is destroyed kDisappearSeconds
    // later.
    void hideAndDestroy(float delay);

    // The typewriter of a label, added when the label has none.
    static engine::TextTypewriter* typewriterOf(engine::Text* label);

  private:
    engine::Task doHideAfterDelay(float delay);
    engine::TaskHandle hideTask_;
};

}  // namespace RoadSort
