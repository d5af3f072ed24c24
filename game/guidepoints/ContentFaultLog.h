// A warning about content values a provider cannot divide by, written once per component.
#pragma once

#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ContentFaultLog {
  public:
    void warnOnce(const engine::Component& component, std::string_view text) {
        if (warned_) return;
        warned_ = true;
        engine::Log::warning(component.gameObject().name() + ": " + std::string(text), &component);
    }
    bool warned() const { return warned_; }

  private:
    bool warned_ = false;
};
