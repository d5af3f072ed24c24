// The one place the game manager's level events go out. Each event has its log label ("Issuing <label>
// analytics event: ..." when the log is on; step events log nothing) and its error text; report() hands
// the event to every forwarder in order, each call guarded: an exception is logged after the error text
// (alone when the text is empty) and the next forwarder still gets the event. The suppression rule is the
// caller's (GameManager::shouldAvoidSendingAnalytics).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"

class AnalyticsHelper;
namespace engine {
class Object;
}

enum class LevelEvent {
    Started,
    Completed,
    Failed,
    Skipped,
    Restarted,
    ExcessiveFailures,
    StepStarted,
    StepComplete,
    StepFailed,
};

// Where an event happened and what it carries: the level index; whether it is a special level and its
// index among them; the failure reason (Failed); the failures in a row (ExcessiveFailures); the step
// (step events).
struct LevelEventReport {
    LevelEvent event = LevelEvent::Started;
    int index = 0;
    bool isSpecial = false;
    int specialLevelIndex = 0;
    std::string reason;
    int failures = 0;
    int stepIndex = 0;
};

class LevelEventReporter {
  public:
    // `logContext` names the sender in log lines.
    static void report(const LevelEventReport& report,
                       const std::vector<engine::Handle<AnalyticsHelper>>& forwarders,
                       const engine::Object* logContext);
};
