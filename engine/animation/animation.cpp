/*
 * Plays clips by name and blends the enabled states onto the object's bones. updateAll() walks the
 * components listed in AnimationSystem; step() moves each enabled state's time and fade weight,
 * calls sample() to pose the bones through blender_, then resets the states that ran out. States
 * are built from clip and clips on first use, so code that reads states_ goes through
 * ensureStates() first, directly or by way of getState(). play(), crossFade() and stop() change
 * only state values; the bones follow at the next sample() or step().
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {}  // namespace

float AnimationState::length() const {
    const AnimationClip* c = clip.get();
    return c ? c->length() : 0.f;
}

// Not wrapped: 3 seconds into a 2 second looping clip reads 1.5. A length of 0 reads 0 instead of
// dividing by it.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.f ? time / len : 0.f;
}

void AnimationState::setNormalizedTime(float t) {
    if (std::isfinite(t)) time = t * length();
}

void Animation::describe(TypeBuilder<Animation>& t) {
    t.field("clip", &Animation::clip)
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("wrapMode", &Animation::wrapMode);
}

Animation::Animation() = default;

Animation::~Animation() {
    leaveEnabledList(this, enabledIn_);
}

void Animation::onEnable() {
    joinEnabledList(Engine::current().subsystem<AnimationSystem>().animations, this, enabledIn_);
}

void Animation::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

void Animation::start() {
    if (playAutomatically && clip.get()) play();
}

void Animation::ensureStates() {
    if (statesMade_) return;
    // Set before adding, because getState() and addClip() call back into this method and would
    // otherwise recurse without end.
    statesMade_ = true;
    auto add = [this](AnimationClip* c) {
        // The first clip of a name wins, and the default clip goes first, so listing it again in
        // clips makes no second state.
        if (c && !getState(c->name())) addClip(c, c->name());
    };
    add(clip.get());
    for (const auto& c : clips)
        add(c.get());
}

AnimationState* Animation::getState(std::string_view name) {
    ensureStates();
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

// Under a name already taken only the clip is swapped: the state keeps its time, weight and fade,
// so a playing state goes on with the new clip. States are held by unique_ptr, so pointers from
// getState() survive growth of states_, but not removeClip() of that name.
void Animation::addClip(AnimationClip* c, std::string name) {
    if (!c) return;
    ensureStates();
    for (auto& s : states_)
        if (s->name == name) {
            s->clip = c;
            return;
        }
    auto s = std::make_unique<AnimationState>();
    s->name = std::move(name);
    s->clip = c;
    states_.push_back(std::move(s));
}

void Animation::removeClip(std::string_view name) {
    ensureStates();
    states_.erase(
        std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name; }),
        states_.end());
}

int Animation::getClipCount() const {
    // A const query may be the first use, so the states are made here before they are counted.
    const_cast<Animation*>(this)->ensureStates();
    return int(states_.size());
}

bool Animation::play() {
    const AnimationClip* c = clip.get();
    return c && play(c->name());
}

bool Animation::play(std::string_view name) {
    AnimationState* target = getState(name);
    if (!target) return false;
    for (auto& s : states_) {
        if (s.get() == target) continue;
        s->enabled = false;
        s->weight = 0;
        s->fadeRate_ = 0;
        s->time = 0;
    }
    // The target's time is left alone: a playing state goes on from where it is, while stop() or
    // reaching the end has already set it to 0.
    target->enabled = true;
    target->weight = 1;
    target->fadeRate_ = 0;
    target->stopWhenFaded_ = false;
    return true;
}

void Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* target = getState(name);
    if (!target) return;
    // Also true for NaN, so the division below sees only a positive length.
    if (!(fadeLength > 0.f)) {
        play(name);
        return;
    }
    for (auto& s : states_) {
        AnimationState& st = *s;
        if (&st == target) {
            // A state that is still fading out keeps its time and weight, so turning back in the
            // middle of a fade does not jump.
            if (!st.enabled) st.time = 0;
            st.enabled = true;
            st.fadeTarget_ = 1;
            st.stopWhenFaded_ = false;
        } else {
            if (!st.enabled) continue;
            st.fadeTarget_ = 0;
            st.stopWhenFaded_ = true;
        }
        // Weights move from their present values at a fixed rate. With fadeLength 0.5 the rate is
        // 2 per second, so a state at weight 0.4 has faded out after 0.2 seconds, not 0.5.
        st.fadeRate_ = 1.f / fadeLength;
    }
}

void Animation::stop() {
    ensureStates();
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        s->fadeRate_ = 0;
    }
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = getState(name)) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        s->fadeRate_ = 0;
    }
}

void Animation::rewind() {
    ensureStates();
    for (auto& s : states_)
        s->time = 0;
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = getState(name)) s->time = 0;
}

bool Animation::isPlaying() const {
    const_cast<Animation*>(this)->ensureStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = const_cast<Animation*>(this)->getState(name);
    return s && s->enabled;
}

WrapMode Animation::effectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    const AnimationClip* c = s.clip.get();
    return c && c->isLooping() ? WrapMode::Loop : WrapMode::Once;
}

// The state's own time is not wrapped, only the value sampled. For a length of 2 and a time of
// 3.5, Loop gives 1.5, PingPong 0.5, and Once and ClampForever give 2.
float Animation::sampleTime(const AnimationState& s) const {
    const float len = s.length();
    if (!(len > 0.f)) return 0.f;
    switch (effectiveWrap(s)) {
        case WrapMode::Loop:
            return mathf::repeat(s.time, len);
        case WrapMode::PingPong:
            return mathf::pingPong(s.time, len);
        default:
            return mathf::clamp(s.time, 0.f, len);
    }
}

// Weights are relative, since endLayer() divides by their sum: a lone state at weight 0.3 still
// poses its bones fully. When no enabled state has a weight above 0, nothing is written and the
// bones keep the pose they have.
void Animation::sample() {
    ensureStates();
    blender_.setRoot(&transform());
    blender_.beginFrame();
    blender_.beginLayer();
    for (auto& s : states_) {
        const AnimationClip* c = s->clip.get();
        if (!s->enabled || !c) continue;
        // The clip's own time; sampling does not wrap it again.
        blender_.addClip(*c, sampleTime(*s), s->weight);
    }
    blender_.endLayer(1.f, false);
    blender_.write();
}

void Animation::step(float dt) {
    ensureStates();
    if (!std::isfinite(dt)) dt = 0;
    std::vector<AnimationState*> ended;
    for (auto& s : states_) {
        AnimationState& st = *s;
        if (!st.enabled) continue;
        st.time += dt * st.speed;
        if (st.fadeRate_ > 0.f) {
            st.weight = mathf::moveTowards(st.weight, st.fadeTarget_, st.fadeRate_ * dt);
            if (st.weight == st.fadeTarget_) {
                st.fadeRate_ = 0;
                if (st.stopWhenFaded_ && st.weight <= 0.f) {
                    st.enabled = false;
                    st.time = 0;
                }
            }
        }
        const float len = st.length();
        // Only noted here, because sample() skips disabled states and the end pose must still be
        // written. With length 2, time 1.95 and a step of 0.1, time becomes 2.05, is sampled at 2,
        // and is then reset. The test below 0 ends clips played at negative speed.
        if (effectiveWrap(st) == WrapMode::Once && (st.time >= len || st.time < 0.f)) ended.push_back(&st);
    }
    sample();
    for (AnimationState* st : ended) {
        st->enabled = false;
        st->weight = 0;
        st->time = 0;
    }
}

void Animation::updateAll(float deltaTime) {
    AnimationSystem* system = AnimationSystem::find();
    if (!system) return;
    // Stepping works on a copy, so the system's list may change meanwhile. Each handle is resolved
    // just before its step, which skips components destroyed or disabled earlier in the same pass.
    std::vector<Handle<Animation>> snapshot(system->animations.items.begin(), system->animations.items.end());
    for (const auto& h : snapshot) {
        Animation* a = h.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        guardedCall(a, [a, deltaTime] { a->step(deltaTime); });
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::Animation)
