// The keyboard console of a developer build: one text input line for typed commands and single keys that
// load the next or previous level, advance the cut scene, finish the level, change the locale and speed up
// time. The game manager makes at most one (createDebugConsole). A submitted line goes to every listener
// of `events` as a DebugConsoleEvent and is stored under "LastDebugCommand"; the Up arrow puts it back.
//
// Keys are tested in a fixed order each frame and only the first that matches acts. A typed line is data
// only: the console hands its words to listeners and never runs or opens anything it names. In a player
// build the console does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class InputField;
}

// One submitted command line, split at every white-space character (empty words stay) and read through a
// cursor, `iteratedIndex`.
class DebugConsoleEvent {
  public:
    explicit DebugConsoleEvent(const std::string& text);

    std::vector<std::string> words;
    int iteratedIndex = 0;

    // Cursor to 0, then andString(s).
    bool isString(const std::string& s);
    // False once the cursor is past the last word; otherwise the cursor moves on by one (match or not)
    // and the result is whether the word it left equals `s` exactly.
    bool andString(const std::string& s);
    // The words from 0 equal `strings`; on success the cursor is at strings.size(), else unchanged.
    bool isStrings(const std::vector<std::string>& strings);
    // Cursor to 0, then andInt().
    bool isInt();
    // The word under the cursor is a decimal 32-bit integer (sign and white space around it allowed): the
    // cursor moves on. Otherwise false with the cursor unchanged.
    bool andInt();
    // The word at `index` as an integer; throws std::invalid_argument when it is not one.
    int getInt(int index) const;
    // Moves the cursor back by one and returns the integer under it (the one andInt just matched).
    int popInt();
    // The words from the cursor on, each followed by one blank; the cursor returns to 0.
    std::string remainingText();

    static bool parseInt(const std::string& word, int& out);
};

class DebugConsole : public engine::Behaviour {
    PP_TYPE(DebugConsole, engine::Behaviour)
  public:
    using Listener = std::function<void(DebugConsoleEvent&)>;
    static constexpr const char* kLastDebugCommandKey = "LastDebugCommand";
    static constexpr float kToastSpacingSeconds = 0.5f;

    // The console that woke last; none before one wakes or once it is destroyed.
    static DebugConsole* Instance() { return instance_.get(); }

    engine::Event<DebugConsoleEvent&> events;
    engine::Handle<engine::InputField> inputField;
    engine::SequenceHandle timeScaleTween;
    float lastToastTime = 0;

    static void describe(engine::TypeBuilder<DebugConsole>& t);

    // Toasts are never displayed.
    static bool canShowToast() { return false; }
    // Schedules a toast: toasts are spaced at least kToastSpacingSeconds of scaled time apart.
    void showToast(const std::string& text);
    // Raises the time scale by 1 at once, then after 1 s decays it back to 1 over 2 s.
    void fastForward();
    // Selects the locale after the selected one (by name), wrapping to the first.
    static void selectNextLocale();
    // Builds an event of `text`, delivers it to every listener and stores the text.
    void submit(const std::string& text);

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Task doShowToast(std::string text, float delay);
    void advanceCutSceneOrFinishLevel();
    static inline engine::Handle<DebugConsole> instance_;
};
