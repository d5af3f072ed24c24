// Helpers for tests of levels and their life cycle: a journal of the states listeners receive (with the
// frame they arrive in), a listener component that writes to it, and object templates built in code for the
// duration of a test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/time/time.h"
#include "game/core/LevelLifecycleListener.h"
#include "game/core/LevelLoadingContext.h"

namespace gametest {

inline std::string stateName(LevelLifecycleState state) {
    for (const auto& [value, name] : engine::EnumNames<LevelLifecycleState>::names())
        if (value == state) return name;
    return "?";
}

// "label:State@frame" entries in the order the calls happened.
struct StateJournal {
    std::vector<std::string> entries;
    void add(const std::string& label, LevelLifecycleState state) {
        entries.push_back(label + ":" + stateName(state) + "@" + std::to_string(engine::Time::frameCount()));
    }
    // The entries of one label, without the label.
    std::vector<std::string> of(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& e : entries)
            if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
        return out;
    }
};

// A listener component; `onState` runs after the state was written down.
class RecordingListener : public engine::Behaviour, public LevelLifecycleListener {
  public:
    std::string label;
    StateJournal* journal = nullptr;
    std::function<void(LevelLoadingContext&, LevelLifecycleState)> onState;

    void handleLevelLifecycleStateChange(LevelLoadingContext& context, LevelLifecycleState state) override {
        if (journal) journal->add(label, state);
        if (onState) onState(context, state);
    }
};

// A template factory registered for the test's lifetime.
class ScopedTemplate {
  public:
    ScopedTemplate(std::string path, engine::Resources::TemplateFactory build) : path_(std::move(path)) {
        engine::Resources::registerTemplateFactory(path_, std::move(build));
    }
    ~ScopedTemplate() {
        engine::Resources::unload(path_);
        engine::Resources::unregisterTemplateFactory(path_);
    }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace gametest
