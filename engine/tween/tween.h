// Tweens: values animated over time by the frame loop, with sequences, loops, callbacks and control.
//
// A tween animates one value from its value at the moment the tween starts (after its delay) to an end
// value over `duration` seconds, eased (kDefaultEase unless set). It advances in its update phase:
// Normal in FramePhase::Tweens, Late in FramePhase::LateTweens, Fixed once per fixed step, Manual only in
// Tweens::manualUpdate; on scaled time unless made independent of the time scale. A tween created before
// its phase of a frame first moves in that phase (by that frame's delta time); one created later (or
// during a tween update) first moves in the next frame. A zero-duration tween writes its end value at its
// first update.
//
// Builders (Tweens::to and the shortcuts in transform_tweens.h) return a TweenHandle: a generation-checked
// reference that reads as inactive once the tween is gone; every call on a dead handle does nothing.
// Settings are applied in the order called, and the order can matter: setRelative before setFrom makes
// the "from" value an offset, setRelative after setFrom changes nothing. Settings meant for the start
// (delay, relative, from) are ignored once the tween has started.
//
// Targets: a tween bound to a target (an object or component) is killed silently, before it would read
// or write anything, once the target is destroyed. A target given to a builder is checked whatever the
// safe mode (its getter and setter reach into it); one set later with setTarget is checked in safe mode. Kill
// stops a tween where it is and runs none of its callbacks; complete() jumps to the end and runs them.
// Callbacks and setters run guarded: an exception is logged with the target's name and the game goes on.
// Tweens and settings belong to the engine current when they are made (a new engine starts with the
// default settings); when that engine is destroyed, all its tweens are killed with it.
//
// Sequences (Tweens::sequence()) place tweens, intervals and callbacks on one timeline; each update moves
// the sequence's playhead and every entry it passes is brought exactly to its own time, so no time is lost
// between entries. Tweens inside a sequence are driven by it (their own update type and controls are
// ignored) and capture their start values when the playhead first reaches them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/vector3.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_types.h"
#include "engine/tween/tween_value.h"

namespace engine {

class TweenHandle;
class SequenceHandle;

struct TweenRef {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(TweenRef, TweenRef) = default;
};

// Controls and queries common to tweens and sequences.
class TweenBase {
  public:
    // Starts or resumes; does nothing on a completed tween (use restart).
    void play() const;
    void pause() const;
    void togglePause() const;
    // Rewinds to the start values and plays again (onStart does not run again).
    void restart(bool includeDelay = true) const;
    // Jumps to the end, running the callbacks on the way; endless loops cannot complete.
    void complete() const;
    // Stops where it is, running none of its callbacks (with complete = true it completes first).
    void kill(bool complete = false) const;

    // Exists (not killed, not auto-killed after completing).
    bool isActive() const;
    // Active, not paused and not complete; a tween waiting out its delay is playing.
    bool isPlaying() const;
    bool isComplete() const;
    bool isStarted() const;  // its delay has passed and it captured its start values
    bool isSequence() const;
    bool isNested() const;  // inside a sequence, which drives it
    // Seconds played since the end of the delay, across loops.
    float elapsed() const;
    float delay() const;
    // One cycle, or every cycle (negative for endless loops).
    float duration(bool includeLoops = false) const;
    int loops() const;
    int completedLoops() const;

    explicit operator bool() const { return isActive(); }
    TweenRef ref() const { return ref_; }
    friend bool operator==(const TweenBase& a, const TweenBase& b) { return a.ref_ == b.ref_; }

  protected:
    TweenBase() = default;
    explicit TweenBase(TweenRef ref) : ref_(ref) {}
    void setEaseImpl(Ease ease, const EaseOptions& options) const;
    void setDelayImpl(float seconds) const;
    void setLoopsImpl(int loops) const;
    void setLoopsImpl(int loops, LoopType type) const;
    void setUpdateImpl(UpdateType type, bool independentOfTimeScale) const;
    void setIndependentImpl(bool independent) const;
    void setTargetImpl(const Object* target) const;
    void setIdImpl(int id) const;
    void setIdImpl(std::string id) const;
    void setAutoKillImpl(bool autoKill) const;
    enum class Callback { Start, Update, StepComplete, Complete };
    void setCallbackImpl(Callback which, std::function<void()> fn) const;

    TweenRef ref_;
};

// The fluent settings; each returns the handle for chaining.
template <class Self>
class FluentTween : public TweenBase {
  public:
    const Self& setEase(Ease ease, const EaseOptions& options = {}) const {
        return setEaseImpl(ease, options), self();
    }
    const Self& setDelay(float seconds) const { return setDelayImpl(seconds), self(); }
    // Total number of cycles: 1 plays once, -1 (any negative) loops for ever; 0 counts as 1.
    const Self& setLoops(int loops) const { return setLoopsImpl(loops), self(); }
    const Self& setLoops(int loops, LoopType type) const { return setLoopsImpl(loops, type), self(); }
    const Self& setUpdate(UpdateType type, bool independentOfTimeScale = false) const {
        return setUpdateImpl(type, independentOfTimeScale), self();
    }
    const Self& setIndependentOfTimeScale(bool independent = true) const {
        return setIndependentImpl(independent), self();
    }
    // The object the tween belongs to: safe mode ends the tween when it dies; Tweens::kill(target) finds it.
    const Self& setTarget(const Object* target) const { return setTargetImpl(target), self(); }
    const Self& setId(int id) const { return setIdImpl(id), self(); }
    const Self& setId(std::string id) const { return setIdImpl(std::move(id)), self(); }
    // Whether the tween is killed when it completes (default true); a kept tween can be restarted.
    const Self& setAutoKill(bool autoKill = true) const { return setAutoKillImpl(autoKill), self(); }
    // Once, when the delay has passed and the start values are captured.
    const Self& onStart(std::function<void()> fn) const {
        return setCallbackImpl(Callback::Start, std::move(fn)), self();
    }
    // After the values are written, on every update that moves the tween.
    const Self& onUpdate(std::function<void()> fn) const {
        return setCallbackImpl(Callback::Update, std::move(fn)), self();
    }
    // At the end of every cycle, the last one included.
    const Self& onStepComplete(std::function<void()> fn) const {
        return setCallbackImpl(Callback::StepComplete, std::move(fn)), self();
    }
    // Once, when the last cycle ends (never for endless loops, never when killed).
    const Self& onComplete(std::function<void()> fn) const {
        return setCallbackImpl(Callback::Complete, std::move(fn)), self();
    }

  protected:
    FluentTween() = default;
    explicit FluentTween(TweenRef ref) : TweenBase(ref) {}

  private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

class TweenHandle : public FluentTween<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenRef ref) : FluentTween(ref) {}
    TweenHandle(
        const SequenceHandle& sequence);  // NOLINT(google-explicit-constructor): a sequence is a tween

    // The end value is an offset from the start value (a rotation offset composes with the start).
    const TweenHandle& setRelative(bool relative = true) const;
    // Reverses the tween now: the target jumps to the end value (an offset from the current value when
    // relative is already set) and animates back to the value it has now.
    const TweenHandle& setFrom() const;
    // Written values are rounded to whole numbers.
    const TweenHandle& setSnapping(bool snapping = true) const;
};

class SequenceHandle : public FluentTween<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenRef ref) : FluentTween(ref) {}

    // Building is refused (with a logged warning) once the sequence has started, and for tweens that have
    // started, are already in a sequence, or would contain this sequence. A tween's place is worked out
    // from its length when it is added, so give it its delay and loops first; endless loops inside a
    // sequence play once.
    // Adds at the end of everything so far.
    const SequenceHandle& append(const TweenHandle& tween) const;
    // Adds at the start, moving everything else later by the tween's length.
    const SequenceHandle& prepend(const TweenHandle& tween) const;
    // Adds at the start time of the tween added last (0 when none), so both play together.
    const SequenceHandle& join(const TweenHandle& tween) const;
    const SequenceHandle& insert(float atSeconds, const TweenHandle& tween) const;
    const SequenceHandle& appendInterval(float seconds) const;
    const SequenceHandle& prependInterval(float seconds) const;
    // A callback runs when the playhead passes its time (in either direction for yo-yo loops).
    const SequenceHandle& appendCallback(std::function<void()> fn) const;
    const SequenceHandle& insertCallback(float atSeconds, std::function<void()> fn) const;
};

namespace tween_detail {

enum class Plugin : uint8_t {
    Lerp,         // straight interpolation of every component (or of one channel)
    Slerp,        // rotation along the shorter arc
    Euler,        // rotation through Euler angles per RotateMode
    AddVector,    // blendable: adds the change since the last update to the current value
    AddRotation,  // blendable rotation: turns by the change since the last update
    Shake,
    Punch,
    Jump,
    Path,
};

using Getter = std::function<void(Value&)>;
using Setter = std::function<void(const Value&)>;

struct TweenerDef {
    const Object* target = nullptr;
    bool checkTarget = false;  // check the target's life even outside safe mode (the accessors reach into it)
    ValueType type = ValueType::Float;
    Plugin plugin = Plugin::Lerp;
    int channel = -1;  // -1: the whole value; 0..3: one component of it
    Getter get;
    Setter set;
    Value end;
    float duration = 0;
    bool startGiven = false;
    Value start;
    RotateMode rotateMode = RotateMode::Fast;
    bool worldAxes = false;           // AddRotation: about the property's parent axes instead of its own
    Vector3 strength;                 // Shake
    int vibrato = 10;                 // Shake, Punch
    float randomness = 90;            // Shake
    float elasticity = 1;             // Punch
    bool fadeOut = true;              // Shake
    float jumpPower = 0;              // Jump
    int jumps = 1;                    // Jump
    const Vector3* points = nullptr;  // Path
    int pointCount = 0;
    bool linearEase = false;  // shakes and punches default to Linear
};

TweenRef createTweener(TweenerDef&& def);
void setEulerPlugin(TweenerDef& def, Vector3 endEuler, RotateMode mode);
void setShakePlugin(TweenerDef& def, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut);
void setPunchPlugin(TweenerDef& def, float duration, Vector3 punch, int vibrato, float elasticity);

template <class T, class G>
Getter makeGetter(G getter) {
    return [g = std::move(getter)](Value& out) { ValueTraits<T>::pack(T(g()), out); };
}
template <class T, class S>
Setter makeSetter(S setter) {
    return [s = std::move(setter)](const Value& in) { s(ValueTraits<T>::unpack(in)); };
}
template <class G>
using GetterValue = std::decay_t<std::invoke_result_t<G&>>;

}  // namespace tween_detail

class Tweens {
  public:
    // Applies the engine's settings (and prepares settings.capacity slots). Safe to call again.
    static void init(const TweenSettings& settings = {});
    static TweenSettings& settings();
    // Kills every tween without callbacks and restores the default settings (tests, scene resets).
    static void reset();

    // A value read through `getter` (float, int, Vector2, Vector3, Color or Quaternion) and written through
    // `setter`, toward `end`. Pass small lambdas: captures up to two pointers are stored without allocating.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires tween_detail::TweenableValue<T>
    static TweenHandle to(G getter, S setter, std::type_identity_t<T> end, float duration) {
        return to(nullptr, std::move(getter), std::move(setter), end, duration);
    }
    // The same bound to a target: nothing is read or written once the target is destroyed, so the getter
    // and setter may hold plain pointers into it.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires tween_detail::TweenableValue<T>
    static TweenHandle to(const Object* target, G getter, S setter, std::type_identity_t<T> end,
                          float duration) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.type = tween_detail::ValueTraits<T>::type;
        def.plugin = def.type == tween_detail::ValueType::Quaternion ? tween_detail::Plugin::Slerp
                                                                     : tween_detail::Plugin::Lerp;
        def.get = tween_detail::makeGetter<T>(std::move(getter));
        def.set = tween_detail::makeSetter<T>(std::move(setter));
        tween_detail::ValueTraits<T>::pack(end, def.end);
        def.duration = duration;
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // One component (0 = x / r, 1 = y / g, 2 = z / b, 3 = w / a) of a vector or colour toward `end`; the
    // other components are read again at every write, so other code may change them meanwhile.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires tween_detail::TweenableValue<T>
    static TweenHandle toAxis(const Object* target, G getter, S setter, int axis, float end, float duration) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.type = tween_detail::ValueTraits<T>::type;
        def.channel = axis;
        def.get = tween_detail::makeGetter<T>(std::move(getter));
        def.set = tween_detail::makeSetter<T>(std::move(setter));
        def.end.v[0] = end;
        def.duration = duration;
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // The alpha of a colour toward `end`, keeping its red, green and blue.
    template <class G, class S>
    static TweenHandle toAlpha(const Object* target, G getter, S setter, float end, float duration) {
        return toAxis(target, std::move(getter), std::move(setter), 3, end, duration);
    }
    // Blendable: moves the value by `by` over the duration, adding to whatever else changes it meanwhile
    // (several blendable tweens on one value sum up). Relative has no effect: the value is an offset.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires tween_detail::TweenableValue<T>
    static TweenHandle blendableBy(const Object* target, G getter, S setter, std::type_identity_t<T> by,
                                   float duration) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.type = tween_detail::ValueTraits<T>::type;
        def.plugin = tween_detail::Plugin::AddVector;
        def.get = tween_detail::makeGetter<T>(std::move(getter));
        def.set = tween_detail::makeSetter<T>(std::move(setter));
        tween_detail::ValueTraits<T>::pack(by, def.end);
        def.startGiven = true;  // the offset starts at zero
        def.duration = duration;
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // A rotation through Euler angles (degrees) in the given mode (see RotateMode); getter and setter
    // take a Quaternion.
    template <class G, class S>
    static TweenHandle toEuler(const Object* target, G getter, S setter, Vector3 endEuler, float duration,
                               RotateMode mode = RotateMode::Fast) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.get = tween_detail::makeGetter<Quaternion>(std::move(getter));
        def.set = tween_detail::makeSetter<Quaternion>(std::move(setter));
        tween_detail::setEulerPlugin(def, endEuler, mode);
        def.duration = duration;
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // Shakes a Vector2 or Vector3 property about its start value and brings it back there: `vibrato`
    // shakes per second, each in a direction up to `randomness` degrees off the reverse of the last, of
    // size `strength` per axis, shrinking to nothing when fadeOut is set. A zero strength.z (or a Vector2
    // property) shakes in the xy plane. Linear unless eased otherwise; setSnapping rounds the positions.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires(std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) static TweenHandle
        shake(const Object* target, G getter, S setter, float duration, Vector3 strength, int vibrato = 10,
              float randomness = 90, bool fadeOut = true) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.type = tween_detail::ValueTraits<T>::type;
        def.get = tween_detail::makeGetter<T>(std::move(getter));
        def.set = tween_detail::makeSetter<T>(std::move(setter));
        tween_detail::setShakePlugin(def, duration, strength, vibrato, randomness, fadeOut);
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // Punches a Vector2 or Vector3 property toward start + punch and lets it swing back: `vibrato` swings,
    // shrinking to rest at the start value; `elasticity` (0..1) is how far it swings past the start.
    template <class G, class S, class T = tween_detail::GetterValue<G>>
    requires(std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) static TweenHandle
        punch(const Object* target, G getter, S setter, Vector3 punch, float duration, int vibrato = 10,
              float elasticity = 1) {
        tween_detail::TweenerDef def;
        def.target = target;
        def.checkTarget = true;
        def.type = tween_detail::ValueTraits<T>::type;
        def.get = tween_detail::makeGetter<T>(std::move(getter));
        def.set = tween_detail::makeSetter<T>(std::move(setter));
        tween_detail::setPunchPlugin(def, duration, punch, vibrato, elasticity);
        return TweenHandle(tween_detail::createTweener(std::move(def)));
    }
    // A "virtual" tween: no property, just `onValue` called with the value from `from` to `to`.
    static TweenHandle toValue(float from, float to, float duration, std::function<void(float)> onValue);

    static SequenceHandle sequence();

    // Logs "<what> has no target" as an error and returns an empty handle: for shortcuts given none.
    static TweenHandle missingTarget(std::string_view what);

    // By target (the object passed to setTarget or to a builder) or id; nested tweens included.
    // Return how many tweens were affected.
    static int kill(const Object* target, bool complete = false);
    static int killById(int id, bool complete = false);
    static int killById(std::string_view id, bool complete = false);
    static int killAll(bool complete = false);
    static int pause(const Object* target);
    static int play(const Object* target);
    static int complete(const Object* target);
    // Whether a tween of the target exists (and, unless alsoPaused, is playing).
    static bool isTweening(const Object* target, bool alsoPaused = false);

    // Advances the Manual tweens.
    static void manualUpdate(float deltaTime, float unscaledDeltaTime);
    // Advances the tweens of one update type; the frame loop calls it in each tween phase.
    static void update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    // Tweens alive (nested ones included) and top-level tweens playing.
    static int activeCount();
    static int playingCount();

    // Seeds the generator behind shake directions (shakes started later use it).
    static void setRandomSeed(uint64_t seed);
};

}  // namespace engine
