// What the game knows about the running application: its version, the platform it runs on, the developer
// build switch, pause and focus changes, quitting, internet reachability and opening web pages.
//
// Everything is process-wide and settable, so the app sets it once from its command line and tests set
// what they need and call reset() afterwards. Opening a web page never starts a browser: the address is
// logged and recorded (openedUrls), because outside input must never choose a command to run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
  public:
    // Version text shown in debug screens and sent with analytics; "1.0.0" until set.
    static const std::string& version();
    static void setVersion(std::string version);
    static const std::string& identifier();  // application id, "com.puzzleparade.game" until set
    static void setIdentifier(std::string identifier);
    static const std::string& productName();  // "Puzzle Parade" until set
    static void setProductName(std::string name);

    // Never an editor: this is always the player build.
    static constexpr bool isEditor() { return false; }
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    // True for Android and iPhone; the Linux player is a desktop platform.
    static bool isMobilePlatform();

    // The developer-build switch gates developer keys, cheat panels and reset-all. Off until set.
    static bool isDeveloperBuild();
    static void setDeveloperBuild(bool on);

    // Pause and focus. setPaused(true) fires pauseChanged(true) (the app went to the background);
    // setPaused(false) fires pauseChanged(false). Repeating the current state fires nothing.
    static bool isPaused();
    static void setPaused(bool paused);
    static Event<bool>& pauseChanged();
    static bool isFocused();
    static void setFocused(bool focused);
    static Event<bool>& focusChanged();

    // Asks the current engine's run loop to end (nothing else happens when no engine runs) and fires
    // quitting.
    static void quit();
    static bool isQuitRequested();
    static Event<>& quitting();

    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);

    // Logs "Open URL: <url>" and records the address; nothing is executed.
    static void openURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();

    // Back to the defaults above, listeners dropped; for tests.
    static void reset();
};

}  // namespace engine
