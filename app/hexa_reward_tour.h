// The hexagon bot's walk through the reward screens on the home view: on its first visit it opens the
// quests and closes them, opens the daily rewards, collects the first item when it is there and closes
// them; on any visit with the lucky wheel due (five wins) it opens the wheel, takes the free spin, waits
// for the prize and closes it. Each tap waits until its control is shown and uncovered; a control that is
// not shown (an item collected already today) is passed over.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Hexa {
class GameManager;
}

class HexaRewardTour {
  public:
    using Tap = bool (*)(const engine::RectTransform&);
    using Print = std::function<void(const std::string&)>;

    // Frames the wheel is left to turn and show its prize.
    static constexpr int kSpinFrames = 6 * 60;

    // True while the tour has the home view (the caller then leaves it alone this frame).
    bool step(const Hexa::GameManager& game, Tap tap, const Print& print);
    // A reward screen of the tour is open (the game may then be in SHOW_POPUP).
    bool busy() const { return next_ < steps_.size() || waitFrames_ > 0; }

  private:
    struct Visit {
        const char* control;  // under the family's screens
        const char* said;
        int waitFrames;
    };
    void plan(const Hexa::GameManager& game);

    std::vector<Visit> steps_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    bool firstVisitPlanned_ = false;
};
