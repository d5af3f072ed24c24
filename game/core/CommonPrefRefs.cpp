/*
 * Lists the registry's fields for the type system and registers the type.
 */
#include "game/core/CommonPrefRefs.h"

namespace Common {

// The quoted names are given separately from the members, so renaming a member leaves its
// described name unchanged; carExplisionEffect is spelled alike in both.
void CommonPrefRefs::describe(engine::TypeBuilder<CommonPrefRefs>& t) {
    t.field("roadInnerMaterial", &CommonPrefRefs::roadInnerMaterial)
        .field("roadOuterMaterial", &CommonPrefRefs::roadOuterMaterial)
        .field("roadUnderMaterial", &CommonPrefRefs::roadUnderMaterial)
        .field("gateColorGreen", &CommonPrefRefs::gateColorGreen)
        .field("gateColorRed", &CommonPrefRefs::gateColorRed)
        .field("gateColorYellow", &CommonPrefRefs::gateColorYellow)
        .field("gateColorGray", &CommonPrefRefs::gateColorGray)
        .field("carExplisionEffect", &CommonPrefRefs::carExplisionEffect);
}

}  // namespace Common

PP_TYPE_IMPL(Common::CommonPrefRefs)
