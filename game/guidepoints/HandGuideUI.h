// The hand overlay for recorded videos: only while the game runs in its ad-recording mode
// (FeatureFlags' recordingAd), it draws the hand image where the finger is. At the end of its first frame
// it disables itself when the mode is off; otherwise it finds its camera (the first among its children,
// five levels down) and the rectangles, subscribes to the loaded level's input hub and, at the end of
// every frame while active and enabled, places the hand at the hub's endTouch in the parent rectangle and
// draws it above its siblings. The hand shows on every movement and hides when the finger lifts. A level
// loaded after the first frame is not picked up.
#pragma once

#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/InputManager.h"

class HandGuideUI : public engine::Behaviour {
    PP_TYPE(HandGuideUI, engine::Behaviour)
  public:
    static constexpr int kCameraSearchDepth = 5;

    engine::Handle<engine::Image> handImage;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::RectTransform> handRectTransform;
    engine::Handle<Vimbel::InputManager> inputManager;

    static void describe(engine::TypeBuilder<HandGuideUI>& t);

    void handleTouchToggled(bool touchDown);
    void handleTouchMoved(engine::Vector2 delta);

  protected:
    void start() override;
    void onDisable() override;

  private:
    engine::Task doFollow();
    void setHandShown(bool shown);
    void placeHand();

    engine::Connection toggleConnection_;
    engine::Connection movementConnection_;
};
