// One milestone of the story bar: a regular, highlighted, checkpoint or finish picture. Each show call
// multiplies the picture's current scale, so calling one twice enlarges it twice.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StoryMilestoneItem : public engine::Behaviour {
    PP_TYPE(StoryMilestoneItem, engine::Behaviour)
  public:
    static constexpr float kHighlightScale = 1.25f;
    static constexpr float kCheckpointScale = 1.5f;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> image;
    std::shared_ptr<engine::Sprite> regularSprite;
    std::shared_ptr<engine::Sprite> highlightedSprite;
    std::shared_ptr<engine::Sprite> specialCheckpointSprite;
    std::shared_ptr<engine::Sprite> finishSprite;
    engine::Color highlightedTextColor = engine::Color::white();

    static void describe(engine::TypeBuilder<StoryMilestoneItem>& t);

    // `index` does not change what is shown.
    void showRegularSprite(int index, bool highlighted);
    void showSpecialCheckpointSprite();
    void showFinishSprite();

  private:
    void showCheckpoint(const std::shared_ptr<engine::Sprite>& sprite);
};
