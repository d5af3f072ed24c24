// Stand-in for the second (mobile) analytics service: initialisation with a finished notice, user
// attributes and progression events with a type, an environment and a stage. Every call is recorded in
// the ServiceLog under "MobileAnalytics". The state belongs to the current engine.
#pragma once

#include <map>
#include <string>

#include "engine/scene/event.h"

namespace engine {

enum class ProgressionType { Started, Completed, Failed };
const char* progressionTypeName(ProgressionType type);

class MobileAnalytics {
  public:
    // Finishes on the next frame: isInitialized turns true and initializationFinished fires.
    static void initialize();
    static bool isInitialized();
    static Event<>& initializationFinished();

    static void setUserAttribute(const std::string& key, const std::string& value);
    static const std::map<std::string, std::string>& userAttributes();

    static void trackProgressionEvent(ProgressionType type, const std::string& environment,
                                      const std::string& stage);
    static void trackProgressionEvent(ProgressionType type, const std::string& environment,
                                      const std::string& stage, int score);

    static void reset();
};

}  // namespace engine
