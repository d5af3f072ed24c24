/*
 * Types a title and subtitle into their labels and, on request, makes both disappear before
 * destroying the object.
 */
#include "game/roadsort/levels/PerfectTextEffect.h"

#include "engine/scene/game_object.h"

namespace RoadSort {

// The component is added on first use and found again later, so showing and hiding drive the same
// typewriter.
engine::TextTypewriter* PerfectTextEffect::typewriterOf(engine::Text* label) {
    if (!label) return nullptr;
    engine::GameObject& owner = label->gameObject();
    auto* typewriter = owner.getComponent<engine::TextTypewriter>();
    if (!typewriter) typewriter = owner.addComponent<engine::TextTypewriter>();
    typewriter->label = label;
    return typewriter;
}

void PerfectTextEffect::showText(const std::string& titleText, const std::string& subtitleText) {
    if (engine::TextTypewriter* t = typewriterOf(title.get())) t->showText(titleText);
    engine::Text* sub = subtitle.get();
    if (!sub) return;
    if (subtitleText.empty()) {
        sub->setText("");
        return;
    }
    if (engine::TextTypewriter* t = typewriterOf(sub)) t->showText(subtitleText);
}

void PerfectTextEffect::hideAndDestroy(float delay) {
    // A later call replaces the pending one: a delay of 5 followed 2 seconds later by a delay of 1
    // hides at about 3 seconds.
    hideTask_.stop();
    hideTask_ = startTask(doHideAfterDelay(delay));
}

engine::Task PerfectTextEffect::doHideAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    for (engine::Text* label : {title.get(), subtitle.get()})
        if (engine::TextTypewriter* t = typewriterOf(label)) t->startDisappearingText();
    // The object outlives the delay by this fixed time, however long the text is.
    co_await engine::waitSeconds(kDisappearSeconds);
    engine::destroy(&gameObject());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PerfectTextEffect)
