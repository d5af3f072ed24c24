/*
 * Stores a clip as separate float curves and samples them as bone poses. compile() groups the
 * curve bindings by path into tracks whose slots are indices into curves_, and the getters that
 * need tracks or the key length call it on demand. The result is cached against version_, so code
 * that changes curves_ must also raise version_, or the tracks would point at the wrong curves.
 * sampleTrack() is the shared core: sampleAnimation() uses it to pose an object directly, and
 * PoseBlender uses it to mix clips.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Which slot of a track a property name fills: kind 0 position, 1 quaternion, 2 euler, 3 scale.
bool parseProperty(std::string_view property, int& kind, int& component) {
    // Needs exactly one character after the last dot: in "localPosition.x" the dot is at 13 and
    // the size is 15. The component w passes only for localRotation.
    const size_t dot = property.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != property.size()) return false;
    const std::string_view base = property.substr(0, dot);
    const char c = property[dot + 1];
    const int xyz = c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : c == 'w' ? 3 : -1;
    if (xyz < 0) return false;
    if (base == "localPosition" && xyz < 3) {
        kind = 0;
    } else if (base == "localRotation") {
        kind = 1;
    } else if (base == "localEulerAngles" && xyz < 3) {
        kind = 2;
    } else if (base == "localScale" && xyz < 3) {
        kind = 3;
    } else {
        return false;
    }
    component = xyz;
    return true;
}

}  // namespace

bool AnimationTrack::hasRotation() const {
    for (int i = 0; i < 4; ++i)
        if (rotation[i] >= 0) return true;
    for (int i = 0; i < 3; ++i)
        if (euler[i] >= 0) return true;
    return false;
}

void AnimationClip::describe(TypeBuilder<AnimationClip>& t) {
    t.field("length", &AnimationClip::length_)
        .field("frameRate", &AnimationClip::frameRate)
        .field("loop", &AnimationClip::loop_)
        .field("curves", &AnimationClip::curves_);
}

// An explicit length wins, even when it is shorter than the keys; compiling is needed only for the
// fallback.
float AnimationClip::length() const {
    if (length_ > 0.f) return length_;
    compile();
    return keysLength_;
}

void AnimationClip::setLength(float seconds) {
    // NaN, infinity and values of 0 or less all turn into 0, which means the length is taken from
    // the keys.
    length_ = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
    ++version_;
}

void AnimationClip::setLooping(bool loop) {
    loop_ = loop;
    ++version_;
}

void AnimationClip::setCurve(std::string_view path, std::string_view property, AnimationCurve curve) {
    auto it = std::find_if(curves_.begin(), curves_.end(), [&](const AnimationCurveBinding& b) {
        return b.path == path && b.property == property;
    });
    // An empty curve for a pair that is not bound changes nothing but the version.
    if (curve.keys().empty()) {
        if (it != curves_.end()) curves_.erase(it);
    } else if (it != curves_.end()) {
        it->curve = std::move(curve);
    } else {
        curves_.push_back({std::string(path), std::string(property), std::move(curve)});
    }
    ++version_;
}

void AnimationClip::clearCurves() {
    curves_.clear();
    ++version_;
}

void AnimationClip::onFieldsChanged() {
    // Loading fills the fields directly, past setCurve() and the sorting in AnimationCurve's
    // constructor, while evaluate() searches by time and needs sorted keys.
    for (auto& b : curves_)
        b.curve.sortKeys();
    // Written as a negated test so that NaN is reset too.
    if (!(length_ > 0.f)) length_ = 0.f;
    ++version_;
}

void AnimationClip::onLoaded() {
    // Compiling at load reports unknown property names then, not at the first sample.
    compile();
}

float AnimationClip::localTime(float time) const {
    const float len = length();
    if (!std::isfinite(time)) return 0.f;
    if (len <= 0.f) return 0.f;
    if (loop_) return mathf::repeat(time, len);
    return mathf::clamp(time, 0.f, len);
}

const std::vector<AnimationTrack>& AnimationClip::tracks() const {
    compile();
    return tracks_;
}

int AnimationClip::rootTrack() const {
    compile();
    return rootTrack_;
}

void AnimationClip::compile() const {
    // version_ starts at 1 and compiledVersion_ at 0, so the first call compiles. Later calls
    // return here until something changes, which also keeps the error below from being logged on
    // every sample.
    if (compiledVersion_ == version_) return;
    compiledVersion_ = version_;
    tracks_.clear();
    rootTrack_ = -1;
    keysLength_ = 0.f;
    for (size_t i = 0; i < curves_.size(); ++i) {
        const AnimationCurveBinding& b = curves_[i];
        int kind = 0, component = 0;
        if (!parseProperty(b.property, kind, component)) {
            Log::error("Animation clip \"" + name() + "\": unknown property \"" + b.property + "\" on \"" +
                       b.path + "\" is ignored");
            // An ignored curve makes no track and does not count towards the key length.
            continue;
        }
        auto it = std::find_if(tracks_.begin(), tracks_.end(),
                               [&](const AnimationTrack& t) { return t.path == b.path; });
        if (it == tracks_.end()) {
            tracks_.push_back(AnimationTrack{b.path});
            it = tracks_.end() - 1;
        }
        int* slots = kind == 0 ? it->position : kind == 1 ? it->rotation : kind == 2 ? it->euler : it->scale;
        // Loaded content can bind the same path and property twice; the later binding takes the
        // slot, though both count towards the key length.
        slots[component] = int(i);
        keysLength_ = std::max(keysLength_, b.curve.endTime());
    }
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].path.empty()) rootTrack_ = int(i);
}

// Fills only the animated channels of out and names them in the returned mask; the others stay as
// the caller set them. An index outside tracks() throws, because of at().
uint8_t AnimationClip::sampleTrack(int index, float clipTime, const BonePose& rest, BonePose& out) const {
    const AnimationTrack& t = tracks().at(size_t(index));
    auto value = [&](int curve, float fallback) {
        return curve >= 0 ? curves_[size_t(curve)].curve.evaluate(clipTime) : fallback;
    };
    uint8_t mask = 0;
    if (t.hasPosition()) {
        out.position = {value(t.position[0], rest.position.x), value(t.position[1], rest.position.y),
                        value(t.position[2], rest.position.z)};
        mask |= kChannelPosition;
    }
    // Quaternion curves win over Euler curves on the same bone, which are then not read at all.
    // Components are interpolated one by one, so the result has to be normalised to be a rotation
    // again.
    if (t.rotation[0] >= 0 || t.rotation[1] >= 0 || t.rotation[2] >= 0 || t.rotation[3] >= 0) {
        out.rotation =
            Quaternion{value(t.rotation[0], rest.rotation.x), value(t.rotation[1], rest.rotation.y),
                       value(t.rotation[2], rest.rotation.z), value(t.rotation[3], rest.rotation.w)}
                .normalized();
        mask |= kChannelRotation;
    } else if (t.euler[0] >= 0 || t.euler[1] >= 0 || t.euler[2] >= 0) {
        // Missing angles come from the rest rotation, so a clip that keys only y keeps the rest x
        // and z.
        const Vector3 e = rest.rotation.eulerAngles();
        out.rotation =
            Quaternion::euler(value(t.euler[0], e.x), value(t.euler[1], e.y), value(t.euler[2], e.z));
        mask |= kChannelRotation;
    }
    if (t.hasScale()) {
        out.scale = {value(t.scale[0], rest.scale.x), value(t.scale[1], rest.scale.y),
                     value(t.scale[2], rest.scale.z)};
        mask |= kChannelScale;
    }
    return mask;
}

void AnimationClip::sampleAnimation(GameObject& root, float time) const {
    const float clipTime = localTime(time);
    const auto& all = tracks();
    for (size_t i = 0; i < all.size(); ++i) {
        Transform* bone = all[i].path.empty() ? &root.transform() : root.transform().find(all[i].path);
        if (!bone) continue;
        // Rest here is the bone's pose at this moment, unlike PoseBlender, which keeps the one it
        // captured at binding. Components without a curve therefore keep whatever was last set on
        // the bone.
        const BonePose rest{bone->localPosition(), bone->localRotation(), bone->localScale()};
        BonePose pose = rest;
        const uint8_t mask = sampleTrack(int(i), clipTime, rest, pose);
        // Writes only the channels the track animates, leaving changes made to the others by other
        // code.
        if (mask & kChannelPosition) bone->setLocalPosition(pose.position);
        if (mask & kChannelRotation) bone->setLocalRotation(pose.rotation);
        if (mask & kChannelScale) bone->setLocalScale(pose.scale);
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::AnimationClip)
