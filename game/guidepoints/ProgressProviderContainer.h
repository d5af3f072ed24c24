// Names the provider that stands for a level section's progress; guide points below it take it from here.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class ProgressProviderContainer : public engine::Behaviour {
    PP_TYPE(ProgressProviderContainer, engine::Behaviour)
  public:
    engine::Handle<ProgressProvider> progressProvider;

    static void describe(engine::TypeBuilder<ProgressProviderContainer>& t) {
        t.field("progressProvider", &ProgressProviderContainer::progressProvider);
    }
};
