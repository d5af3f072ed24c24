// One circle of a progress row: orange until reached, then green; the last one may show a chest. A new
// circle sits at its parent's origin.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

class ProgressionCircle : public engine::Behaviour {
    PP_TYPE(ProgressionCircle, engine::Behaviour)
  public:
    engine::Handle<engine::Image> orangeImage;
    engine::Handle<engine::Image> greenImage;
    engine::Handle<engine::Image> chestImage;  // optional

    static void describe(engine::TypeBuilder<ProgressionCircle>& t) {
        t.field("orangeImage", &ProgressionCircle::orangeImage)
            .field("greenImage", &ProgressionCircle::greenImage)
            .field("chestImage", &ProgressionCircle::chestImage);
    }

    bool isGreen() const;
    void makeWhite();
    // With `animate` the green image pops in over the orange one (0.5 s wait, 1.5 s out-elastic).
    void makeGreen(bool animate);
    void showChest();

  protected:
    void awake() override;
};
