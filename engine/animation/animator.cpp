/*
 * Plays the layered state machines of an animator controller and turns them into a bone pose and
 * root motion. The controller asset is only read; the playing state lives in layers_ and
 * parameters_, which ensureStarted builds on first use and rebuilds when the controller changes.
 * Each update first advances every layer's clocks and fades and takes transitions, then feeds the
 * playing clips to blender_, and last derives the object's own movement. Scripted play and
 * cross-fade calls change the same layer records through playState and startFade, so their effect
 * shows in the next update.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <array>

#include "engine/animation/animation_system.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Lets parameters() return a reference even when there is no controller.
const std::vector<AnimatorControllerParameter>& noParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}

// One state's share of the root motion of an update: clip seconds before and after, and its weight.
struct RootMotionPart {
    const AnimationClip* clip = nullptr;
    // Times are not wrapped: a looping clip of 2 seconds may run from 3.5 to 4.5, and rootDelta
    // cuts that at the boundary.
    float from = 0, to = 0, weight = 0;
};

void rootPoseAt(const AnimationClip& clip, int track, float clipTime, Vector3& p, Quaternion& r) {
    BonePose pose;
    clip.sampleTrack(track, clipTime, BonePose{}, pose);
    p = pose.position;
    r = pose.rotation;
}

// Motion of the clip's own track from `from` to `to` seconds of playing, in the frame the object faced at
// `from`. A looping clip is cut at each loop boundary so that wrapping adds a whole loop's motion.
void rootDelta(const AnimationClip& clip, float from, float to, Vector3& position, Quaternion& rotation) {
    position = {};
    rotation = Quaternion::identity();
    const int track = clip.rootTrack();
    const float len = clip.length();
    // The negated test also turns away a NaN length, which would otherwise reach the divisions
    // below.
    if (track < 0 || !(len > 0.f) || from == to) return;
    // Adds the motion from a to b. The inverse start rotation expresses it in the frame faced at
    // a, and the rotation gathered so far chains it to earlier segments: after a segment that
    // turns 90 degrees, the next one's forward step goes sideways.
    auto segment = [&](float a, float b) {
        Vector3 pa, pb;
        Quaternion ra, rb;
        rootPoseAt(clip, track, a, pa, ra);
        rootPoseAt(clip, track, b, pb, rb);
        const Quaternion inv = Quaternion::inverse(ra);
        // Must come before the rotation update, because this step starts from the facing at the
        // segment's beginning.
        position += rotation * (inv * (pb - pa));
        rotation = (rotation * (inv * rb)).normalized();
    };
    // Both ends are clamped, so a clip that has run past its end yields no further motion.
    if (!clip.isLooping()) {
        segment(mathf::clamp(from, 0.f, len), mathf::clamp(to, 0.f, len));
        return;
    }
    const float dir = to > from ? 1.f : -1.f;
    float t = from;
    // Example with len 2, from 1.5 to 2.5: the first pass covers 1.5 to 2 and the second 0 to 0.5.
    // The guard bounds the work at 1000 segments and also ends the loop if rounding keeps t from
    // moving.
    for (int guard = 0; guard < 1000 && (to - t) * dir > 0.f; ++guard) {
        const float loop = std::floor(t / len);
        float local = t - loop * len;
        // Moving backwards from a boundary starts at the end of the previous loop.
        float boundary = dir > 0.f ? (loop + 1.f) * len : loop * len;
        // With len 2, going from 2 to 1.5: local would be 0 and the boundary 2, giving an empty
        // segment for ever. Switching to local 2 and boundary 0 samples 2 to 1.5 instead.
        if (dir < 0.f && local <= 0.f) {
            local = len;
            boundary = (loop - 1.f) * len;
        }
        const float end = dir > 0.f ? std::min(to, boundary) : std::max(to, boundary);
        const float localEnd = local + (end - t);
        segment(mathf::clamp(local, 0.f, len), mathf::clamp(localEnd, 0.f, len));
        t = end;
    }
}

}  // namespace

// Accepts the bare state name or the layer-qualified form "Layer.State", the same two spellings
// findState accepts.
bool AnimatorStateInfo::isName(std::string_view name) const {
    const int h = Animator::stringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::isTag(std::string_view tag) const {
    return Animator::stringToHash(tag) == tagHash;
}

// 32-bit FNV-1a. Unsigned arithmetic makes the overflow wrap, and reading bytes as unsigned char
// keeps non-ASCII text from sign-extending. The result may be negative as an int, so a negative
// hash is not an error value.
int Animator::stringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("runtimeAnimatorController", &Animator::controller_)
        .field("avatar", &Animator::avatar_)
        .field("speed", &Animator::speed)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .field("cullingMode", &Animator::cullingMode)
        .field("updateMode", &Animator::updateMode);
}

Animator::Animator() = default;

Animator::~Animator() {
    // Done here as well as in onDisable, so the list keeps no entry for a destroyed animator.
    leaveEnabledList(this, enabledIn_);
}

void Animator::onEnable() {
    joinEnabledList(Engine::current().subsystem<AnimationSystem>().animators, this, enabledIn_);
}

void Animator::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

void Animator::onFieldsChanged() {
    // The next use goes through reset, which puts layer weights, playing states and parameter
    // values back to the controller's defaults.
    started_ = false;
    humanBonesFound_ = false;
}

void Animator::updateAll(float deltaTime, float unscaledDeltaTime) {
    AnimationSystem* system = AnimationSystem::find();
    if (!system) return;
    // Iterates over a copy of handles because an update can run user code that enables, disables
    // or destroys animators and so changes the list. Destroyed ones come back null, disabled ones
    // are skipped, and newly enabled ones wait for the next call.
    std::vector<Handle<Animator>> snapshot(system->animators.items.begin(), system->animators.items.end());
    for (const auto& h : snapshot) {
        Animator* a = h.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        const float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
        guardedCall(a, [a, dt] { a->update(dt); });
    }
}

// ---- controller and avatar

void Animator::setRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;
    // Assigning the same controller again restarts it too, since the flag is cleared without
    // comparing.
    started_ = false;
}

void Animator::setAvatar(Avatar* avatar) {
    avatar_ = avatar;
    humanBonesFound_ = false;
}

bool Animator::isHuman() const {
    const Avatar* a = avatar_.get();
    return a && a->isHuman;
}

// Answers from a table built on the first call, which searches the object tree by name for each
// bone the avatar maps. Returns null for an index out of range, an avatar that is not human, or a
// bone that was not found.
Transform* Animator::getBoneTransform(HumanBodyBones bone) const {
    const int index = int(bone);
    if (index < 0 || index >= int(HumanBodyBones::LastBone) || !isHuman()) return nullptr;
    if (!humanBonesFound_) {
        humanBonesFound_ = true;
        // Unmapped and unfound bones keep an empty handle, which the check at the end tells apart
        // from a destroyed bone.
        humanBones_.assign(size_t(HumanBodyBones::LastBone), Handle<Transform>());
        const Avatar& a = *avatar_;
        for (const HumanBone& h : a.human) {
            const int i = int(h.humanBone);
            if (i < 0 || i >= int(HumanBodyBones::LastBone) || h.boneName.empty()) continue;
            Transform* found = nullptr;
            gameObject().visitUntil([&](GameObject& o) {
                // Returning true goes on with the search and false ends it, so the first object
                // visited with the name wins.
                if (o.name() != h.boneName) return true;
                found = &o.transform();
                return false;
            });
            humanBones_[size_t(i)] = found;
        }
    }
    Transform* t = humanBones_[size_t(index)].get();
    // A set id without an object means the bone once existed. This call still returns null; the
    // next one rebuilds the table. A bone never found has no id and does not cause a new search on
    // each call.
    if (!t && humanBones_[size_t(index)].id()) humanBonesFound_ = false;  // a bone was destroyed: look again
    return t;
}

void Animator::rebind() {
    blender_.rebind();
    humanBonesFound_ = false;
}

// ---- state set-up

void Animator::ensureStarted() const {
    // A restart is needed when the controller differs from the one started with, or when that one
    // has since been destroyed. Having started with no controller at all is a valid state and is
    // kept.
    if (started_ && startedFor_ == controller_.id() && (controller_.get() || !startedFor_)) return;
    // Const queries may be the first use of the animator, so they too must be able to build its
    // state.
    const_cast<Animator*>(this)->reset();
}

void Animator::reset() {
    started_ = true;
    startedFor_ = controller_.id();
    layers_.clear();
    parameters_.clear();
    const AnimatorController* c = controller_.get();
    if (!c) {
        startedFor_ = {};
        return;
    }
    for (size_t i = 0; i < c->layers.size(); ++i) {
        const AnimatorControllerLayer& l = c->layers[i];
        Layer layer;
        // The first layer ignores its default weight and counts fully.
        layer.weight = i == 0 ? 1.f : l.defaultWeight;
        // An unnamed default means the first state, and a name that matches nothing falls back to
        // it as well. Only a layer without states keeps -1, which the rest of the code treats as
        // nothing playing.
        int state = l.defaultState.empty() ? (l.states.empty() ? -1 : 0) : l.findState(l.defaultState);
        if (state < 0 && !l.states.empty()) state = 0;
        layer.current.state = state;
        layers_.push_back(layer);
    }
    syncParameters();
}

// Adds the controller parameters not yet known by name and leaves the others alone, so live values
// survive when the controller gains parameters while playing.
void Animator::syncParameters() const {
    const AnimatorController* c = controller_.get();
    if (!c) return;
    for (const auto& p : c->parameters) {
        const bool known = std::any_of(parameters_.begin(), parameters_.end(),
                                       [&](const Parameter& q) { return q.name == p.name; });
        if (known) continue;
        Parameter q;
        q.name = p.name;
        q.hash = stringToHash(p.name);
        q.type = p.type;
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // A trigger starts unset whatever default the controller gives it.
        q.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        parameters_.push_back(std::move(q));
    }
}

const AnimatorControllerLayer* Animator::layerData(int layer) const {
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= int(c->layers.size())) return nullptr;
    return &c->layers[size_t(layer)];
}

const AnimatorState* Animator::stateData(int layer, int state) const {
    const AnimatorControllerLayer* l = layerData(layer);
    if (!l || state < 0 || state >= int(l->states.size())) return nullptr;
    return &l->states[size_t(state)];
}

// The result is always above zero: a state with no clip or an empty clip counts as 1 second long.
// Callers divide by it, and such a state can still advance and reach its exit time.
float Animator::stateLength(int layer, int state) const {
    const AnimatorState* s = stateData(layer, state);
    const AnimationClip* clip = s ? s->motion.get() : nullptr;
    const float len = clip ? clip->length() : 0.f;
    return len > 0.f ? len : 1.f;
}

float Animator::stateSpeed(int layer, int state) const {
    const AnimatorState* s = stateData(layer, state);
    if (!s) return 1.f;
    float v = s->speed;
    // A speed parameter that does not exist reads as 0 with a warning, which holds the state
    // still.
    if (!s->speedParameter.empty()) v *= getFloat(s->speedParameter);
    return std::isfinite(v) ? v : 0.f;
}

// Starts the animator first, so that layers_ is filled before the index is tested. Callers may
// index layers_ only after this returns true.
bool Animator::checkLayer(int layer) const {
    ensureStarted();
    if (layer >= 0 && layer < int(layers_.size())) return true;
    Log::error("Invalid layer index " + std::to_string(layer), this);
    return false;
}

// A negative layer searches all layers in order and the first match wins; otherwise only the given
// layer is searched. On success layer and state receive the indices, on failure both keep what the
// caller passed.
bool Animator::findState(int hash, int& layer, int& state) const {
    const AnimatorController* c = controller_.get();
    if (!c) return false;
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? int(c->layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < int(c->layers.size()); ++l) {
        const AnimatorControllerLayer& data = c->layers[size_t(l)];
        for (size_t s = 0; s < data.states.size(); ++s) {
            const std::string& name = data.states[s].name;
            if (stringToHash(name) == hash || stringToHash(data.name + "." + name) == hash) {
                layer = l;
                state = int(s);
                return true;
            }
        }
    }
    return false;
}

bool Animator::hasState(int layer, int stateHash) const {
    int l = layer, s = -1;
    return findState(stateHash, l, s);
}

// ---- layers and state queries

int Animator::layerCount() const {
    ensureStarted();
    return int(layers_.size());
}

std::string Animator::getLayerName(int layer) const {
    const AnimatorControllerLayer* l = layerData(layer);
    return l ? l->name : std::string();
}

int Animator::getLayerIndex(std::string_view name) const {
    const AnimatorController* c = controller_.get();
    if (!c) return -1;
    for (size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].name == name) return int(i);
    return -1;
}

float Animator::getLayerWeight(int layer) const {
    if (!checkLayer(layer)) return 0.f;
    return layers_[size_t(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (!checkLayer(layer)) return;
    if (layer == 0) return;  // the first layer always counts fully
    // Finite values are stored unclamped. The update skips a layer whose weight is not above zero.
    layers_[size_t(layer)].weight = std::isfinite(weight) ? weight : 0.f;
}

// A missing layer or state gives a default info. Speed and multiplier are reported apart;
// stateSpeed works with their product.
AnimatorStateInfo Animator::stateInfo(int layer, const StatePlay& play) const {
    AnimatorStateInfo info;
    const AnimatorControllerLayer* l = layerData(layer);
    const AnimatorState* s = stateData(layer, play.state);
    if (!l || !s) return info;
    info.fullPathHash = stringToHash(l->name + "." + s->name);
    info.shortNameHash = stringToHash(s->name);
    info.normalizedTime = play.normalizedTime;
    info.length = stateLength(layer, play.state);
    info.speed = s->speed;
    info.speedMultiplier = s->speedParameter.empty() ? 1.f : getFloat(s->speedParameter);
    info.tagHash = stringToHash(s->tag);
    const AnimationClip* clip = s->motion.get();
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (!checkLayer(layer)) return {};
    return stateInfo(layer, layers_[size_t(layer)].current);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (!checkLayer(layer)) return {};
    const Layer& l = layers_[size_t(layer)];
    return l.inTransition ? stateInfo(layer, l.next) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::getCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!checkLayer(layer)) return out;
    const Layer& l = layers_[size_t(layer)];
    const AnimatorState* s = stateData(layer, l.current.state);
    // During a fade the two clip lists share a total weight of 1: at progress 0.25 the current
    // clip reports 0.75 and the next one 0.25. A state without a clip gives an empty list.
    if (s && s->motion.get())
        out.push_back({s->motion.get(), l.inTransition ? 1.f - mathf::clamp01(l.progress) : 1.f});
    return out;
}

std::vector<AnimatorClipInfo> Animator::getNextAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!checkLayer(layer)) return out;
    const Layer& l = layers_[size_t(layer)];
    const AnimatorState* s = l.inTransition ? stateData(layer, l.next.state) : nullptr;
    if (s && s->motion.get()) out.push_back({s->motion.get(), mathf::clamp01(l.progress)});
    return out;
}

bool Animator::isInTransition(int layer) const {
    if (!checkLayer(layer)) return false;
    return layers_[size_t(layer)].inTransition;
}

AnimatorTransitionInfo Animator::getAnimatorTransitionInfo(int layer) const {
    if (!checkLayer(layer)) return {};
    const Layer& l = layers_[size_t(layer)];
    if (!l.inTransition) return {};
    return {l.progress, l.duration, l.anyState};
}

void Animator::setTransitionProgress(int layer, float progress) {
    if (!checkLayer(layer)) return;
    Layer& l = layers_[size_t(layer)];
    // Values outside 0 to 1 are kept as given and clamped where weights are computed. An update
    // that leaves progress at 1 or more ends the fade.
    if (l.inTransition && std::isfinite(progress)) l.progress = progress;
}

// ---- playing

void Animator::playState(int layer, int state, float normalizedTime) {
    // Layer and state are not checked here, so callers must have validated both.
    Layer& l = layers_[size_t(layer)];
    // A non-finite time means none was asked for: a state that is already playing without a fade
    // carries on from where it is, any other starts at 0. A finite time always restarts the state
    // there.
    const bool keep = !std::isfinite(normalizedTime) && l.current.state == state && !l.inTransition;
    const float t = keep ? l.current.normalizedTime : (std::isfinite(normalizedTime) ? normalizedTime : 0.f);
    l.inTransition = false;
    l.progress = 0;
    l.current = {state, t};
}

void Animator::startFade(int layer, int state, float durationSeconds, float offset, float progress,
                         bool anyState) {
    Layer& l = layers_[size_t(layer)];
    const float start = std::isfinite(offset) ? offset : 0.f;
    // With no state to fade from, the target starts at once at full weight.
    if (l.current.state < 0) {
        playState(layer, state, start);
        return;
    }
    // A layer blends only two states, so a fade that interrupts another keeps the heavier one as
    // its source. At progress 0.7 the old target becomes current; at 0.3 the old source stays and
    // the old target is dropped.
    if (l.inTransition && l.progress > 0.5f) l.current = l.next;
    l.next = {state, start};
    l.inTransition = true;
    l.anyState = anyState;
    l.progress = std::isfinite(progress) ? progress : 0.f;
    // A duration of 0 makes the next update finish the fade.
    l.duration = std::isfinite(durationSeconds) ? durationSeconds : 0.f;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    play(stringToHash(stateName), layer, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    ensureStarted();
    int l = layer, s = -1;
    // findState looks in the controller, whose layer list may have grown since reset built
    // layers_, hence the second bound.
    if (!findState(stateHash, l, s) || l >= int(layers_.size())) {
        Log::warning("Animator.play: state could not be found", this);
        return;
    }
    playState(l, s, normalizedTime);
}

void Animator::crossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    crossFade(stringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset,
              normalizedTransitionTime);
}

void Animator::crossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    ensureStarted();
    int l = layer, s = -1;
    if (!findState(stateHash, l, s) || l >= int(layers_.size())) {
        Log::warning("Animator.crossFade: state could not be found", this);
        return;
    }
    // The duration is a fraction of the current state's length: 0.25 with a 2 second state gives
    // half a second.
    const float seconds = normalizedTransitionDuration * stateLength(l, layers_[size_t(l)].current.state);
    startFade(l, s, seconds, normalizedTimeOffset, normalizedTransitionTime, false);
}

void Animator::crossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    ensureStarted();
    int l = layer, s = -1;
    if (!findState(stringToHash(stateName), l, s) || l >= int(layers_.size())) {
        Log::warning("Animator.crossFadeInFixedTime: state could not be found", this);
        return;
    }
    // The offset is in seconds of the destination state, while startFade wants a fraction: 0.5
    // seconds into a 2 second clip becomes 0.25. The duration is already in seconds and passes
    // through.
    const float offset = std::isfinite(fixedTimeOffset) ? fixedTimeOffset / stateLength(l, s) : 0.f;
    startFade(l, s, fixedTransitionDuration, offset, normalizedTransitionTime, false);
}

// ---- parameters

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    const AnimatorController* c = controller_.get();
    // These are the controller's definitions with their defaults, not the live values.
    return c ? c->parameters : noParameters();
}

// Searches twice, with a sync in between, so a parameter added to the controller after the start
// is still found. The pointer leads into parameters_ and must not be kept across another lookup,
// which may append and move the storage.
Animator::Parameter* Animator::parameter(std::string_view name, bool warn) const {
    ensureStarted();
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& p : parameters_)
            if (p.name == name) return &p;
        if (pass == 0) syncParameters();
    }
    if (warn) Log::warning("Parameter '" + std::string(name) + "' does not exist.", this);
    return nullptr;
}

// If two names share a hash, the one listed first is found.
Animator::Parameter* Animator::parameter(int hash, bool warn) const {
    ensureStarted();
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& p : parameters_)
            if (p.hash == hash) return &p;
        if (pass == 0) syncParameters();
    }
    if (warn) Log::warning("Parameter '" + std::to_string(hash) + "' does not exist.", this);
    return nullptr;
}

bool Animator::hasParameter(std::string_view name) const {
    return parameter(name, false) != nullptr;
}

bool Animator::hasParameter(std::string_view name, AnimatorControllerParameterType type) const {
    const Parameter* p = parameter(name, false);
    return p && p->type == type;
}

namespace {

// Reads the field that belongs to the parameter's type. The pointer serves only as the null test;
// Bool and Trigger share the last case.
float readFloat(const void* p, AnimatorControllerParameterType type, float f, int i, bool b) {
    if (!p) return 0.f;
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return f;
        case AnimatorControllerParameterType::Int:
            return float(i);
        default:
            return b ? 1.f : 0.f;
    }
}

}  // namespace

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = parameter(name, true);
    return p ? readFloat(p, p->type, p->f, p->i, p->b) : 0.f;
}
float Animator::getFloat(int hash) const {
    const Parameter* p = parameter(hash, true);
    return p ? readFloat(p, p->type, p->f, p->i, p->b) : 0.f;
}
int Animator::getInteger(std::string_view name) const {
    // Any type can be read this way: a Float of 2.6 gives 3 and a true Bool gives 1.
    return mathf::roundToInt(getFloat(name));
}
int Animator::getInteger(int hash) const {
    return mathf::roundToInt(getFloat(hash));
}
bool Animator::getBool(std::string_view name) const {
    const Parameter* p = parameter(name, true);
    return p && readFloat(p, p->type, p->f, p->i, p->b) != 0.f;
}
bool Animator::getBool(int hash) const {
    const Parameter* p = parameter(hash, true);
    return p && readFloat(p, p->type, p->f, p->i, p->b) != 0.f;
}

namespace {

// Writes a value into a parameter of whatever kind it is.
template <class P>
void writeParameter(P* p, float value) {
    // A missing parameter was already reported by the lookup, so the write is simply dropped.
    if (!p) return;
    // All three fields are set so that they agree whatever the type: writing 2.6 stores 2.6, 3 and
    // true.
    p->f = value;
    p->i = mathf::roundToInt(value);
    p->b = value != 0.f;
}

}  // namespace

void Animator::setFloat(std::string_view name, float value) {
    writeParameter(parameter(name, true), value);
}
void Animator::setFloat(int hash, float value) {
    writeParameter(parameter(hash, true), value);
}
void Animator::setInteger(std::string_view name, int value) {
    writeParameter(parameter(name, true), float(value));
}
void Animator::setInteger(int hash, int value) {
    writeParameter(parameter(hash, true), float(value));
}
void Animator::setBool(std::string_view name, bool value) {
    writeParameter(parameter(name, true), value ? 1.f : 0.f);
}
void Animator::setBool(int hash, bool value) {
    writeParameter(parameter(hash, true), value ? 1.f : 0.f);
}
void Animator::setTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it is taken or resetTrigger is called.
    setBool(name, true);
}
void Animator::setTrigger(int hash) {
    setBool(hash, true);
}
void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}
void Animator::resetTrigger(int hash) {
    setBool(hash, false);
}

// ---- transitions

bool Animator::conditionsHold(const AnimatorStateTransition& t) const {
    // Every condition must hold, and an empty list holds. A condition on an unknown parameter
    // fails without a warning, since this test can run on every update.
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = parameter(c.parameter, false);
        if (!p) return false;
        const float v = readFloat(p, p->type, p->f, p->i, p->b);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0.f;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0.f;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Int parameters compare as integers with the rounded threshold; the other types
                // compare floats exactly.
                ok = p->type == AnimatorControllerParameterType::Int ? p->i == mathf::roundToInt(c.threshold)
                                                                     : v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->type == AnimatorControllerParameterType::Int ? p->i != mathf::roundToInt(c.threshold)
                                                                     : v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::consumeTriggers(const AnimatorStateTransition& t) {
    // Called only for a transition that is really taken, so a trigger waits while other conditions
    // fail. Layers are stepped in order, so a trigger used by one layer is already cleared for
    // those after it in the same update.
    for (const AnimatorCondition& c : t.conditions)
        if (Parameter* p = parameter(c.parameter, false);
            p && p->type == AnimatorControllerParameterType::Trigger)
            writeParameter(p, 0.f);
}

namespace {

bool exitTimePassed(const AnimatorStateTransition& t, float before, float now) {
    if (!t.hasExitTime) return true;
    // Only forward play can pass an exit time; a paused or reversed state never does.
    if (!(now > before)) return false;
    const float e = t.exitTime;
    // Below 1 the exit time comes round in every loop. With 0.75, going from 1.7 to 1.8 the floors
    // change from 0 to 1, so it fires. The first test keeps times before the first pass, such as
    // negative ones, from firing.
    if (e < 1.f) return now >= e && std::floor(before - e) < std::floor(now - e);
    // From 1 upwards it is passed once, counted from the start of play: 2.5 fires on the step from
    // 2.4 to 2.6 and not in later loops.
    return before < e && e <= now;
}

}  // namespace

// Tries any-state transitions first and then those of the current state, each in list order, and
// takes the first that qualifies. previousTime is the state's normalized time before this step,
// needed to see whether an exit time was crossed.
void Animator::takeTransitions(int layer, float previousTime) {
    const AnimatorControllerLayer* data = layerData(layer);
    Layer& l = layers_[size_t(layer)];
    if (!data || l.current.state < 0) return;
    auto tryTake = [&](const AnimatorStateTransition& t, bool anyState) {
        if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire on every update
        const int dest = data->findState(t.destinationState);
        if (dest < 0) return false;
        if (anyState && !t.canTransitionToSelf && dest == l.current.state) return false;
        // Both must be true in the same update: if the conditions fail as the exit time is
        // crossed, the chance is gone until the next crossing.
        if (!exitTimePassed(t, previousTime, l.current.normalizedTime) || !conditionsHold(t)) return false;
        // Must follow all the tests above, or a rejected transition would use up the trigger.
        consumeTriggers(t);
        const float seconds =
            t.hasFixedDuration ? t.duration : t.duration * stateLength(layer, l.current.state);
        startFade(layer, dest, seconds, t.offset, 0.f, anyState);
        return true;
    };
    for (const auto& t : data->anyStateTransitions)
        if (tryTake(t, true)) return;
    const AnimatorState* s = stateData(layer, l.current.state);
    if (!s) return;
    for (const auto& t : s->transitions)
        if (tryTake(t, false)) return;
}

// ---- stepping

void Animator::update(float deltaTime) {
    ensureStarted();
    // Cleared before the early return below, so an animator with nothing to play reports no
    // movement.
    deltaPosition_ = {};
    deltaRotation_ = Quaternion::identity();
    if (!controller_.get() || layers_.empty()) return;
    // A non-finite time or speed becomes a step of 0, because a NaN here would spread into every
    // stored state time.
    const float step = std::isfinite(deltaTime) && std::isfinite(speed) ? deltaTime * speed : 0.f;

    AnimatorMoveHandler* handler = nullptr;
    Component* handlerComponent = nullptr;
    for (const auto& c : gameObject().components()) {
        auto* h = dynamic_cast<AnimatorMoveHandler*>(c.get());
        // The first enabled component that implements the handler takes over the root motion, and
        // its presence turns root motion on even when applyRootMotion is false.
        if (h && c->isActiveAndEnabled()) {
            handler = h;
            handlerComponent = c.get();
            break;
        }
    }
    const bool rootMotion = applyRootMotion || handler;
    blender_.setRoot(&transform());
    // With root motion the object's own track becomes a movement per update, so the pose must not
    // write it too.
    blender_.skipRoot = rootMotion;

    std::array<RootMotionPart, 2> parts{};
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        const int layer = int(i);
        // The times before the step serve the exit-time test and the start of the root motion.
        const StatePlay before = l.current, beforeNext = l.next;
        const bool wasFading = l.inTransition;
        // Time is counted in lengths of the state: 0.1 seconds at speed 2 in a 4 second clip adds
        // 0.05. It is not wrapped, so the whole part counts loops.
        if (l.current.state >= 0)
            l.current.normalizedTime +=
                step * stateSpeed(layer, l.current.state) / stateLength(layer, l.current.state);
        if (l.inTransition)
            l.next.normalizedTime +=
                step * stateSpeed(layer, l.next.state) / stateLength(layer, l.next.state);
        // Copied now because taking a transition below overwrites l.next.
        const float advancedCurrent = l.current.normalizedTime, advancedNext = l.next.normalizedTime;
        if (l.inTransition) {
            // Fades run on the animator's scaled step, so its speed stretches them too: 0.1
            // seconds of a 0.4 second fade adds 0.25. No transitions are looked at while a fade
            // runs.
            l.progress = l.duration > 0.f ? l.progress + step / l.duration : 1.f;
        } else {
            takeTransitions(layer, before.normalizedTime);
            // A fade without duration completes in this same update. Any other new fade stays at
            // progress 0 until the next one.
            if (l.inTransition && !(l.duration > 0.f)) l.progress = 1.f;
        }
        // Only the first layer moves the object.
        if (i == 0 && rootMotion) {
            // When the fade began in this very update, the old state played the whole step, so it
            // keeps the full weight.
            const float p = wasFading ? mathf::clamp01(l.progress) : 0.f;
            auto part = [&](const StatePlay& from, float to, float weight) {
                const AnimatorState* s = stateData(layer, from.state);
                const AnimationClip* clip = s ? s->motion.get() : nullptr;
                if (!clip) return RootMotionPart{};
                const float len = clip->length();
                return RootMotionPart{clip, from.normalizedTime * len, to * len, weight};
            };
            parts[0] = part(before, advancedCurrent, 1.f - p);
            if (wasFading) parts[1] = part(beforeNext, advancedNext, p);
        }
        // Comes after the root motion parts are recorded and before the pose pass, which then
        // samples the new state alone.
        if (l.inTransition && l.progress >= 1.f) {
            l.current = l.next;
            l.inTransition = false;
            l.progress = 0;
        }
    }

    blender_.beginFrame();
    const AnimatorController& c = *controller_;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& l = layers_[i];
        const float weight = i == 0 ? 1.f : l.weight;
        // The skipped layer's clocks were still advanced above, so it shows the right moment once
        // its weight is raised.
        if (!(weight > 0.f)) continue;
        blender_.beginLayer();
        const float p = l.inTransition ? mathf::clamp01(l.progress) : 0.f;
        auto add = [&](const StatePlay& play, float w) {
            const AnimatorState* s = stateData(int(i), play.state);
            const AnimationClip* clip = s ? s->motion.get() : nullptr;
            if (clip) blender_.addClip(*clip, clip->localTime(play.normalizedTime * clip->length()), w);
        };
        add(l.current, 1.f - p);
        if (l.inTransition) add(l.next, p);
        // The first layer is never additive, as there is no layer below to add to. The size test
        // covers a controller whose layer list has shrunk since the start.
        const bool additive =
            i > 0 && i < c.layers.size() && c.layers[i].blendingMode == AnimatorLayerBlendingMode::Additive;
        blender_.endLayer(weight, additive);
    }
    blender_.write();

    if (!rootMotion) return;
    Vector3 localDelta;
    // Starts from all zeros rather than identity, because it gathers a weighted sum that is
    // normalized at the end.
    Quaternion rotationSum{0, 0, 0, 0};
    for (const RootMotionPart& part : parts) {
        if (!part.clip || !(part.weight > 0.f)) continue;
        Vector3 dp;
        Quaternion dr;
        rootDelta(*part.clip, part.from, part.to, dp, dr);
        localDelta += dp * part.weight;
        // A quaternion and its negative are the same rotation. Bringing each to a positive w keeps
        // two similar turns from cancelling in the sum.
        const float s = dr.w < 0.f ? -part.weight : part.weight;
        rotationSum = {rotationSum.x + dr.x * s, rotationSum.y + dr.y * s, rotationSum.z + dr.z * s,
                       rotationSum.w + dr.w * s};
    }
    float total = 0;
    for (const RootMotionPart& part : parts)
        if (part.clip && part.weight > 0.f) total += part.weight;
    if (total > 0.f && total < 1.f) {
        // The share of a state without root curves counts as standing still.
        const float still = 1.f - total;
        // Example: a clip at weight 0.6 fading to a state with no clip leaves 0.4, which is added
        // as identity rotation. The position needs no such step, as a missing part adds nothing to
        // it.
        rotationSum.w += still;
    }
    deltaRotation_ = rotationSum.normalized();
    // The delta is relative to the object's facing, so its local rotation takes it to parent space
    // and the parent then takes it to world space.
    const Vector3 parentSpace = transform().localRotation() * localDelta;
    const Transform* parent = transform().parent();
    deltaPosition_ = parent ? parent->transformVector(parentSpace) : parentSpace;
    // Both deltas are set by now, so the handler can read them. It replaces the built-in movement.
    if (handler) {
        guardedCall(handlerComponent, [handler, this] { handler->onAnimatorMove(*this); });
    } else {
        applyBuiltinRootMotion();
    }
}

Vector3 Animator::rootPosition() const {
    return transform().position() + deltaPosition_;
}

Quaternion Animator::rootRotation() const {
    // The delta multiplies on the right because it is a turn in the object's own frame.
    return (transform().rotation() * deltaRotation_).normalized();
}

void Animator::applyBuiltinRootMotion() {
    // Adds the stored deltas to the transform as it is now. They stay set until the next update,
    // so a second call would move the object again.
    transform().setPositionAndRotation(rootPosition(), rootRotation());
}

}  // namespace engine

PP_TYPE_IMPL(engine::Animator)
