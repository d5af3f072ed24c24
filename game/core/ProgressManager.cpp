/*
 * Connects a progress provider to the HUD bar. Waking may pick a provider from the scene and then
 * prepares the fill; after that update polls the provider and moves the fill's right edge. The
 * last drawn value is shared between update and resetBarFill, which uses it to force a redraw.
 */
#include "game/core/ProgressManager.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ProgressProvider.h"
#include "game/util/TransformUtils.h"

namespace {

// The scene search reaches four levels below each root.
constexpr int kProviderSearchDepth = 5;
// How deep the level texts are looked for below the manager.
constexpr int kTextSearchDepth = 5;

}  // namespace

void ProgressManager::describe(engine::TypeBuilder<ProgressManager>& t) {
    // The drawn progress and the two level texts are left out because they are run-time state.
    t.field("progressBarContainer", &ProgressManager::progressBarContainer)
        .field("progressBarFill", &ProgressManager::progressBarFill)
        .field("progressBarWidth", &ProgressManager::progressBarWidth)
        .field("findProgressProviderOnScene", &ProgressManager::findProgressProviderOnScene)
        .field("progressProvider", &ProgressManager::progressProvider)
        .field("title", &ProgressManager::title)
        .field("applyColorGradient", &ProgressManager::applyColorGradient)
        .field("colorGradient", &ProgressManager::colorGradient)
        .field("progressBarFillImage", &ProgressManager::progressBarFillImage);
}

void ProgressManager::awake() {
    // The search result replaces a provider set beforehand, and finding none hides the frame.
    if (findProgressProviderOnScene)
        setProgressProvider(TransformUtils::findInScene<ProgressProvider>(kProviderSearchDepth));
    handleLevelStarted();
}

void ProgressManager::setProgressProvider(ProgressProvider* provider) {
    progressProvider = provider;
    if (engine::RectTransform* container = progressBarContainer.get()) {
        resetBarFill();
        container->gameObject().setActive(provider != nullptr);
    }
}

void ProgressManager::handleLevelStarted() {
    engine::RectTransform* fill = progressBarFill.get();
    // Without a fill the level texts are not looked up either.
    if (!fill) return;
    progressBarFillImage = fill->getComponent<engine::Image>();
    progressBarWidth = fill->rect().width;
    resetBarFill();
    fromLevelText_ = TransformUtils::find<engine::Text>(&transform(), fromLevelTextName, kTextSearchDepth);
    toLevelText_ = TransformUtils::find<engine::Text>(&transform(), toLevelTextName, kTextSearchDepth);
}

void ProgressManager::resetBarFill() {
    // A clamped progress is never -1, so the next update with a provider draws even if the value
    // has not changed.
    drawnProgress_ = kNotDrawn;
    if (engine::RectTransform* fill = progressBarFill.get())
        fill->setOffsetMax({-progressBarWidth, fill->offsetMax().y});
}

void ProgressManager::update() {
    engine::RectTransform* fill = progressBarFill.get();
    ProgressProvider* provider = progressProvider.get();
    if (!fill || !provider) return;
    // Clamping comes before the comparison, so a provider moving from 1.5 to 1.2 causes no redraw:
    // both count as 1.
    const float progress = engine::mathf::clamp01(provider->getProgress());
    if (progress == drawnProgress_) return;
    drawnProgress_ = progress;
    // With a width of 200 and progress 0.25 the right edge sits at -50, and the gradient is read
    // at 0.75.
    fill->setOffsetMax({-progress * progressBarWidth, fill->offsetMax().y});
    if (applyColorGradient)
        if (engine::Image* image = progressBarFillImage.get())
            image->setColor(colorGradient.evaluate(1 - progress));
}

PP_TYPE_IMPL(ProgressManager)
