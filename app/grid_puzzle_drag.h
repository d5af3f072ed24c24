// The level bot's strategy for the small grid puzzles (the house plan and the block placement), which have
// no completion rule of their own. In each level it makes kDrags drags through injected touches: it presses
// on the first block of a shape (in the house, one the spawner has placed), holds still a few frames, drags
// in small steps to a point some cells away and lets go, printing where the shape went (the house: its
// anchor cell before and after; the block board: how many cells the highlight marked). Then it taps the
// level's "Done" button, which finishes the level through the general level flow.
#pragma once

#include <functional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"

class Level;
namespace engine {
class Component;
}

class GridPuzzleDrag {
  public:
    using Print = std::function<void(const std::string&)>;
    explicit GridPuzzleDrag(Print print) : print_(std::move(print)) {}

    // Whether the level is a house plan or a block placement.
    static bool playsByDragging(Level& level);
    // One frame of the strategy; true while it plays the level.
    bool step(Level& level);
    bool dragging() const {
        return phase_ == Phase::Holding || phase_ == Phase::Moving || phase_ == Phase::Releasing;
    }
    // Lifts a finger still down and forgets the level.
    void stop();

  private:
    enum class Phase { Idle, Holding, Moving, Releasing, Resting, Done };
    static constexpr int kDrags = 3;
    static constexpr int kHoldFrames = 4;
    static constexpr int kRestFrames = 20;
    static constexpr float kStepPixels = 8;

    bool begin(Level& level);
    void finishDrag(Level& level);
    void tapDone(Level& level);

    Print print_;
    engine::Handle<Level> level_;
    engine::Handle<engine::Component> shape_;
    Phase phase_ = Phase::Idle;
    engine::Vector2 finger_;
    engine::Vector2 target_;
    std::string from_;
    int drags_ = 0;
    int frames_ = 0;
};
