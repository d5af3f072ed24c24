// The family's object templates built in code, registered under resource paths, and the registry's
// built-in choice of them: block and card weights, count weights, the stack hint marks and the effects.
#pragma once

#include <vector>

#include "game/balancescale/CountWeightConfig.h"

namespace BalanceScale {

class BalanceScaleTemplates {
  public:
    static inline const char* const kWeight = "balancescale/templates/weight";
    static inline const char* const kWeightCard = "balancescale/templates/weight_card";
    static inline const char* const kPredefinedWeight = "balancescale/templates/predefined_weight";
    static inline const char* const kHintArrow = "balancescale/templates/weight_stack_hint_arrow";
    static inline const char* const kHintCheckmark = "balancescale/templates/weight_stack_hint_checkmark";
    static inline const char* const kHintCross = "balancescale/templates/weight_stack_hint_cross";
    static inline const char* const kScaleBalanceEffect = "balancescale/templates/scale_balance_effect";
    static inline const char* const kWeightPlacedEffect = "balancescale/templates/weight_placed_effect";
    static inline const char* const kWeightCelebrationEffect =
        "balancescale/templates/weight_celebration_effect";

    // Registers every factory above; a second call does nothing.
    // A plate with one, two or three weight stacks in a row (index = stack count - 1), on a rigid body
    // that its hook's chains hold up.
    static inline const char* const kScalePlates[3] = {"balancescale/templates/scale_plate_1",
                                                       "balancescale/templates/scale_plate_2",
                                                       "balancescale/templates/scale_plate_3"};
    // A sort controller over one scale whose hooks the configurator hangs plates on, with the rope solver
    // the chains run in.
    static inline const char* const kSortScaleGroup = "balancescale/templates/sort_scale_group";
    // The same with one, two or three scales side by side (index = scale count - 1).
    static inline const char* const kSortScaleGroups[3] = {kSortScaleGroup,
                                                           "balancescale/templates/sort_scale_group_2",
                                                           "balancescale/templates/sort_scale_group_3"};
    // How far below its hook a plate hangs.
    static constexpr float kPlateDrop = 1.6f;
    // A count controller over one scale with a one-stack plate on either side, and its rope solver.
    static inline const char* const kCountScale = "balancescale/templates/count_scale";
    // The same without plates, framed by the camera: the configurator hangs a count plate on each hook.
    static inline const char* const kCountScaleGroup = "balancescale/templates/count_scale_group";
    // The generator of generated count levels, as content.
    static inline const char* const kCountLevelGenerator = "balancescale/levels/count_level_generator";
    // The spare box beside a sort scale group (below its middle) and beside a count scale: a phantom
    // stack standing on a box.
    static inline const char* const kPhantomBoxMultiple = "balancescale/templates/phantom_box_multiple";
    static inline const char* const kPhantomBoxSingle = "balancescale/templates/phantom_box_single";
    static void registerFactories();
    // The count-weight kinds: 2 Small, 3 Medium, 5 Big, then 4 Medium, 1 Small, 7 Big.
    static std::vector<CountWeightConfig> defaultWeightKinds();
};

}  // namespace BalanceScale
