// Pose blending shared by the Animator and the legacy Animation component: binds clip tracks to the
// bones below an animated object (by path, resolved once per clip version), sums weighted clip samples per
// layer and composes layers into one pose, then writes only the channels some clip animates.
//
// Inside a layer a bone channel that one clip animates and another does not blends towards the bone's
// rest value (its local value when first bound). Override layers blend from the layers below by their
// weight; additive layers add their difference from the rest pose, scaled by their weight.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class PoseBlender {
  public:
    // Binds to the bones below `root`; clears every binding made for another root.
    void setRoot(Transform* root);
    Transform* root() const { return root_.get(); }
    // Forgets bindings and rest values (bones found and measured again on next use).
    void rebind();

    // Whether the object's own track ("") is left out of the pose (it is read as root motion instead).
    bool skipRoot = false;

    void beginFrame();
    void beginLayer();
    // Adds the clip sampled at clipTime (already wrapped or clamped) with a weight.
    void addClip(const AnimationClip& clip, float clipTime, float weight);
    void endLayer(float layerWeight, bool additive);
    // Writes the composed pose.
    void write();

    // Number of bones bound so far.
    int boundCount() const { return int(bones_.size()); }

  private:
    struct Bone {
        Handle<Transform> transform;
        BonePose rest;
        bool isRoot = false;
        // Layer sums.
        Vector3 position;
        float rotation[4] = {0, 0, 0, 0};
        Vector3 scale;
        float weight[3] = {0, 0, 0};
        uint8_t layerMask = 0;
        // Composed frame pose.
        BonePose pose;
        uint8_t frameMask = 0;
    };
    struct ClipBinding {
        ObjectId clip;
        uint32_t version = 0;
        std::vector<int> bones;  // bone index per track, -1 when the path names no bone
    };
    const std::vector<int>& bind(const AnimationClip& clip);
    int boneFor(const std::string& path);

    Handle<Transform> root_;
    std::vector<Bone> bones_;
    std::vector<ClipBinding> bindings_;
    std::vector<int> layerTouched_;
    float layerTotal_ = 0;
};

}  // namespace engine
