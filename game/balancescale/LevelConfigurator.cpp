/*
 * Prepares a balance level by reusing the scales already in it, building them from an asset or
 * template, or generating them. Both kinds first run the shared lookup of level and controller,
 * then pick their source and keep the general controller handle and their own typed one pointing
 * at the same scale. Count generation runs as a task spread over frames, while sort generation
 * finishes within the call. The hint button is tied to a solver that is added on first use. Sort
 * levels also run a small tutorial, whose text is held through a release flag and replaced by a
 * polling task.
 */
#include "game/balancescale/LevelConfigurator.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceLevelStructureManagers.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/SortScaleHint.h"
#include "game/balancescale/levels/CountLevelGeneration.h"
#include "game/balancescale/levels/SortLevelDraw.h"
#include "game/balancescale/levels/SortScaleConfigurator.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/balancescale/levels/SortScaleWeightGenerator.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"
#include "game/balancescale/solvers/CountScaleUtils.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "game/core/FeatureFlags.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

// Both subclasses call this before anything else, because they read the two handles set here.
// Without a level above this object the controller handle is left empty too.
void LevelConfigurator::configure() {
    level = TransformUtils::findParent<BalanceScaleLevel>(&transform(), true);
    BalanceScaleLevel* owner = level.get();
    scaleController = owner ? TransformUtils::find<ScaleController>(&owner->transform(), 5, false) : nullptr;
}

void LevelConfigurator::hideHint() {
    if (auto* hint = TransformUtils::find<SortScaleHint>(&transform(), 5, false))
        engine::destroy(&hint->gameObject());
}

void CountLevelConfigurator::configure() {
    LevelConfigurator::configure();
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureCountLevels();
    // Stays empty when the controller found is of another kind, which the check further down
    // treats like having none.
    countScaleController = dynamic_cast<CountScaleController*>(scaleController.get());
    BalanceScaleLevel* owner = level.get();
    // The type of the level definition decides the path. A generated level returns from inside
    // this branch even when the template is unusable, so the standard empty scale below is never
    // built for it.
    if (owner && dynamic_cast<CountScaleLevelDefinition*>(owner->levelDefinition.get())) {
        BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
        engine::GameObject* prefab = refs ? refs->countScaleLevelGenerator.get() : nullptr;
        engine::GameObject* made = prefab ? engine::instantiate(*prefab, &transform()) : nullptr;
        auto* generator = made ? made->getComponent<CountScaleLevelGenerator>() : nullptr;
        if (!generator) {
            engine::Log::error("CountLevelConfigurator: no count level generator template", this);
            return;
        }
        levelGenerator = generator;
        generator->sourcePath = refs->countScaleLevelGenerator.path();
        // The index has to be in place before generate() runs on the next line.
        generator->levelIndex = owner->levelIndex;
        generator->generate();
        return;
    }
    // A count controller already present in the level is kept as it is: no plates are added and no
    // hint button is registered from here.
    if (!countScaleController) {
        recreateNewController();
        initializeScale();
    }
}

void CountLevelConfigurator::recreateNewController() {
    if (CountScaleController* old = countScaleController.get()) engine::destroyImmediate(&old->gameObject());
    // Both handles are emptied before the new copy is attempted, so a missing template leaves them
    // null and callers see that there is no scale.
    countScaleController = engine::Handle<CountScaleController>();
    scaleController = engine::Handle<ScaleController>();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab =
        refs && !refs->countScales.empty() ? refs->countScales.front().get() : nullptr;
    BalanceScaleLevel* owner = level.get();
    engine::GameObject* made =
        prefab ? engine::instantiate(*prefab, owner ? &owner->transform() : &transform()) : nullptr;
    auto* controller = made ? made->getComponent<CountScaleController>() : nullptr;
    if (!controller) {
        engine::Log::error("CountLevelConfigurator: no count scale template", this);
        // A copy without the expected controller is removed again, so a failed attempt leaves no
        // stray object in the level.
        if (made) engine::destroyImmediate(made);
        return;
    }
    countScaleController = controller;
    scaleController = controller;
}

void CountLevelConfigurator::initializeScale() {
    CountScaleController* controller = countScaleController.get();
    Scale* scale = controller ? controller->getScale() : nullptr;
    ScaleRod* rod = scale ? scale->rod.get() : nullptr;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->countPlate.get() : nullptr;
    if (rod && prefab)
        for (ScaleHook* hook : {rod->leftHook.get(), rod->rightHook.get()}) {
            if (!hook) continue;
            engine::GameObject* made = engine::instantiate(*prefab, &scale->transform());
            auto* plate = made ? made->getComponent<ScalePlate>() : nullptr;
            if (!plate) continue;
            // Only x is taken from the hook; height and depth stay as the template placed them.
            // With the hook at x -2 and the new plate at (0, 1, 0), the plate ends at (-2, 1, 0).
            engine::Vector3 at = made->transform().position();
            at.x = hook->transform().position().x;
            made->transform().setPosition(at);
            hook->plate = plate;
        }
    // Also runs when the controller is null, which keeps the general handle in step with the count
    // one.
    scaleController = controller;
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi())
            ui->registerHintButtonFunctionality([this] { handleHintButton(); }, 0);
}

void CountLevelConfigurator::handleHintButton() {
    auto* solver = getComponent<CountScaleAutosolver>();
    // The solver stays on this object, so later presses find it again instead of adding a second
    // one.
    if (!solver) solver = gameObject().addComponent<CountScaleAutosolver>();
    solver->autosolveNextMove();
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi())
            ui->registerHintButtonFunctionality([this] { handleHintButton(); }, 0);
}

void CountLevelConfigurator::handleCompleted() {
    // Completion may be reported more than once; the flag lets only the first report through to
    // the base call and the button removal.
    if (completed_) return;
    completed_ = true;
    LevelConfigurator::handleCompleted();
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi()) {
            ui->clearHintButtonFunctionality();
            ui->hideHintButton();
        }
}

void CountLevelConfigurator::regenerateLevel(const std::vector<CountWeightConfig>& allowedWeightSet,
                                             int weightCount, bool allowPhantomSpace,
                                             engine::Random* random) {
    // The generator is copied because the task goes on after this call has returned, when the
    // caller's object may be gone. The caller's own generator is therefore not advanced by the
    // level's draws.
    std::optional<engine::Random> own;
    if (random) own = *random;
    // The phantom setting is passed twice: once as permission for the generator to use the side,
    // once as the order to show the box even if the solution leaves the side empty.
    startTask(doRegenerateLevel(allowedWeightSet, weightCount, allowPhantomSpace, allowPhantomSpace, own));
}

// The weight list and the generator are taken by value so that they live in the coroutine's frame;
// references could dangle after the first wait.
engine::Task CountLevelConfigurator::doRegenerateLevel(std::vector<CountWeightConfig> allowedWeights,
                                                       int weightCount, bool allowPhantomSpace,
                                                       bool forceShowPhantomBox,
                                                       std::optional<engine::Random> random) {
    // Points into the coroutine's own copy, or is null when the caller gave no generator.
    engine::Random* draw = random ? &*random : nullptr;
    solution = CountLevelGeneration::generateLevel(allowedWeights, weightCount, allowPhantomSpace, draw,
                                                   kGenerationRetries);
    // Checked before anything is destroyed, so after a failed generation the scale that was there
    // remains and only its labels are refreshed. The solution member is already empty by then.
    if (!solution) {
        const CountScaleLevelGenerator* generator = levelGenerator.get();
        engine::Log::error((generator ? generator->fileName() : std::string("(count level made in code)")) +
                               ": allowedWeights: Cannot generate level! (no balanced set of " +
                               std::to_string(weightCount) + " weights from " +
                               std::to_string(allowedWeights.size()) + " kinds)",
                           this);
        if (CountScaleController* controller = countScaleController.get())
            controller->refreshBoxTextVisibility();
        co_return;
    }
    // A level made again (developer buttons) starts without the spare box of the scale it replaces.
    for (PhantomScaleBoxContainer* old : gameObject().getComponentsInChildren<PhantomScaleBoxContainer>())
        engine::destroyImmediate(&old->gameObject());
    // The plates are hung on the scale just created, so the controller must be replaced before
    // initializeScale() runs.
    recreateNewController();
    initializeScale();
    // Other code can run while this waits, so raw pointers must not be carried across; the
    // controller and scale are fetched through the handle afterwards.
    co_await engine::nextFrame();

    CountScaleController* controller = countScaleController.get();
    Scale* scale = controller ? controller->getScale() : nullptr;
    if (!scale) co_return;
    // The target is examined as well as the start. A solution that begins with an empty side but
    // parks a weight there at the end still needs the box, or it could not be reached.
    const bool sideUsed = !solution->jumbled.side.empty() || !solution->balanced.side.empty();
    if (forceShowPhantomBox || sideUsed) {
        BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
        engine::GameObject* prefab = refs ? refs->phantomScaleBoxSingleContainer.get() : nullptr;
        PhantomScaleBoxContainer* box =
            prefab
                ? PhantomScaleBoxContainer::create(prefab, &transform(), refs->didTeachCountPhantomBoxAtLevel)
                : nullptr;
        if (WeightStack* stack = box ? box->weightStack.get() : nullptr)
            stack->maxWeightCount = 1;
        else
            engine::Log::error("CountLevelConfigurator: no spare box template with a stack", this);
        co_await engine::nextFrame();
        // The scale may have been replaced or destroyed during the second wait, so both pointers
        // are read again before the stacks are looked up.
        controller = countScaleController.get();
        scale = controller ? controller->getScale() : nullptr;
        if (!scale) co_return;
    }
    WeightStack* left = scale->getWeightStackByIndex(0);
    WeightStack* right = scale->getWeightStackByIndex(1);
    // Index 2 stands for the side stack, after left at 0 and right at 1. It is looked up only now
    // that the box has had a frame to appear, and a null result is tolerated by the fill below.
    WeightStack* side = scale->getWeightStackByIndex(2);
    if (!allowedWeights.empty() && weightCount > 0) {
        auto fill = [&](WeightStack* stack, const std::vector<int>& values) {
            // Values meant for a stack that does not exist are dropped without stopping the
            // others.
            if (!stack) return;
            for (int value : values) {
                // The solution holds plain numbers, so each one is matched back to its kind here.
                // A value without a kind, or a weight that cannot be made, is skipped.
                const CountWeightConfig* config = CountScaleUtils::getWeightConfig(allowedWeights, value);
                Weight* weight = config ? createWeight(*config) : nullptr;
                if (weight) stack->addWeight(weight, false, 0);
            }
        };
        fill(left, solution->jumbled.left);
        fill(right, solution->jumbled.right);
        fill(side, solution->jumbled.side);
    }
    // Comes after the filling because the labels depend on how many weights lie on the stacks.
    controller->refreshBoxTextVisibility();
}

// Returns null on any failure and leaves no half-made object behind. The new weight starts under
// this object and belongs to no stack until the caller adds it to one.
Weight* CountLevelConfigurator::createWeight(const CountWeightConfig& config) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->predefinedWeight.get() : nullptr;
    engine::GameObject* made = prefab ? engine::instantiate(*prefab, &transform()) : nullptr;
    auto* weight = made ? made->getComponent<PredefinedWeight>() : nullptr;
    if (!weight) {
        if (made) engine::destroyImmediate(made);
        return nullptr;
    }
    weight->weight = config.weight;
    weight->size = config.size;
    // Value and size are set first because configure() is called without arguments and has only
    // the weight's own fields to go by; a refusal discards the object.
    if (!weight->configure()) {
        engine::destroyImmediate(made);
        return nullptr;
    }
    return weight;
}

void SortLevelConfigurator::configure() {
    LevelConfigurator::configure();
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureSortLevels();
    BalanceScaleLevel* owner = level.get();
    // The lower bound of 1 keeps the later index n - 1 from going below zero, and a missing level
    // is treated as level 1.
    const int n = std::max(1, owner ? owner->levelIndex : 1);
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    const SortScaleConfigSet* set = refs ? refs->configs.get() : nullptr;
    const size_t setSize = set ? set->configs.size() : 0;
    // An empty set generates every level; so does a hand-made level whose record is missing or refused
    // (its error names the file), so that it is never shown empty and counted as solved.
    bool generated = setSize < size_t(n);
    // With ten configurations, levels 1 to 10 take entries 0 to 9 and level 11 is the first to be
    // generated, since 10 < 11.
    if (!generated) {
        scaleController =
            owner ? TransformUtils::find<SortScaleController>(&owner->transform(), 5, false) : nullptr;
        // A sort controller already in the level takes precedence, and the configuration is then
        // not read at all.
        if (!scaleController) {
            const engine::AssetRef<SortScaleConfig>& ref = set->configs[size_t(n - 1)];
            SortScaleConfig* asset = ref.get();
            auto* child = engine::GameObject::create("Configurator", &transform());
            auto* configurator = child->addComponent<SortScaleConfigurator>();
            configurator->config = engine::AssetRef<SortScaleConfig>(asset);
            if (asset && configurator->generate()) {
                scaleController = configurator->scaleGroup.get();
            } else {
                // The failed child goes before the fallback runs, so nothing half-built stays
                // beside the generated level.
                engine::destroyImmediate(child);
                // A record the loader refused has no path left; its error named the file.
                const std::string named = ref.path().empty() ? "" : " (\"" + ref.path() + "\")";
                engine::Log::warning("SortLevelConfigurator: sort level " + std::to_string(n) + named +
                                         " cannot be built; a generated level is played instead",
                                     this);
                generated = true;
            }
        }
    }
    if (generated) {
        // Seeding with the level number gives the same draws each time the level is played. The
        // one generator supplies the counts, the layout and the weights in turn, so an extra or
        // reordered draw changes all generated levels.
        engine::Random random{uint64_t(n)};
        SortLevelCounts drawn;
        regenerateLevel(drawn, &random);
        scaleController =
            owner ? TransformUtils::find<SortScaleController>(&owner->transform(), 5, false) : nullptr;
    }
    // Follows whichever path set the general handle and becomes null if that controller is not a
    // sort one.
    sortScaleController = dynamic_cast<SortScaleController*>(scaleController.get());
}

void SortLevelConfigurator::regenerateLevel(SortLevelCounts& drawn, engine::Random* random) {
    // The counts are drawn first and also handed back to the caller through the reference. Without
    // a generator, this and the later draws use the process-wide one.
    drawn = drawSortLevelCounts(random ? *random : RandomUtils::rand());
    doRegenerateLevel(drawn.weightStackCount, drawn.colorCount, drawn.weightCountPerStack, random);
}

void SortLevelConfigurator::regenerateLevel(int weightStackCount, int colorCount, int weightCountPerStack,
                                            engine::Random* random) {
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi()) {
            // The old button action is removed before the scale it served is replaced; the rebuild
            // registers it again at its end.
            ui->clearHintButtonFunctionality();
            ui->hideHintButton();
        }
    doRegenerateLevel(weightStackCount, colorCount, weightCountPerStack, random);
}

void SortLevelConfigurator::doRegenerateLevel(int weightStackCount, int colorCount, int weightCountPerStack,
                                              engine::Random* random) {
    auto* layout = TransformUtils::find<SortScaleLayoutGenerator>(&transform(), 5, false);
    auto* weights = TransformUtils::find<SortScaleWeightGenerator>(&transform(), 5, false);
    // Both generators are required, and the return comes before the old scale is touched, so a
    // template lacking either keeps what it shows.
    if (!layout || !weights) return;
    weights->colorCount = colorCount;
    weights->weightCountPerStack = weightCountPerStack;
    if (ScaleController* old = scaleController.get()) {
        // The old group is gone before the new one is built, so a search for a controller cannot
        // find two.
        engine::destroyImmediate(&old->gameObject());
        scaleController = engine::Handle<ScaleController>();
    }
    engine::Random& draw = random ? *random : RandomUtils::rand();
    // The layout draws before the weights from the same generator; swapping the two would give
    // different levels for the same seed.
    layout->scales = sortScaleLayout(weightStackCount, draw);
    layout->generate();
    SortScaleController* group = layout->scaleGroup.get();
    sortScaleController = group;
    scaleController = group;
    // The weight generator fills the group the layout has just made, so it must be given that
    // group before it runs.
    weights->group = group;
    weights->generate(&draw);
    // The arrangement for the screen waits until the scales carry their weights.
    if (group) group->arrangeScalesForScreen();
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi())
            ui->registerHintButtonFunctionality([this] { handleHintButton(); }, 0);
}

void SortLevelConfigurator::handleHintButton() {
    auto* solver = getComponent<SortScaleAutosolver>();
    if (!solver) solver = gameObject().addComponent<SortScaleAutosolver>();
    // The button is registered again after the move, here as in the count version, so that another
    // press can ask for the next one.
    solver->autosolveNextMove();
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi())
            ui->registerHintButtonFunctionality([this] { handleHintButton(); }, 0);
}

void SortLevelConfigurator::handleCompleted() {
    // Lets only the first report of completion act; later ones return at once.
    if (completed_) return;
    completed_ = true;
    if (BalanceScaleLevel* owner = level.get())
        if (BalanceScaleLevelUI* ui = owner->getUi()) {
            ui->clearHintButtonFunctionality();
            ui->hideHintButton();
        }
}

void SortLevelConfigurator::hideHint() {
    LevelConfigurator::hideHint();
    // The text is held by a flag and not by the hint object, so removing the object alone would
    // leave it on screen.
    releaseHintText();
}

SortScaleHint* SortLevelConfigurator::showHint() {
    auto* object = engine::GameObject::create("Hint", &transform());
    auto* hint = object->addComponent<SortScaleHint>();
    hint->showHand = true;
    BalanceScaleLevel* owner = level.get();
    // Level 1 alone gets bubbles; without a level there are none. Both switches are set before
    // generate() builds the hint.
    hint->showBubble = owner && owner->levelIndex == 1;
    hint->generate();
    return hint;
}

void SortLevelConfigurator::showHintText(const std::string& text) {
    // The earlier text is released first, because the handle can hold just one flag and
    // overwriting it would lose the means to release the old text.
    releaseHintText();
    BalanceScaleLevel* owner = level.get();
    if (BalanceScaleLevelUI* ui = owner ? owner->getUi() : nullptr)
        hintTextReleaseFlag = ui->showHintText(text, false);
}

void SortLevelConfigurator::releaseHintText() {
    if (hintTextReleaseFlag) hintTextReleaseFlag->release();
    // Dropping the pointer makes a repeated call harmless, as hideHint() and the monitor may both
    // come here.
    hintTextReleaseFlag.reset();
}

bool SortLevelConfigurator::hasFocusedWeight() const {
    // A missing controller counts as nothing focused, so the monitor simply keeps waiting.
    const ScaleController* controller = scaleController.get();
    return controller && controller->getFocusedWeight();
}

bool SortLevelConfigurator::areAllColorsSorted() const {
    const SortScaleController* controller = sortScaleController.get();
    return controller && controller->areAllColorsSorted();
}

void SortLevelConfigurator::startLevel() {
    FeatureFlags* flags = FeatureFlags::Instance();
    // With the flags missing or hints turned off, no tutorial starts on any level.
    if (!flags || !flags->hints.enabled()) return;
    BalanceScaleLevel* owner = level.get();
    const int n = owner ? owner->levelIndex : 0;
    if (n == 1) {
        showHint();
        showHintText("Tap to select weights");
        // The first text stays until a weight is focused and is then replaced by the instruction
        // to move it.
        startTask(doMonitorForNextHint(&SortLevelConfigurator::hasFocusedWeight, "Tap to move..."));
    } else if (n == 2) {
        showHintText("Only weights of the same color can be stacked on top of each other");
        if (auto* found = TransformUtils::find<SortScaleController>(&transform(), 5, false)) {
            // Both handles are set to the controller found here, since the monitor started below
            // asks one for the colours and the other for completion.
            scaleController = found;
            sortScaleController = found;
            found->allowShowingHintArrows = true;
            found->addCameraPadding(Padding{0, 0, 0, 1});
        }
        if (SortScaleHint* hint = showHint()) {
            // Level 2 explains itself by text and arrows, so the hand is switched off after the
            // hint has been generated with it on.
            hint->showHand = false;
            hint->showBubble = false;
        }
        // Waits for the colours to be sorted, which is only the first half of the puzzle; the next
        // text then points to the balance.
        startTask(doMonitorForNextHint(&SortLevelConfigurator::areAllColorsSorted,
                                       "Great! Now balance the scale..."));
    }
}

// The condition is a member function pointer, so one loop serves both tutorial levels. The text is
// taken by value because the task outlives the call that passes it.
engine::Task SortLevelConfigurator::doMonitorForNextHint(bool (SortLevelConfigurator::*done)() const,
                                                         std::string next) {
    while (isActiveAndEnabled()) {
        // Tested before the wait, so a condition that already holds is answered at once; otherwise
        // the reaction can lag by about half a second.
        if ((this->*done)()) {
            releaseHintText();
            ScaleController* controller = scaleController.get();
            // Sorting the last colour can also finish the puzzle. The old text is released in that
            // case too, but no further instruction appears.
            if (!controller || !controller->isComplete()) showHintText(next);
            co_return;
        }
        co_await engine::waitSeconds(0.5f);
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::LevelConfigurator)
PP_TYPE_IMPL(BalanceScale::CountLevelConfigurator)
PP_TYPE_IMPL(BalanceScale::SortLevelConfigurator)
