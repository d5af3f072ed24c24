// Base of the per-service analytics forwarders, which sit on the game controller's object. Each notify*
// call copies its arguments into a task of the forwarder that waits exactly one frame and then calls the
// matching on* operation once, so an event reaches its service on the next frame, after the change that
// caused it has been carried out. Events of one forwarder arrive in call order; a forwarder destroyed,
// deactivated or disabled before the next frame drops its pending events. The base sends nothing.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"

class AnalyticsHelper : public engine::Behaviour {
    PP_TYPE(AnalyticsHelper, engine::Behaviour)
  public:
    void notifyLevelStepStarted(int levelIndex, int stepIndex);
    void notifyLevelStepFailed(int levelIndex, int stepIndex);
    void notifyLevelStepComplete(int levelIndex, int stepIndex);
    void notifyLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                            int specialLevelIndex);
    void notifyLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                             int specialLevelIndex);
    void notifyLevelFailed(int index, const std::string& reason, bool isSpecial,
                           const std::string& specialLevelPackName, int specialLevelIndex);
    void notifyLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                            int specialLevelIndex);
    void notifyLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                              int specialLevelIndex);
    void notifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                      const std::string& specialLevelPackName, int specialLevelIndex);

    virtual void onLevelStepStarted(int, int) {}
    virtual void onLevelStepFailed(int, int) {}
    virtual void onLevelStepComplete(int, int) {}
    virtual void onLevelStarted(int, bool, const std::string&, int) {}
    virtual void onLevelComplete(int, bool, const std::string&, int) {}
    virtual void onLevelFailed(int, const std::string&, bool, const std::string&, int) {}
    virtual void onLevelSkipped(int, bool, const std::string&, int) {}
    virtual void onLevelRestarted(int, bool, const std::string&, int) {}
    virtual void onLevelExcessiveFailures(int, int, bool, const std::string&, int) {}

  protected:
    void onEnable() override {}

  private:
    // Still switched on and not on its way out when the frame's wait is over.
    bool delivers() const { return isActiveAndEnabled() && !isDestroyRequested(); }
    engine::Task doNotifyLevelStepStarted(int levelIndex, int stepIndex);
    engine::Task doNotifyLevelStepFailed(int levelIndex, int stepIndex);
    engine::Task doNotifyLevelStepComplete(int levelIndex, int stepIndex);
    engine::Task doNotifyLevelStarted(int index, bool isSpecial, std::string specialLevelPackName,
                                      int specialLevelIndex);
    engine::Task doNotifyLevelComplete(int index, bool isSpecial, std::string specialLevelPackName,
                                       int specialLevelIndex);
    engine::Task doNotifyLevelFailed(int index, std::string reason, bool isSpecial,
                                     std::string specialLevelPackName, int specialLevelIndex);
    engine::Task doNotifyLevelSkipped(int index, bool isSpecial, std::string specialLevelPackName,
                                      int specialLevelIndex);
    engine::Task doNotifyLevelRestarted(int index, bool isSpecial, std::string specialLevelPackName,
                                        int specialLevelIndex);
    engine::Task doNotifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                std::string specialLevelPackName, int specialLevelIndex);
};
