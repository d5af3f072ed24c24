// Animation clips: keyframed curves of transform properties, each bound to a bone by its path below the
// animated object ("" is the object itself, "Hips/Spine" a grandchild).
//
// Properties: "localPosition.x|y|z", "localRotation.x|y|z|w" (a quaternion, normalised after sampling),
// "localEulerAngles.x|y|z" (degrees) and "localScale.x|y|z". A bone's channel (position, rotation or scale)
// is animated when at least one of its curves is present; missing components keep the bone's rest value.
// A property name the clip does not know is reported once (naming the clip) and ignored.
//
// Time: the clip runs from 0 to length(); length is the `length` field when above 0, else the time of the
// last key. A looping clip wraps times outside that range, a non-looping one holds its end poses.
// Clips are data assets: made in code or loaded from content (fields "length", "frameRate", "loop",
// "curves": [{"path", "property", "curve": {"keys": [...]}}]).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/content/data_asset.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

struct AnimationCurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;

    static void describe(StructBuilder<AnimationCurveBinding>& b) {
        b.field("path", &AnimationCurveBinding::path)
            .field("property", &AnimationCurveBinding::property)
            .field("curve", &AnimationCurveBinding::curve);
    }
};

// One bone's curves, gathered from the bindings (indices into curves(), -1 where absent).
struct AnimationTrack {
    std::string path;
    int position[3] = {-1, -1, -1};
    int rotation[4] = {-1, -1, -1, -1};
    int euler[3] = {-1, -1, -1};
    int scale[3] = {-1, -1, -1};
    bool hasPosition() const { return position[0] >= 0 || position[1] >= 0 || position[2] >= 0; }
    bool hasRotation() const;
    bool hasScale() const { return scale[0] >= 0 || scale[1] >= 0 || scale[2] >= 0; }
};

enum AnimationChannel : uint8_t {
    kChannelPosition = 1,
    kChannelRotation = 2,
    kChannelScale = 4,
};

// A bone's sampled pose; components the track does not animate come from `rest`.
struct BonePose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
};

class AnimationClip : public DataAsset {
    PP_TYPE(AnimationClip, DataAsset)
  public:
    static void describe(TypeBuilder<AnimationClip>& t);
    AnimationClip() = default;
    explicit AnimationClip(std::string name) { setName(std::move(name)); }

    float length() const;
    void setLength(float seconds);
    float frameRate = 60.f;
    bool isLooping() const { return loop_; }
    void setLooping(bool loop);
    // The clip's pace at speed 1; for a single clip this is its length.
    float averageDuration() const { return length(); }

    // Replaces the curve bound to (path, property); a curve without keys removes the binding.
    void setCurve(std::string_view path, std::string_view property, AnimationCurve curve);
    void clearCurves();
    const std::vector<AnimationCurveBinding>& curves() const { return curves_; }

    // The clip's time for `time` seconds of playing: wrapped when looping, clamped otherwise.
    float localTime(float time) const;

    // Bone tracks in first-binding order; the object's own track (path "") is rootTrack() or -1.
    const std::vector<AnimationTrack>& tracks() const;
    int rootTrack() const;
    // Samples track `index` at a clip time (not wrapped here); returns the channels it animates.
    uint8_t sampleTrack(int index, float clipTime, const BonePose& rest, BonePose& out) const;

    // Poses the object and the bones below it at `time` seconds (wrapped or clamped like playing).
    void sampleAnimation(GameObject& root, float time) const;

    // Grows on every change, so bindings cached by animators can tell they are stale.
    uint32_t version() const { return version_; }
    void onFieldsChanged() override;

  protected:
    void onLoaded() override;

  private:
    void compile() const;

    float length_ = 0.f;
    bool loop_ = false;
    std::vector<AnimationCurveBinding> curves_;
    uint32_t version_ = 1;
    mutable uint32_t compiledVersion_ = 0;
    mutable std::vector<AnimationTrack> tracks_;
    mutable int rootTrack_ = -1;
    mutable float keysLength_ = 0.f;
};

}  // namespace engine
