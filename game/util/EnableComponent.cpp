/*
 * Does the enabling for both onEnable and the registered enableComponent operation.
 */
#include "game/util/EnableComponent.h"

void EnableComponent::enableComponent() {
    component->setEnabled(true);
    for (auto& additional : additionalComponents)
        additional->setEnabled(true);
}

PP_TYPE_IMPL(EnableComponent)
