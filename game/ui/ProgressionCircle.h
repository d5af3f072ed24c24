// One circle of a progression row: orange while not reached, green once reached, optionally a chest for
// the reward at the end. isGreen reads whether the green image's object is active.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}  // namespace engine

class ProgressionCircle : public engine::Behaviour {
    PP_TYPE(ProgressionCircle, engine::Behaviour)
  public:
    static constexpr float kGrowDelaySeconds = 0.5f;
    static constexpr float kGrowSeconds = 1.5f;

    engine::Handle<engine::Image> orangeImage;
    engine::Handle<engine::Image> greenImage;
    engine::Handle<engine::Image> chestImage;  // optional

    static void describe(engine::TypeBuilder<ProgressionCircle>& t);

    bool isGreen() const;
    void makeWhite();
    // Without animation the orange image goes off; with it the green one grows in over the orange one.
    void makeGreen(bool animate);
    void showChest();

  protected:
    void awake() override;

  private:
    engine::SequenceHandle grow_;
};
