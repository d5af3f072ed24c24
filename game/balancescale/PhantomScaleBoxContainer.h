// A spare box beside a scale, "on the table", where the player may park weights. Its stack is a phantom
// stack: it joins the scale's right plate for touches and moves, but its weights count in neither plate
// total nor the balance. The first time a player meets it, a hint text and a speech bubble teach its use;
// the stored level at which that ended keeps it from being taught again.
#pragma once

#include <memory>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/PersistedInt.h"

class ReleaseFlag;
class TextSpeechBubble;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace BalanceScale {

class BalanceScaleLevel;
class Scale;
class ScaleBox;
class WeightStack;

class PhantomScaleBoxContainer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PhantomScaleBoxContainer, LevelStartAwareBehavior, "BalanceScale.PhantomScaleBoxContainer")
  public:
    static constexpr const char* kHintText = "You can store weights on the table";
    static constexpr const char* kBubbleText = "You can store a weight here";
    static constexpr const char* kBubbleObjectName = "TextSpeechBubble";
    // How often a sort level is looked at while the teaching waits for its moment.
    static constexpr float kWaitPoll = 0.1f;
    // How often the box is looked at while the teaching waits for a stored weight.
    static constexpr float kStoredPoll = 0.25f;
    // From the stored weight (hint and bubble gone) to the teaching being written down.
    static constexpr float kTaughtDelay = 0.5f;

    engine::Handle<Scale> scale;
    engine::Handle<WeightStack> weightStack;
    engine::Handle<ScaleBox> box;
    engine::Handle<TextSpeechBubble> speechBubble;
    // The level index at which the teaching ended; 0 or less: not taught yet.
    engine::AssetRef<PersistedInt> didTeachAtLevel;

    static void describe(engine::TypeBuilder<PhantomScaleBoxContainer>& t);

    // A box from `prefab` under `parent`, remembering its teaching in `taught`; none without a prefab or
    // when the prefab holds no container.
    static PhantomScaleBoxContainer* create(engine::GameObject* prefab, engine::Transform* parent,
                                            const engine::AssetRef<PersistedInt>& taught);

    // Joins the box to the level's first scale (its right plate) and starts the teaching when due.
    void initialize() override;
    // Some move exists without the box: a scale without stacks, an empty stack, or two tops of one colour.
    bool areWeightsMovableWithoutPhantom() const;
    void showSpeechBubble();
    // The hint text shown by the teaching, until it is released.
    bool isShowingHint() const;

  private:
    engine::Task doTeach();
    BalanceScaleLevel* findLevel() const;
    void releaseHint();
    void destroyBubble();
    void markTaught();

    std::shared_ptr<ReleaseFlag> hintRelease_;
};

}  // namespace BalanceScale
