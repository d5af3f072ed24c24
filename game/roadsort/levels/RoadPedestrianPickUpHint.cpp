/*
 * Polls the board and keeps at most one message and one arrow alive. Each tick first retires an
 * arrow whose pick-up is done, then either gives the text to the first tracker in list order that
 * wants it or withdraws the text now shown. Text and arrow keep separate tracker indices, because
 * an arrow may outlive its text.
 */
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/ColorUtils.h"

namespace RoadSort {

// A road or goal that no longer exists gives false, so its hint is withdrawn on the next tick.
bool RoadPedestrianPickUpHint::PedestrianPickUpTracker::shouldShowHint() const {
    const DrawablePathGroup* group = pathGroup.get();
    const PickingUpPedestriansGoal* goal = pickingUpGoal.get();
    return group && goal && group->areAllConnected() && !goal->isGoalComplete();
}

std::string RoadPedestrianPickUpHint::hintMessage(Common::ColorType colorType) {
    const std::string hex = ColorUtils::getHex(Common::ColorTypeHelper::getColor(colorType));
    // Stays "Unknown" for a colour value that has no listed name.
    std::string name = "Unknown";
    for (const auto& [type, typeName] : engine::EnumNames<Common::ColorType>::names())
        if (type == colorType) name = typeName;
    return "Pick up <color=#" + hex + ">" + name + "</color> pedestrians";
}

engine::Task RoadPedestrianPickUpHint::monitor() {
    // Ends for good once the hint is found inactive or disabled before a wait.
    while (isActiveAndEnabled()) {
        // The wait comes first, so the earliest check falls half a second after the start.
        co_await engine::waitSeconds(kPollSeconds);
        tick();
    }
}

bool RoadPedestrianPickUpHint::areAllPathGroupsConnected() const {
    for (const auto& handle : allPathGroups)
        if (const DrawablePathGroup* group = handle.get(); group && !group->areAllConnected()) return false;
    return true;
}

void RoadPedestrianPickUpHint::destroyArrow() {
    if (engine::GameObject* arrow = busStopHintArrow.get()) engine::destroy(arrow);
    busStopHintArrow = nullptr;
    currentArrow_ = -1;
}

void RoadPedestrianPickUpHint::tick() {
    // Checked apart from the text, which may already have gone because a road broke.
    if (busStopHintArrow && currentArrow_ >= 0 && size_t(currentArrow_) < pedestrianTrackers.size()) {
        const PickingUpPedestriansGoal* goal = pedestrianTrackers[size_t(currentArrow_)].pickingUpGoal.get();
        if (!goal || goal->isGoalComplete()) destroyArrow();
    }
    const bool allConnected = areAllPathGroupsConnected();
    if (currentText_ < 0) {
        if (!allConnected) return;
        for (size_t i = 0; i < pedestrianTrackers.size(); ++i)
            if (pedestrianTrackers[i].shouldShowHint()) {
                // Must be set before showHintText(), which reads it to find the tracker whose road
                // may get an arrow.
                currentText_ = int(i);
                showHintText(pedestrianTrackers[i].color);
                return;
            }
        return;
    }
    const bool stillWanted = size_t(currentText_) < pedestrianTrackers.size() &&
                             pedestrianTrackers[size_t(currentText_)].shouldShowHint();
    if (!stillWanted || !allConnected) {
        // The next text is chosen on a later tick, so two messages never swap within one.
        hideHintText();
        currentText_ = -1;
    }
}

void RoadPedestrianPickUpHint::showHintText(Common::ColorType colorType) {
    const FeatureFlags* flags = FeatureFlags::Instance();
    if ((flags && flags->recordingAd.enabled()) || hintText) return;
    hintText = gameObject().addComponent<ShowLevelMessageText>();
    hintText->showText(hintMessage(colorType));
    destroyArrow();
    if (!showHintArrows || currentText_ < 0 || size_t(currentText_) >= pedestrianTrackers.size()) return;
    const PathVisualizer* visualizer = pedestrianTrackers[size_t(currentText_)].pathVisualizer.get();
    // The cast also fails for a missing visualizer, so such a road gets the text alone.
    if (!dynamic_cast<const BusStopPathVisualizer*>(visualizer)) return;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* arrow = refs ? refs->pathArrowVisualAtBusStop.get() : nullptr;
    if (!arrow) return;
    busStopHintArrow = engine::instantiate(*arrow, &transform());
    currentArrow_ = currentText_;
}

void RoadPedestrianPickUpHint::hideHintText() {
    // The message shrinks away as its component goes.
    if (ShowLevelMessageText* text = hintText.get()) engine::destroy(text);
    hintText = nullptr;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadPedestrianPickUpHint)
