/*
 * Registers the castle's two distances by name with the engine's type builder.
 */
#include "game/hexa/Castle.h"

void Castle::describe(engine::TypeBuilder<Castle>& t) {
    t.field("distanceToApproach", &Castle::distanceToApproach)
        .field("radiusToAttack", &Castle::radiusToAttack);
}

PP_TYPE_IMPL(Castle)
