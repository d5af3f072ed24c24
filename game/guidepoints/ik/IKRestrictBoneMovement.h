// Records a rig's starting pose for chosen effectors and holds the body effector's position weight. At the
// end of its first frame it makes an "Orientation Cache" below itself with one marker per restricted
// effector, each taking its bone's pose of that moment; level content saves the bones again through
// doSaveBoneOrientations. After every frame's per-frame steps the body effector's position weight is set
// to bodyPositionWeight, overriding whatever changed it during the frame.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"

class IKRestrictBoneMovement : public engine::Behaviour {
    PP_TYPE(IKRestrictBoneMovement, engine::Behaviour)
  public:
    static constexpr const char* kCacheName = "Orientation Cache";

    engine::Handle<TouchPlane> touchPlane;
    engine::Handle<engine::FullBodyIK> ik;
    engine::Handle<IKBoneOrientationCache> restrictedCache;
    std::vector<engine::FullBodyBipedEffector> restrictedTypes;
    float bodyPositionWeight = 1;

    static void describe(engine::TypeBuilder<IKRestrictBoneMovement>& t);

    virtual void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown);
    virtual void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta);
    // Saves the bones' current poses into the cache at the end of the frame.
    engine::Task doSaveBoneOrientations();

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    engine::Task doCreateCache();
    void subscribe();

    engine::Connection toggleConnection_;
    engine::Connection movementConnection_;
};
