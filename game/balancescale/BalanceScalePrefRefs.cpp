/*
 * Fills the family's template registry when it wakes and publishes it through Instance(). A value
 * already set is kept, and the built-in paths, chain assets and weight kinds go just into the
 * gaps. The paths match the factories in BalanceScaleTemplates, which build the objects in code.
 */
#include "game/balancescale/BalanceScalePrefRefs.h"

#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/ChainLinkMesh.h"

namespace BalanceScale {

void BalanceScalePrefRefs::describe(engine::TypeBuilder<BalanceScalePrefRefs>& t) {
    // These strings, not the member names, are the keys the fields are bound by, so renaming a
    // member must leave its string alone. LevelSelectionUi starts with a capital although its
    // member does not.
    t.field("weight", &BalanceScalePrefRefs::weight)
        .field("weightCard", &BalanceScalePrefRefs::weightCard)
        .field("predefinedWeight", &BalanceScalePrefRefs::predefinedWeight)
        .field("weightConfigurator", &BalanceScalePrefRefs::weightConfigurator)
        .field("weightStackHintArrow", &BalanceScalePrefRefs::weightStackHintArrow)
        .field("weightStackHintCheckmark", &BalanceScalePrefRefs::weightStackHintCheckmark)
        .field("weightStackHintCross", &BalanceScalePrefRefs::weightStackHintCross)
        .field("scaleBalanceEffect", &BalanceScalePrefRefs::scaleBalanceEffect)
        .field("weightPlacedEffect", &BalanceScalePrefRefs::weightPlacedEffect)
        .field("weightCelebrationEffect", &BalanceScalePrefRefs::weightCelebrationEffect)
        .field("sortScales", &BalanceScalePrefRefs::sortScales)
        .field("plates", &BalanceScalePrefRefs::plates)
        .field("widePlates", &BalanceScalePrefRefs::widePlates)
        .field("configs", &BalanceScalePrefRefs::configs)
        .field("countScales", &BalanceScalePrefRefs::countScales)
        .field("countPlate", &BalanceScalePrefRefs::countPlate)
        .field("countScaleLevelGenerator", &BalanceScalePrefRefs::countScaleLevelGenerator)
        .field("phantomScaleBoxMultipleContainer", &BalanceScalePrefRefs::phantomScaleBoxMultipleContainer)
        .field("phantomScaleBoxSingleContainer", &BalanceScalePrefRefs::phantomScaleBoxSingleContainer)
        .field("didTeachCountPhantomBoxAtLevel", &BalanceScalePrefRefs::didTeachCountPhantomBoxAtLevel)
        .field("didTeachSortPhantomBoxAtLevel", &BalanceScalePrefRefs::didTeachSortPhantomBoxAtLevel)
        .field("blackWeightColor", &BalanceScalePrefRefs::blackWeightColor)
        .field("affirmationTextEffect", &BalanceScalePrefRefs::affirmationTextEffect)
        .field("handPointer", &BalanceScalePrefRefs::handPointer)
        .field("shortHintText", &BalanceScalePrefRefs::shortHintText)
        .field("longHintText", &BalanceScalePrefRefs::longHintText)
        .field("hintOnTopText", &BalanceScalePrefRefs::hintOnTopText)
        .field("gameLoadingUi", &BalanceScalePrefRefs::gameLoadingUi)
        .field("circleCornerTransition", &BalanceScalePrefRefs::circleCornerTransition)
        .field("levelCelebrationUi", &BalanceScalePrefRefs::levelCelebrationUi)
        .field("adNotReadyFeedback", &BalanceScalePrefRefs::adNotReadyFeedback)
        .field("menuUi", &BalanceScalePrefRefs::menuUi)
        .field("LevelSelectionUi", &BalanceScalePrefRefs::levelSelectionUi)
        .field("chainMaterialA", &BalanceScalePrefRefs::chainMaterialA)
        .field("chainMaterialB", &BalanceScalePrefRefs::chainMaterialB)
        .field("chainMesh", &BalanceScalePrefRefs::chainMesh)
        .field("levelSelectionButton", &BalanceScalePrefRefs::levelSelectionButton);
}

// The hint texts, level celebration, menu and other screen templates get no default here and may
// stay empty. Code that uses them has to check for null, as showHintText and showConfetti do.
void BalanceScalePrefRefs::awake() {
    instance_ = this;
    // Stores a path in the slot when it is empty, so a template chosen in the scene takes
    // precedence.
    auto useDefault = [](Template& slot, const char* path) {
        if (slot.empty()) slot = Template(path);
    };
    useDefault(weight, BalanceScaleTemplates::kWeight);
    useDefault(weightCard, BalanceScaleTemplates::kWeightCard);
    useDefault(predefinedWeight, BalanceScaleTemplates::kPredefinedWeight);
    useDefault(weightStackHintArrow, BalanceScaleTemplates::kHintArrow);
    useDefault(weightStackHintCheckmark, BalanceScaleTemplates::kHintCheckmark);
    useDefault(weightStackHintCross, BalanceScaleTemplates::kHintCross);
    useDefault(scaleBalanceEffect, BalanceScaleTemplates::kScaleBalanceEffect);
    useDefault(weightPlacedEffect, BalanceScaleTemplates::kWeightPlacedEffect);
    useDefault(weightCelebrationEffect, BalanceScaleTemplates::kWeightCelebrationEffect);
    useDefault(phantomScaleBoxMultipleContainer, BalanceScaleTemplates::kPhantomBoxMultiple);
    useDefault(phantomScaleBoxSingleContainer, BalanceScaleTemplates::kPhantomBoxSingle);
    // A list is filled as a whole or not at all. With one entry in sortScales the two-scale and
    // three-scale groups are not added, so a list that is set must hold every size it needs.
    auto useDefaults = [](std::vector<Template>& slots, const char* const* paths, size_t count) {
        if (!slots.empty()) return;
        for (size_t i = 0; i < count; ++i)
            slots.emplace_back(paths[i]);
    };
    // Order matters in these lists, because the index is the size less one: kScalePlates[2] is
    // registered with n = 3 and builds a plate with three stacks.
    useDefaults(sortScales, BalanceScaleTemplates::kSortScaleGroups, 3);
    useDefaults(plates, BalanceScaleTemplates::kScalePlates, 3);
    // Takes the same three paths as plates, so by default one scale and several scales use
    // identical plates.
    useDefaults(widePlates, BalanceScaleTemplates::kScalePlates, 3);
    // The address of a single path serves as an array of one, which is why the count must be 1.
    useDefaults(countScales, &BalanceScaleTemplates::kCountScaleGroup, 1);
    // Element 0 is the plate built with one stack.
    useDefault(countPlate, BalanceScaleTemplates::kScalePlates[0]);
    useDefault(countScaleLevelGenerator, BalanceScaleTemplates::kCountLevelGenerator);
    // Each chain asset is tested separately, so setting one material still leaves the other and
    // the mesh to the built-in versions.
    if (!chainMaterialA) chainMaterialA = ChainLinkMesh::createMaterialA();
    if (!chainMaterialB) chainMaterialB = ChainLinkMesh::createMaterialB();
    if (!chainMesh) chainMesh = ChainLinkMesh::create();
    // Added only when neither the field nor the registry's own object supplies a configurator. The
    // field stays empty; later calls find the new component through the fallback in
    // getWeightConfigurator.
    if (!getWeightConfigurator())
        gameObject().addComponent<WeightConfigurator>()->configs =
            BalanceScaleTemplates::defaultWeightKinds();
}

WeightConfigurator* BalanceScalePrefRefs::getWeightConfigurator() const {
    // The field is tried on each call, so if its target goes away the lookup moves on to the
    // component. The result can be null before awake() has run.
    if (WeightConfigurator* configurator = weightConfigurator.get()) return configurator;
    return gameObject().getComponent<WeightConfigurator>();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceScalePrefRefs)
