/*
 * Hangs a plate from one end of the rod. The setup records where the plate sits relative to the
 * hook, finds the scale and the level, and starts a task that builds two chains a frame later. The
 * chains are parented to the level and not to the hook, so the hook destroys them itself.
 */
#include "game/balancescale/ScaleHook.h"

#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/Chain.h"
#include "game/balancescale/Scale.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void ScaleHook::describe(engine::TypeBuilder<ScaleHook>& t) {
    t.field("leftHook", &ScaleHook::leftHook)
        .field("rightHook", &ScaleHook::rightHook)
        .field("plate", &ScaleHook::plate)
        .field("scale", &ScaleHook::scale);
}

void ScaleHook::initializePlates() {
    // The flag is set before the work, so a second call cannot start another pair of chains.
    if (initialized) return;
    initialized = true;
    // Plate minus hook: a hook at height 5 with its plate at height 3 gives a delta of -2 in y.
    if (ScalePlate* hung = plate.get())
        originalPositionDeltaToPlate = hung->transform().position() - transform().position();
    if (!scale) scale = TransformUtils::findParent<Scale>(&transform(), true);
    level = TransformUtils::findParent<BalanceScaleLevel>(&transform(), true);
    startTask(doCreateChains());
}

engine::Task ScaleHook::doCreateChains() {
    co_await engine::nextFrame();
    // The handles are read after the wait, so a scale or plate that is gone by then just ends the
    // task.
    Scale* owner = scale.get();
    ScalePlate* hung = plate.get();
    // createChain copies scale->solver without looking for it, so the solver must be found before
    // the first chain is made.
    if (!owner || !hung || !owner->findSolver()) co_return;
    leftChain = createChain("LeftChain", leftHook.get(), hung->leftAnchor.get());
    rightChain = createChain("RightChain", rightHook.get(), hung->rightAnchor.get());
}

// Needs a valid scale. The ends, solver, thickness and looks are all assigned before generateChain
// runs.
Chain* ScaleHook::createChain(const char* name, engine::Transform* start, engine::Transform* end) {
    BalanceScaleLevel* owner = level.get();
    engine::GameObject* object = engine::GameObject::create(name, owner ? &owner->transform() : nullptr);
    auto* chain = object->addComponent<Chain>();
    chain->start = start;
    chain->end = end;
    chain->solver = scale->solver;
    chain->thickness = kChainThickness;
    if (BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance()) {
        chain->materialA = refs->chainMaterialA;
        chain->materialB = refs->chainMaterialB;
        chain->linkMesh = refs->chainMesh;
    }
    chain->generateChain();
    return chain;
}

// A handle is empty when its chain was never built, and is then skipped.
void ScaleHook::onDestroy() {
    for (engine::Handle<Chain>* chain : {&leftChain, &rightChain})
        if (Chain* c = chain->get()) engine::destroy(&c->gameObject());
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleHook)
