// The simulated ad network behind the publisher SDK stand-in: one simulator per ad kind loads an ad,
// fills it or not, shows it for its duration and starts over. Deterministic: time is the service clock
// (unscaled seconds) and fill follows a fixed pattern instead of a random draw: load attempt n (from 0)
// fills when floor((n + 1) * fillRate + 0.5) > floor(n * fillRate + 0.5), so a rate of 1 always fills,
// 0 never does, and 0.5 fills attempts 0, 2, 4, ...
//
// Timeline of a kind with autoShow: loading starts when the SDK initialises and takes loadTime; a load
// without fill retries after retryDelay. The first show is due firstShowAt seconds after initialisation
// and happens then, or as soon as a load fills after that. A shown ad stays for `duration` seconds (a
// banner with duration 0 stays until hidden), then hides; the next load starts at once and the next
// show is due `interval` seconds after the hide. With closedByPlayer the ad does not hide by itself:
// once its duration has passed it can be closed (close()), as a player closes a full-screen ad.
#pragma once

#include <functional>

namespace engine {

enum class AdKind { Interstitial, Rewarded, Banner };
const char* adKindName(AdKind kind);

struct AdNetworkConfig {
    bool autoShow = false;   // the SDK shows ads of this kind on its own
    float firstShowAt = 30;  // seconds after initialisation
    float interval = 60;     // seconds from a hide to the next due show
    float loadTime = 2;
    float retryDelay = 5;  // after a load without fill
    float duration = 5;    // seconds on screen
    float fillRate = 1;
    bool closedByPlayer = false;  // after `duration` it waits for close()
};

class AdSimulator {
  public:
    enum class State { Idle, Loading, Loaded, Showing };

    AdSimulator(AdKind kind, AdNetworkConfig config) : kind_(kind), config_(config) {}

    // Starts loading at `now` (SDK initialisation).
    void start(double now);
    // Advances to `now`: finishes loads, shows due ads, hides finished ones. Calls onShown / onHidden.
    void step(double now);
    // Shows a loaded ad at once (a requested rewarded video); false when none is loaded or one shows.
    bool showNow(double now);
    // Hides a showing ad now (banners with duration 0).
    void hideNow(double now);
    // A showing ad whose duration has passed, when closedByPlayer: it may be closed now.
    bool canClose() const { return state_ == State::Showing && closable_; }
    // Closes it when canClose(); whether it did.
    bool close(double now);
    // Seconds the showing ad has been on screen at `now`; 0 when none shows.
    double shownFor(double now) const { return state_ == State::Showing ? now - shownAt_ : 0; }

    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isShowing() const { return state_ == State::Showing; }
    int loadAttempts() const { return attempts_; }
    AdKind kind() const { return kind_; }
    const AdNetworkConfig& config() const { return config_; }

    std::function<void(AdKind)> onShown;
    std::function<void(AdKind)> onHidden;

  private:
    void beginLoad(double now);
    void show(double now);
    void hide(double now);
    bool fills(int attempt) const;

    AdKind kind_;
    AdNetworkConfig config_;
    State state_ = State::Idle;
    double loadDoneAt_ = 0;
    double nextShowAt_ = 0;
    double hideAt_ = 0;
    double shownAt_ = 0;
    int attempts_ = 0;
    bool closable_ = false;
    bool started_ = false;
};

}  // namespace engine
