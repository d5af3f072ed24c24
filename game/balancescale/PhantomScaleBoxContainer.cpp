/*
 * Adds a spare weight stack to a level's scale and runs a one-time lesson about it. create()
 * copies the prefab and registers the copy with the level, initialize() attaches the stack to the
 * first scale and decides whether to teach, and doTeach() then runs as a task across many frames.
 * The lesson shows a hint and a bubble, polls until the phantom stack holds a weight, and writes
 * the level index to didTeachAtLevel. That stored number is what initialize() reads next time.
 */
#include "game/balancescale/PhantomScaleBoxContainer.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/ReleaseFlag.h"

namespace BalanceScale {

void PhantomScaleBoxContainer::describe(engine::TypeBuilder<PhantomScaleBoxContainer>& t) {
    t.field("scale", &PhantomScaleBoxContainer::scale)
        .field("weightStack", &PhantomScaleBoxContainer::weightStack)
        .field("box", &PhantomScaleBoxContainer::box)
        .field("didTeachAtLevel", &PhantomScaleBoxContainer::didTeachAtLevel);
}

PhantomScaleBoxContainer* PhantomScaleBoxContainer::create(engine::GameObject* prefab,
                                                           engine::Transform* parent,
                                                           const engine::AssetRef<PersistedInt>& taught) {
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::instantiate(*prefab, parent);
    auto* container = made->getComponent<PhantomScaleBoxContainer>();
    if (!container) {
        engine::Log::error("The spare box template holds no PhantomScaleBoxContainer", made);
        // The copy is already in the scene under the parent, so it has to be removed before giving
        // up.
        engine::destroyImmediate(made);
        return nullptr;
    }
    // Must be set before registering: initialize() may run inside that call, and it reads this
    // value to decide whether to teach.
    container->didTeachAtLevel = taught;
    // Joins the level now: a box made while the level starts is initialised at once.
    container->registerWithLevel();
    return container;
}

BalanceScaleLevel* PhantomScaleBoxContainer::findLevel() const {
    return BalanceScaleLevel::enclosing(const_cast<engine::Transform*>(&transform()));
}

void PhantomScaleBoxContainer::initialize() {
    BalanceScaleLevel* level = findLevel();
    LevelConfigurator* configurator = level ? level->configurator.get() : nullptr;
    ScaleController* controller = configurator ? configurator->scaleController.get() : nullptr;
    // A missing level, configurator or controller ends up as an empty list, so one check below
    // covers each broken link. On that path scale is not assigned and no lesson starts.
    const std::vector<Scale*> scales = controller ? controller->getScales() : std::vector<Scale*>{};
    if (scales.empty()) {
        engine::Log::error("The spare box needs a level whose scale controller has a scale", this);
        return;
    }
    scale = scales.front();
    WeightStack* stack = weightStack.get();
    ScalePlate* right = scale->getPlate(false);
    // The count goes up only when the stack really joined a plate, which keeps phantomStackCount
    // in step with the stacks added here.
    if (stack && right) {
        right->addWeightStack(stack);
        scale->phantomStackCount += 1;
    }
    PersistedInt* taught = didTeachAtLevel.get();
    // A stored 0 or a missing asset starts the lesson; a stored 3 skips it. Without an asset
    // markTaught() has nowhere to write, so the lesson starts again with the next box.
    if (!taught || taught->getValue() <= 0) startTask(doTeach());
}

// Compares the top colours of the real stacks in one pass, each against those seen before it. Tops
// of red, blue, red give true at the third stack; red, blue, green give false. Phantom stacks are
// skipped, so a scale holding nothing else gives false.
bool PhantomScaleBoxContainer::areWeightsMovableWithoutPhantom() const {
    const Scale* on = scale.get();
    if (!on) return true;
    const std::vector<WeightStack*> stacks = on->getWeightStacks();
    if (stacks.empty()) return true;
    std::vector<engine::Color> tops;
    for (const WeightStack* stack : stacks) {
        if (stack->isPhantom) continue;
        const Weight* top = stack->getTopWeight();
        if (!top) return true;
        for (const engine::Color& seen : tops)
            if (SortScaleController::sameColor(seen, top->color)) return true;
        tops.push_back(top->color);
    }
    return false;
}

void PhantomScaleBoxContainer::showSpeechBubble() {
    BalanceScaleLevel* level = findLevel();
    engine::GameObject* object =
        engine::GameObject::create(kBubbleObjectName, level ? &level->transform() : nullptr);
    // Kept inactive while the component is added and filled in, so the bubble is active only once
    // its text, size and position are set.
    object->setActive(false);
    auto* bubble = object->addComponent<TextSpeechBubble>();
    bubble->message = kBubbleText;
    bubble->allowAutomaticLineBreak = false;
    bubble->scale = 0.75f;
    bubble->offset = {0, 0.5f, 0};
    object->transform().setPosition(transform().position());
    object->setActive(true);
    speechBubble = bubble;
}

bool PhantomScaleBoxContainer::isShowingHint() const {
    // The release flag is shared with the UI that returned it, so this also turns false when the
    // hint is released from elsewhere.
    return hintRelease_ && !hintRelease_->isReleased();
}

void PhantomScaleBoxContainer::releaseHint() {
    if (hintRelease_) hintRelease_->release();
    // Dropping the flag makes a second call do nothing.
    hintRelease_.reset();
}

void PhantomScaleBoxContainer::destroyBubble() {
    if (TextSpeechBubble* bubble = speechBubble.get()) engine::destroy(&bubble->gameObject());
    speechBubble = engine::Handle<TextSpeechBubble>();
}

void PhantomScaleBoxContainer::markTaught() {
    BalanceScaleLevel* level = findLevel();
    // Without a level it stores 1, the smallest value that initialize() takes as already taught.
    if (PersistedInt* taught = didTeachAtLevel.get()) taught->setValue(level ? level->levelIndex : 1);
}

// Holds the configurator by handle and fetches the controller anew after each wait, since either
// may be gone by the time the task resumes.
engine::Task PhantomScaleBoxContainer::doTeach() {
    BalanceScaleLevel* level = findLevel();
    const engine::Handle<LevelConfigurator> configurator(level ? level->configurator.get() : nullptr);
    auto controller = [configurator]() -> ScaleController* {
        LevelConfigurator* c = configurator.get();
        return c ? c->scaleController.get() : nullptr;
    };
    // On sort levels the box is taught when it is the only way on: a weight held and no other move left.
    if (dynamic_cast<SortLevelConfigurator*>(configurator.get())) {
        while (gameObject().activeInHierarchy()) {
            ScaleController* c = controller();
            if (c && c->getFocusedWeight() && !areWeightsMovableWithoutPhantom()) break;
            co_await engine::waitSeconds(kWaitPoll);
        }
    }
    ScaleController* c = controller();
    // A level that is already complete gets no hint or bubble, but the task still goes on to watch
    // the box.
    if (!c || !c->isComplete()) {
        BalanceScaleLevelUI* ui = level ? level->getUi() : nullptr;
        if (ui) hintRelease_ = ui->showHintText(kHintText, true);
        showSpeechBubble();
    }
    co_await engine::nextFrame();
    WeightStack* phantom = nullptr;
    if (Scale* on = scale.get())
        for (WeightStack* stack : on->getWeightStacks())
            if (stack->isPhantom) {
                phantom = stack;
                break;
            }
    // A handle again, because the stack has to be looked up after each wait below; a stack that is
    // gone reads as null and counts as holding nothing.
    const engine::Handle<WeightStack> box(phantom);
    if (!gameObject().activeInHierarchy() || !phantom) {
        markTaught();
        co_return;
    }
    while (true) {
        // A weight stored 0.1 s after one look is noticed 0.15 s later, at the next. Hint and
        // bubble go at once, and the lesson is written down 0.5 s after that.
        co_await engine::waitSeconds(kStoredPoll);
        if (!gameObject().activeInHierarchy()) {
            markTaught();
            co_return;
        }
        WeightStack* stack = box.get();
        if (stack && stack->getTopWeight()) {
            releaseHint();
            destroyBubble();
            co_await engine::waitSeconds(kTaughtDelay);
            markTaught();
            co_return;
        }
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::PhantomScaleBoxContainer)
