// Each time it is enabled, installs its list as the children of a composite: the one given, or the one on
// its own object (remembered then). A composite that collects its children later keeps this list, less
// itself and the providers marked to be left out.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/CompositeProgressProvider.h"

class CompositeProgressProviderChildrenSetter : public engine::Behaviour {
    PP_TYPE(CompositeProgressProviderChildrenSetter, engine::Behaviour)
  public:
    std::vector<engine::Handle<ProgressProvider>> progressProviders;
    engine::Handle<CompositeProgressProvider> optionalCompositeProgressProvider;

    static void describe(engine::TypeBuilder<CompositeProgressProviderChildrenSetter>& t) {
        t.field("progressProviders", &CompositeProgressProviderChildrenSetter::progressProviders)
            .field("optionalCompositeProgressProvider",
                   &CompositeProgressProviderChildrenSetter::optionalCompositeProgressProvider);
    }

  protected:
    void onEnable() override {
        if (!optionalCompositeProgressProvider)
            optionalCompositeProgressProvider = getComponent<CompositeProgressProvider>();
        if (CompositeProgressProvider* composite = optionalCompositeProgressProvider.get())
            composite->setProgressProviders(progressProviders);
    }
};
