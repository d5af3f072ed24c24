// Small pieces shared by the tests of the scene switches: a target that counts its enablings, and the
// log lines that report a broken reference of a named object.
#pragma once

#include <string>

#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace switchtest {

class CountingTarget : public engine::Behaviour {
    PP_TYPE_INLINE(CountingTarget, engine::Behaviour)
  public:
    int enables = 0;
    int disables = 0;

  protected:
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// Error and exception lines that name `objectName` (in their text or as their context).
inline size_t errorsNaming(const engine::LogCapture& log, const std::string& objectName) {
    size_t count = 0;
    for (const engine::LogLine& line : log.lines())
        if ((line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception) &&
            (line.contextName == objectName || line.text.find(objectName) != std::string::npos))
            ++count;
    return count;
}

}  // namespace switchtest
