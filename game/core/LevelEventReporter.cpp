/*
 * Turns one level event into a log line and a call on each analytics helper. The event value
 * selects both the texts, through textOf, and the helper method, through send, so a new event
 * needs a case in each switch. No state is kept between reports; what a call needs travels in the
 * report structure.
 */
#include "game/core/LevelEventReporter.h"

#include <exception>

#include "engine/log/log.h"
#include "game/core/AnalyticsHelper.h"

namespace {

// The two pointers follow different rules: logLabel may be null, which means no log line, while
// errorText must point to a string, since report() reads its first character without a null check.
struct EventText {
    const char* logLabel;  // none for the step events
    const char* errorText;
};

EventText textOf(LevelEvent event) {
    switch (event) {
        case LevelEvent::Started:
            return {"Level Started", "Error when reporting analytics level start"};
        case LevelEvent::Completed:
            return {"Level Completed", "Error when reporting analytics level complete"};
        case LevelEvent::Failed:
            return {"Level Failed", "Error when reporting analytics level fail"};
        case LevelEvent::Skipped:
            return {"Level Skipped", ""};
        case LevelEvent::Restarted:
            return {"Level Restart", "Error when reporting analytics level restart"};
        case LevelEvent::ExcessiveFailures:
            return {"LevelExcessiveFailures", "Error when reporting analytics level excessive fail"};
        case LevelEvent::StepStarted:
            return {nullptr, "Error when reporting analytics level step start"};
        case LevelEvent::StepComplete:
            return {nullptr, "Error when reporting analytics level step complete"};
        case LevelEvent::StepFailed:
            return {nullptr, "Error when reporting analytics level step fail"};
    }
    // Reached only by a value outside the listed events; it yields no log line and an empty error
    // text, and send() then calls nothing.
    return {nullptr, ""};
}

// Only the fields an event uses are passed on: the reason goes out with Failed, the failure count
// with ExcessiveFailures, and the step events carry just the level and step indexes, without the
// special-level data.
void send(AnalyticsHelper& helper, const LevelEventReport& r) {
    switch (r.event) {
        case LevelEvent::Started:
            helper.notifyLevelStarted(r.index, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::Completed:
            helper.notifyLevelComplete(r.index, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::Failed:
            helper.notifyLevelFailed(r.index, r.reason, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::Skipped:
            helper.notifyLevelSkipped(r.index, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::Restarted:
            helper.notifyLevelRestarted(r.index, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::ExcessiveFailures:
            helper.notifyLevelExcessiveFailures(r.index, r.failures, r.isSpecial, "", r.specialLevelIndex);
            break;
        case LevelEvent::StepStarted:
            helper.notifyLevelStepStarted(r.index, r.stepIndex);
            break;
        case LevelEvent::StepComplete:
            helper.notifyLevelStepComplete(r.index, r.stepIndex);
            break;
        case LevelEvent::StepFailed:
            helper.notifyLevelStepFailed(r.index, r.stepIndex);
            break;
    }
}

}  // namespace

void LevelEventReporter::report(const LevelEventReport& report,
                                const std::vector<engine::Handle<AnalyticsHelper>>& forwarders,
                                const engine::Object* logContext) {
    const EventText text = textOf(report.event);
    // Testing the log first spares building the string when nothing would be written.
    if (text.logLabel && engine::Log::enabled()) {
        engine::Log::info(
            std::string("Issuing ") + text.logLabel + " analytics event: Level Index: " +
                std::to_string(report.index) + " Is Special: " + engine::invariant(report.isSpecial) +
                " Special Pack Name:  Special Level Index: " + std::to_string(report.specialLevelIndex) + " ",
            logContext);
    }
    // A copy: a forwarder may change the list while it is told.
    const std::vector<engine::Handle<AnalyticsHelper>> helpers = forwarders;
    for (const engine::Handle<AnalyticsHelper>& handle : helpers) {
        AnalyticsHelper* helper = handle.get();
        if (!helper) continue;
        // The guard sits inside the loop, so a std::exception from one helper ends only that
        // helper's call. Around the whole loop it would cost the remaining helpers the event.
        try {
            send(*helper, report);
        } catch (const std::exception& e) {
            // Tests the first character, so an event with an empty text, such as Skipped, logs the
            // exception alone.
            if (*text.errorText) engine::Log::error(text.errorText, logContext);
            engine::Log::exception(e, logContext);
        }
    }
}
