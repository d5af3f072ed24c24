/*
 * Fills a container with circles cloned from a prefab, turns them green one at a time and sets the
 * panel's title. No progress index is stored: makeNextCircleGreen finds its place from the
 * circles' own state on each call. The circles therefore have to be added before it is called, or
 * just the optional vibration happens.
 */
#include "game/ui/rewards/ProgressionPanel.h"

#include <algorithm>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "game/services/VibrationManager.h"

namespace {

// More circles than any screen can show; an authored count beyond it is cut here.
constexpr int kMaxCircles = 64;

}  // namespace

void ProgressionPanel::describe(engine::TypeBuilder<ProgressionPanel>& t) {
    t.field("progressionCirclePrefab", &ProgressionPanel::progressionCirclePrefab)
        .field("circleContainer", &ProgressionPanel::circleContainer)
        .field("unlockedText", &ProgressionPanel::unlockedText)
        .field("greenLine", &ProgressionPanel::greenLine)
        .field("vibrateOnGreenCircle", &ProgressionPanel::vibrateOnGreenCircle)
        .field("unlockedLocalizedString", &ProgressionPanel::unlockedLocalizedString)
        .operation("makeNextCircleGreen", &ProgressionPanel::makeNextCircleGreen)
        .operation("hideGreenLine", &ProgressionPanel::hideGreenLine);
}

ProgressionCircle* ProgressionPanel::addCircle() {
    const engine::GameObject* prefab = progressionCirclePrefab.get();
    engine::GameObject* container = circleContainer.get();
    if (!prefab || !container) return nullptr;
    engine::GameObject* circle =
        engine::instantiate(*prefab, {0, 0, 0}, engine::Quaternion::identity(), &container->transform());
    return circle->getComponent<ProgressionCircle>();
}

void ProgressionPanel::addCircles(int count) {
    // A count of zero or less adds nothing, and 100 is cut to 64.
    for (int i = 0; i < std::min(count, kMaxCircles); ++i)
        addCircle();
}

void ProgressionPanel::makeNextCircleGreen() {
    for (ProgressionCircle* circle : gameObject().getComponentsInChildren<ProgressionCircle>()) {
        // A circle counts as green from the moment its animation starts, so two quick calls light
        // two different circles.
        if (circle->isGreen()) continue;
        circle->makeGreen(true);
        break;
    }
    if (vibrateOnGreenCircle) VibrationManager::vibrateGuidePointImpact();
}

void ProgressionPanel::setTitle(const engine::LocalizedString& localizedString, const std::string& fallback) {
    engine::Text* label = unlockedText.get();
    // The plain text goes in first, so the label has something to show when the localized string
    // is empty or there is no binding.
    if (label) label->setText(fallback);
    engine::LocalizedText* binding = unlockedLocalizedString.get();
    if (!localizedString.isEmpty() && binding) {
        binding->setStringReference(localizedString);
        binding->setEnabled(true);
    }
    if (label) label->gameObject().setActive(true);
}

void ProgressionPanel::hideGreenLine() {
    if (engine::GameObject* line = greenLine.get()) line->setActive(false);
}

PP_TYPE_IMPL(ProgressionPanel)
