// Activates, when it starts, the object named childName: the parent itself or a descendant up to 10
// levels below it, inactive ones included. Nothing happens when none has that name.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

class EnableChildObjectByName : public engine::Behaviour {
    PP_TYPE(EnableChildObjectByName, engine::Behaviour)
  public:
    static constexpr int kSearchDepth = 10;

    engine::Handle<engine::Transform> parent;
    std::string childName;

    static void describe(engine::TypeBuilder<EnableChildObjectByName>& t) {
        t.field("parent", &EnableChildObjectByName::parent)
            .field("childName", &EnableChildObjectByName::childName);
    }

  protected:
    void start() override {
        if (auto* found = TransformUtils::find<engine::Transform>(&parent.require(), childName, kSearchDepth))
            found->gameObject().setActive(true);
    }
};
