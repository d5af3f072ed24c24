/*
 * Mixes weighted clips into one pose per bone and writes it to the transforms. A frame runs
 * setRoot(), beginFrame(), then for each layer beginLayer(), addClip() per clip and endLayer(),
 * and finally write(). addClip() sums weighted samples in the Bone entries, endLayer() averages
 * them and blends the result over the layers before it, and write() touches only channels that
 * some layer animated. Rest poses are captured when a bone is first bound and stay the reference
 * until rebind().
 */
#include "engine/animation/animation_pose.h"

#include <algorithm>

namespace engine {

void PoseBlender::setRoot(Transform* root) {
    // Keeping the bindings for an unchanged root matters beyond speed: binding again would capture
    // the already animated pose as the rest pose.
    if (root_.get() == root && root) return;
    root_ = root;
    rebind();
}

void PoseBlender::rebind() {
    bones_.clear();
    bindings_.clear();
    // Holds indices into bones_, so it must be emptied together with it.
    layerTouched_.clear();
}

int PoseBlender::boneFor(const std::string& path) {
    Transform* root = root_.get();
    if (!root) return -1;
    Transform* t = path.empty() ? root : root->find(path);
    if (!t) return -1;
    // Clips that move the same transform share one entry, so their samples add up and the rest
    // pose is captured once.
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].transform.get() == t) return int(i);
    Bone b;
    b.transform = t;
    b.rest = {t->localPosition(), t->localRotation(), t->localScale()};
    b.isRoot = t == root;
    bones_.push_back(b);
    return int(bones_.size()) - 1;
}

const std::vector<int>& PoseBlender::bind(const AnimationClip& clip) {
    for (auto& b : bindings_)
        if (b.clip == clip.id()) {
            // A path that was not found is cached as -1, so a bone added later is picked up only
            // after the clip's version changes or after rebind().
            if (b.version == clip.version()) return b.bones;
            b.version = clip.version();
            b.bones.clear();
            for (const auto& track : clip.tracks())
                b.bones.push_back(boneFor(track.path));
            return b.bones;
        }
    ClipBinding b;
    b.clip = clip.id();
    b.version = clip.version();
    for (const auto& track : clip.tracks())
        b.bones.push_back(boneFor(track.path));
    bindings_.push_back(std::move(b));
    return bindings_.back().bones;
}

void PoseBlender::beginFrame() {
    // Clearing the mask is enough: endLayer() reads the old pose only for channels whose bit is
    // set.
    for (auto& b : bones_)
        b.frameMask = 0;
}

void PoseBlender::beginLayer() {
    // Resets just the bones the last layer summed into, which is why addClip() has to record each
    // one.
    for (int i : layerTouched_) {
        Bone& b = bones_[size_t(i)];
        b.position = {};
        b.scale = {};
        b.rotation[0] = b.rotation[1] = b.rotation[2] = b.rotation[3] = 0;
        b.weight[0] = b.weight[1] = b.weight[2] = 0;
        b.layerMask = 0;
    }
    layerTouched_.clear();
    layerTotal_ = 0;
}

void PoseBlender::addClip(const AnimationClip& clip, float clipTime, float weight) {
    // Skips NaN as well as weights of 0 or less.
    if (!(weight > 0.f)) return;
    // Counted even for bones this clip does not move; endLayer() gives that share to the rest
    // pose.
    layerTotal_ += weight;
    // Binding can grow bones_ and move its entries, so it must finish before a Bone reference is
    // taken below. The map is in track order, so k is also the track index.
    const std::vector<int>& map = bind(clip);
    for (size_t k = 0; k < map.size(); ++k) {
        const int index = map[k];
        if (index < 0) continue;
        Bone& b = bones_[size_t(index)];
        if (b.isRoot && skipRoot) continue;
        BonePose pose = b.rest;
        const uint8_t mask = clip.sampleTrack(int(k), clipTime, b.rest, pose);
        if (!mask) continue;
        // The mask is still 0 only at the layer's first sample of this bone, so each bone is
        // listed once.
        if (!b.layerMask) layerTouched_.push_back(index);
        b.layerMask |= mask;
        if (mask & kChannelPosition) {
            b.position += pose.position * weight;
            b.weight[0] += weight;
        }
        if (mask & kChannelRotation) {
            // Sum on the rest rotation's side of the sphere, so q and -q do not cancel.
            const float s = Quaternion::dot(pose.rotation, b.rest.rotation) < 0.f ? -weight : weight;
            b.rotation[0] += pose.rotation.x * s;
            b.rotation[1] += pose.rotation.y * s;
            b.rotation[2] += pose.rotation.z * s;
            b.rotation[3] += pose.rotation.w * s;
            b.weight[1] += weight;
        }
        if (mask & kChannelScale) {
            b.scale += pose.scale * weight;
            b.weight[2] += weight;
        }
    }
}

void PoseBlender::endLayer(float layerWeight, bool additive) {
    if (!(layerTotal_ > 0.f)) return;
    const float w = mathf::clamp01(layerWeight);
    for (int index : layerTouched_) {
        Bone& b = bones_[size_t(index)];
        // Clips of the layer that leave a channel alone count with the rest value.
        BonePose layer;
        // For example, with clip weights 0.3 and 0.9, where only the second moves this bone to x =
        // 4 from a rest x of 0, the result is (3.6 + 0 * 0.3) / 1.2 = 3.
        if (b.layerMask & kChannelPosition)
            layer.position = (b.position + b.rest.position * (layerTotal_ - b.weight[0])) / layerTotal_;
        if (b.layerMask & kChannelRotation) {
            const float missing = layerTotal_ - b.weight[1];
            // No division by the total is needed here, as normalising removes the scale.
            layer.rotation = Quaternion{b.rotation[0] + b.rest.rotation.x * missing,
                                        b.rotation[1] + b.rest.rotation.y * missing,
                                        b.rotation[2] + b.rest.rotation.z * missing,
                                        b.rotation[3] + b.rest.rotation.w * missing}
                                 .normalized();
        }
        if (b.layerMask & kChannelScale)
            layer.scale = (b.scale + b.rest.scale * (layerTotal_ - b.weight[2])) / layerTotal_;

        const auto base = [&](uint8_t channel) -> BonePose {
            // The first layer to animate a channel in a frame blends from rest, later ones from
            // the result so far, so the order of layers matters.
            return (b.frameMask & channel) ? b.pose : b.rest;
        };
        if (b.layerMask & kChannelPosition) {
            const Vector3 from = base(kChannelPosition).position;
            // With a rest x of 1, a layer x of 3, a base x of 5 and w = 0.5, additive gives 5 + 2
            // * 0.5 = 6, and override gives 4.
            b.pose.position = additive ? from + (layer.position - b.rest.position) * w
                                       : Vector3::lerpUnclamped(from, layer.position, w);
        }
        if (b.layerMask & kChannelRotation) {
            const Quaternion from = base(kChannelRotation).rotation;
            // The layer's turn away from rest is scaled by blending from identity, then applied on
            // the right, in the bone's own axes.
            b.pose.rotation = additive ? from * Quaternion::lerpUnclamped(
                                                    Quaternion::identity(),
                                                    Quaternion::inverse(b.rest.rotation) * layer.rotation, w)
                                       : Quaternion::lerpUnclamped(from, layer.rotation, w);
        }
        if (b.layerMask & kChannelScale) {
            const Vector3 from = base(kChannelScale).scale;
            b.pose.scale = additive ? from + (layer.scale - b.rest.scale) * w
                                    : Vector3::lerpUnclamped(from, layer.scale, w);
        }
        b.frameMask |= b.layerMask;
    }
}

void PoseBlender::write() {
    for (auto& b : bones_) {
        if (!b.frameMask) continue;
        Transform* t = b.transform.get();
        // A bone destroyed since binding keeps its entry, so that the cached indices stay valid,
        // and is skipped here.
        if (!t) continue;
        if (b.frameMask & kChannelPosition) t->setLocalPosition(b.pose.position);
        if (b.frameMask & kChannelRotation) t->setLocalRotation(b.pose.rotation);
        if (b.frameMask & kChannelScale) t->setLocalScale(b.pose.scale);
    }
}

}  // namespace engine
