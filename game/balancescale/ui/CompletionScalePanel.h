// The little scale of the balance completion screen. addSlabs drops coin slabs onto its two sides: 10 on
// the left (from 0 s, one every 0.1 s) and 8 on the right (from 0.5 s, one every 0.1 s); each slab falls
// 50 units into place over 0.25 s while it grows from nothing over 0.5 s, and 0.25 s later the scale's top
// sinks one unit per slab (never below -38) with a selection haptic. showCurrencyAnimation shrinks every
// slab away, flies half as many coins from the emitter and lets the top spring back; each coin that ends
// its flight plays a selection haptic. No game code calls addCoinSlab or showCurrencyAnimation: they serve
// the template's wiring and the editor's preview (generate).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class UIParticleImage;
}  // namespace engine

namespace BalanceScale {

class CompletionScalePanel : public engine::Behaviour {
    PP_TYPE_NAMED(CompletionScalePanel, engine::Behaviour, "BalanceScale.CompletionScalePanel")
  public:
    static constexpr int kLeftSlabs = 10;
    static constexpr int kRightSlabs = 8;
    static constexpr float kRightDelay = 0.5f;
    static constexpr float kSlabPeriod = 0.1f;
    static constexpr float kDropHeight = 50;
    static constexpr float kLowestTop = -38;
    static constexpr float kHapticCooldown = 0.05f;
    // How early a slab may come: sums of frame times are not exact.
    static constexpr float kTimeTolerance = 1e-4f;

    // One slab, copied for each (kept inactive in the template).
    engine::Handle<engine::Image> coinSlabTemplate;
    engine::Handle<engine::Image> scaleBottom;
    engine::Handle<engine::Image> scaleTop;
    engine::Handle<engine::RectTransform> leftStack;
    engine::Handle<engine::RectTransform> rightStack;
    // Bottom first.
    std::vector<engine::Handle<engine::Image>> leftSlabs;
    std::vector<engine::Handle<engine::Image>> rightSlabs;
    // The running movement of the scale's top.
    engine::SequenceHandle tween;
    engine::Handle<engine::UIParticleImage> coinAttractionEmitter;

    static void describe(engine::TypeBuilder<CompletionScalePanel>& t);

    // Both sides' slab drops, side by side; nothing while the panel is inactive.
    void addSlabs();
    void addSlab(std::vector<engine::Handle<engine::Image>>& stackList, engine::RectTransform* stack);
    // One slab on the right when it has fewer whole fives than the left, else on the left.
    void addCoinSlab();
    void showCurrencyAnimation();
    void generate();
    int slabCount() const { return int(leftSlabs.size() + rightSlabs.size()); }

  protected:
    void start() override;

  private:
    engine::Task doAddSlabs(int count, float delay, float period, bool left);
    engine::Task doAnimateAddedSlabAfterDelay(float delay);
    engine::Task doPlayEmitterAfterDelay(float delay);
};

}  // namespace BalanceScale
