/*
 * Turns key presses and typed lines into game actions. update maps keys to actions; Return goes
 * through submit, which wraps the line in a DebugConsoleEvent, hands it to the listeners and then
 * stores the raw text. Listeners read the event through tests that share one cursor, so the order
 * of those calls matters. Actions on a level ask the game manager for the loaded one at each use
 * and do nothing when there is none.
 */
#include "game/core/DebugConsole.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/localization/localization_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "game/core/CutScene.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(DebugConsole)

namespace {

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

DebugConsoleEvent::DebugConsoleEvent(const std::string& text) {
    std::string word;
    for (char c : text) {
        if (isBlank(c)) {
            // Each blank closes a word even if nothing was collected, so two blanks between a and
            // b give three words, the middle one empty.
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no blank after it and is added here, so `words` holds at least one entry
    // even for an empty line.
    words.push_back(word);
}

bool DebugConsoleEvent::isString(const std::string& s) {
    iteratedIndex = 0;
    return andString(s);
}

bool DebugConsoleEvent::andString(const std::string& s) {
    if (iteratedIndex < 0 || iteratedIndex >= int(words.size())) return false;
    // The cursor moves before the result is known, so a failed andString cannot be followed by
    // another try at the same word. For "level 5", isString("level") leaves the cursor at 1 and
    // andInt then takes it to 2.
    return words[size_t(iteratedIndex++)] == s;
}

bool DebugConsoleEvent::isStrings(const std::vector<std::string>& strings) {
    // Compares leading words only: "load level 3" matches {"load", "level"} and leaves the cursor
    // at 2, on the number. An empty list matches every line.
    for (size_t i = 0; i < strings.size(); ++i)
        if (i >= words.size() || words[i] != strings[i]) return false;
    iteratedIndex = int(strings.size());
    return true;
}

bool DebugConsoleEvent::isInt() {
    iteratedIndex = 0;
    return andInt();
}

bool DebugConsoleEvent::parseInt(const std::string& word, int& out) {
    size_t begin = 0;
    size_t end = word.size();
    while (begin < end && isBlank(word[begin]))
        ++begin;
    while (end > begin && isBlank(word[end - 1]))
        --end;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand; a
    // plus with nothing after it fails the next check.
    if (begin < end && word[begin] == '+') ++begin;
    if (begin >= end) return false;
    const char* first = word.data() + begin;
    const char* last = word.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, out);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, and a
    // number too large for int reports an error.
    return error == std::errc() && ptr == last;
}

bool DebugConsoleEvent::andInt() {
    if (iteratedIndex < 0 || iteratedIndex >= int(words.size())) return false;
    int value = 0;
    if (!parseInt(words[size_t(iteratedIndex)], value)) return false;
    ++iteratedIndex;
    return true;
}

int DebugConsoleEvent::getInt(int index) const {
    int value = 0;
    if (index < 0 || index >= int(words.size()) || !parseInt(words[size_t(index)], value))
        throw std::invalid_argument("The console word at " + std::to_string(index) + " is not an integer");
    return value;
}

int DebugConsoleEvent::popInt() {
    // After isInt on "7" the cursor is 1; this takes it back to 0 and reads 7. It stays there, so
    // another andInt reads the same word again.
    --iteratedIndex;
    return getInt(iteratedIndex);
}

std::string DebugConsoleEvent::remainingText() {
    std::string text;
    // The cursor can be below 0 here, because popInt called at 0 moves it to -1 before getInt
    // throws.
    for (int i = std::max(iteratedIndex, 0); i < int(words.size()); ++i)
        text += words[size_t(i)] + " ";
    iteratedIndex = 0;
    return text;
}

void DebugConsole::describe(engine::TypeBuilder<DebugConsole>& t) {
    t.field("inputField", &DebugConsole::inputField);
}

void DebugConsole::awake() {
    instance_ = engine::Handle<DebugConsole>(this);
}

void DebugConsole::start() {
    if (!inputField) inputField = TransformUtils::find<engine::InputField>(&transform(), 5, false);
}

void DebugConsole::submit(const std::string& text) {
    DebugConsoleEvent event(text);
    // Listeners receive the same event object, so one may find the cursor where another left it.
    // isString, isStrings and isInt do not depend on that, as they begin at word 0.
    events.invoke(event);
    engine::Settings::instance().setString(kLastDebugCommandKey, text);
    engine::Settings::instance().save();
}

void DebugConsole::update() {
    if (!engine::Application::isDeveloperBuild()) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::getKeyDown(KeyCode::Return)) {
        if (engine::InputField* field = inputField.get()) {
            const std::string text = field->text();
            submit(text);
            field->setText("");
        } else {
            submit("");
        }
    } else if (Input::getKeyDown(KeyCode::Escape)) {
        if (engine::InputField* field = inputField.get()) {
            engine::EventSystem::current().setSelectedGameObject(&field->gameObject());
            field->activateInputField();
        }
    } else if (Input::getKeyDown(KeyCode::Tab)) {
        // The engine has no debugger break of its own: nothing to pause here.
    } else if (Input::getKeyDown(KeyCode::UpArrow)) {
        if (engine::InputField* field = inputField.get())
            field->setText(engine::Settings::instance().getString(kLastDebugCommandKey, ""));
    } else if (Input::getKeyDown(KeyCode::RightArrow)) {
        if (GameManager* game = GameManager::Instance()) game->loadNextLevel();
    } else if (Input::getKeyDown(KeyCode::LeftArrow)) {
        if (GameManager* game = GameManager::Instance()) game->loadPrevLevel();
    } else if (Input::getKeyDown(KeyCode::RightCommand)) {
        selectNextLocale();
    } else if (Input::getKeyDown(KeyCode::DownArrow)) {
        advanceCutSceneOrFinishLevel();
    } else if (Input::getKeyDown(KeyCode::Equals)) {
        fastForward();
    } else if (Input::getKeyUp(KeyCode::Backslash)) {
        GameManager* game = GameManager::Instance();
        if (Level* level = game ? game->getLoadedLevel() : nullptr) level->finishLevelWithSuccess();
    }
}

void DebugConsole::advanceCutSceneOrFinishLevel() {
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->getLoadedLevel() : nullptr;
    if (!level) return;
    if (CutScene* cutScene = TransformUtils::find<CutScene>(&level->transform(), 5, false))
        cutScene->forceAdvanceCutScene();
    else
        level->finishLevelWithSuccess();
}

void DebugConsole::selectNextLocale() {
    const engine::Locale* selected = engine::LocalizationSettings::selectedLocale();
    const std::vector<engine::Locale>& locales = engine::LocalizationSettings::availableLocales();
    if (!selected || locales.empty()) return;
    for (size_t i = 0; i < locales.size(); ++i) {
        if (locales[i].name != selected->name) continue;
        // With three locales and the last one selected, (2 + 1) % 3 gives 0, the first. If no name
        // matches the selected locale, the loop ends without a change.
        const engine::Locale next = locales[(i + 1) % locales.size()];
        engine::LocalizationSettings::setSelectedLocale(next);
        return;
    }
}

void DebugConsole::fastForward() {
    // Builds on the current scale, so two quick presses at scale 1 lead to about 3. The running
    // tween is killed so that its decay does not compete with the new one, and the one-second hold
    // starts afresh.
    engine::Time::setTimeScale(engine::Time::timeScale() + 1);
    if (timeScaleTween) timeScaleTween.kill();
    timeScaleTween = engine::Tweens::sequence().appendInterval(1).append(
        engine::Tweens::to([] { return engine::Time::timeScale(); },
                           [](float value) { engine::Time::setTimeScale(value); }, 1.f, 2));
}

void DebugConsole::showToast(const std::string& text) {
    startTask(doShowToast(text, 0));
}

// The text is taken by value because the task needs it after the wait, when the caller's string
// may be gone.
engine::Task DebugConsole::doShowToast(std::string text, float delay) {
    co_await engine::waitSeconds(delay);
    // If the last toast was at 10.0 and this runs at 10.2, the gap of 0.2 is under 0.5, so a new
    // task tries again at about 10.7. It repeats the test, since another toast may have come in
    // between.
    if (engine::Time::time() - lastToastTime < kToastSpacingSeconds) {
        startTask(doShowToast(std::move(text), kToastSpacingSeconds));
        co_return;
    }
    lastToastTime = engine::Time::time();
}
