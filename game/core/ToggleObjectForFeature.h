// When it starts and its flag's state equals `value`, sets every object of `objects` active or inactive as
// enabledStateWhenValueMatchesCondition says; otherwise changes nothing. A later change of the flag changes
// nothing.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/FeatureFlagCondition.h"
#include "game/util/Generator.h"

class ToggleObjectForFeature : public Generator {
    PP_TYPE(ToggleObjectForFeature, Generator)
  public:
    FeatureFlagCondition condition;
    bool enabledStateWhenValueMatchesCondition = false;
    bool value = false;
    std::vector<engine::Handle<engine::GameObject>> objects;

    void generate() override {}

    static void describe(engine::TypeBuilder<ToggleObjectForFeature>& t) {
        t.field("condition", &ToggleObjectForFeature::condition)
            .field("enabledStateWhenValueMatchesCondition",
                   &ToggleObjectForFeature::enabledStateWhenValueMatchesCondition)
            .field("value", &ToggleObjectForFeature::value)
            .field("objects", &ToggleObjectForFeature::objects);
    }

  protected:
    void start() override;
};
