/*
 * Keeps the application's process-wide values in one static AppState, which the static methods
 * read and write. Setters for pause and focus ignore a repeated value, store a new one and then
 * fire their event, so a listener that asks Application sees the new state. The getters that
 * return references point into the live state, so a later setter or reset() changes what the
 * holder sees.
 */
#include "engine/app/application.h"

#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// The app starts focused and not paused, so a first setFocused(true) or setPaused(false) counts as
// a repeat and fires nothing.
struct AppState {
    std::string version = "1.0.0";
    std::string identifier = "com.puzzleparade.game";
    std::string productName = "Puzzle Parade";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool developerBuild = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
};

// Built on the first call, so Application also works from the initializers of other static
// objects.
AppState& state() {
    static AppState s;
    return s;
}

}  // namespace

const std::string& Application::version() {
    return state().version;
}
void Application::setVersion(std::string version) {
    state().version = std::move(version);
}
const std::string& Application::identifier() {
    return state().identifier;
}
void Application::setIdentifier(std::string identifier) {
    state().identifier = std::move(identifier);
}
const std::string& Application::productName() {
    return state().productName;
}
void Application::setProductName(std::string name) {
    state().productName = std::move(name);
}

RuntimePlatform Application::platform() {
    return state().platform;
}
void Application::setPlatform(RuntimePlatform platform) {
    state().platform = platform;
}
bool Application::isMobilePlatform() {
    return state().platform == RuntimePlatform::Android || state().platform == RuntimePlatform::IPhonePlayer;
}

bool Application::isDeveloperBuild() {
    return state().developerBuild;
}
void Application::setDeveloperBuild(bool on) {
    state().developerBuild = on;
}

bool Application::isPaused() {
    return state().paused;
}
void Application::setPaused(bool paused) {
    if (state().paused == paused) return;
    state().paused = paused;
    state().pauseChanged.invoke(paused);
}
Event<bool>& Application::pauseChanged() {
    return state().pauseChanged;
}

bool Application::isFocused() {
    return state().focused;
}
void Application::setFocused(bool focused) {
    if (state().focused == focused) return;
    state().focused = focused;
    state().focusChanged.invoke(focused);
}
Event<bool>& Application::focusChanged() {
    return state().focusChanged;
}

// The flag and the engine request come before the event, so listeners find isQuitRequested() true.
// There is no repeat check here: a second call fires quitting again.
void Application::quit() {
    state().quitRequested = true;
    if (Engine* engine = Engine::tryCurrent()) engine->requestQuit();
    state().quitting.invoke();
}
bool Application::isQuitRequested() {
    return state().quitRequested;
}
Event<>& Application::quitting() {
    return state().quitting;
}

NetworkReachability Application::internetReachability() {
    return state().reachability;
}
void Application::setInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

// The text is copied, so the view need not outlive the call. The list keeps duplicates in call
// order until reset().
void Application::openURL(std::string_view url) {
    Log::info("Open URL: " + std::string(url));
    state().openedUrls.emplace_back(url);
}
const std::vector<std::string>& Application::openedUrls() {
    return state().openedUrls;
}

// Assigns over the same object, so references from pauseChanged() and the other getters stay valid
// while their contents return to the defaults.
void Application::reset() {
    state() = AppState();
}

}  // namespace engine
