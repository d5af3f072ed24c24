// Four-dot "loading" widgets shown while a screen waits. LoadingAnimation slides each image one corner of
// its parent's square further every animationDuration and jumps back; LoadingAnimation2 moves its four
// images to a middle arrangement in the first 40 % of a cycle, pauses until 50 %, moves them on to the end
// arrangement by 90 % and holds there. Screens that carry one mostly just show and hide its object.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}  // namespace engine

class LoadingAnimation : public engine::Behaviour {
    PP_TYPE(LoadingAnimation, engine::Behaviour)
  public:
    static constexpr std::size_t kMaxImages = 4;

    std::vector<engine::Handle<engine::Image>> images;  // at most 4 are moved
    float animationDuration = 0.5f;
    std::vector<engine::Vector2> startPositions;
    std::vector<engine::Vector2> endPositions;
    float timer = 0;

    static void describe(engine::TypeBuilder<LoadingAnimation>& t);

    // Puts every image at its anchor for the current timer.
    void applyTimer();

  protected:
    void start() override;
    void update() override;
};

class LoadingAnimation2 : public engine::Behaviour {
    PP_TYPE(LoadingAnimation2, engine::Behaviour)
  public:
    static constexpr std::size_t kImageCount = 4;

    std::vector<engine::Handle<engine::Image>> images;  // exactly 4, or the widget stays still
    float animationDuration = 1;
    std::vector<engine::Vector2> positionsAtStart;
    std::vector<engine::Vector2> positionsAt40_50;
    std::vector<engine::Vector2> positionsAtEnd;
    float timer = 0;

    static void describe(engine::TypeBuilder<LoadingAnimation2>& t);

    // Both anchors of the image's rectangle at `position`, anchored position zero.
    static void SetImagePosition(engine::Image* image, engine::Vector2 position);
    void applyTimer();

  protected:
    void start() override;
    void update() override;

  private:
    bool ready_ = false;
};
