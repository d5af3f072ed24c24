/*
 * Implements the tween handles, the sequence builder and the static Tweens functions on top of one
 * shared Registry of slots. A handle holds only a TweenRef, which is resolved to a slot on each
 * call, so a handle to a tween that is gone does nothing or reports a neutral value. Controls act
 * on top-level slots, while nested ones follow the sequence at the root of their parent chain.
 * Sequences are built by inserting timed entries and must be finished before they start. Rendering
 * can kill or restart the very tween being worked on, so code here looks at the slot again after
 * such a step.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/tween/tween_slot.h"

namespace engine {

using tween_detail::PassScope;
using tween_detail::Registry;
using tween_detail::Slot;

namespace {

Registry& reg() {
    return Registry::get();
}

// Gives null when the reference no longer names a live tween. Test the result before use, and
// resolve again after anything that may have killed the tween.
Slot* live(TweenRef ref) {
    return reg().resolve(ref);
}

// Controls act on top-level tweens only; a nested tween follows its sequence.
Slot* controllable(TweenRef ref, const char* what) {
    // A dead tween gives null silently; only a nested one earns the warning, which names the
    // ignored control.
    Slot* s = live(ref);
    if (s && s->isNested()) {
        reg().warning(std::string("Tween: ") + what + " is ignored on a tween inside a sequence");
        return nullptr;
    }
    return s;
}

// Climbs parent links until it meets parent 0, which means top level. Index 0 is never a real
// slot, which is also why findSlots starts counting at 1.
uint32_t rootOf(uint32_t index) {
    while (reg().at(index).parent)
        index = reg().at(index).parent;
    return index;
}

// Jumps a top-level slot to its end and then retires it: killed if autoKill is set, otherwise left
// stopped in its completed state.
void completeSlot(uint32_t index) {
    Registry& r = reg();
    Slot& s = r.at(index);
    // An endless loop has no final time to render, so the request is reported and dropped.
    if (s.infinite()) {
        r.info("Tween: complete is ignored on endless loops");
        return;
    }
    // A completed tween that was kept alive must not run its ending a second time.
    if (s.complete) return;
    PassScope pass;
    tween_detail::bumpSerial(index);  // an update running inside this tween stops where it is
    // Read after the bump, so that a later difference can only come from something that happened
    // during the render.
    const uint32_t serial = s.serial;
    tween_detail::renderAt(index, s.fullLength());
    // The render may have killed the tween, or restarted it and so bumped the serial again. In
    // either case the newer state wins, and stopping or killing here would undo it.
    if (s.killed || s.serial != serial || !s.complete) return;
    if (s.autoKill)
        r.kill(index);
    else
        s.playing = false;
}

// Slots bound to a target or carrying an id, matched by `match`.
template <class Match>
std::vector<uint32_t> findSlots(Match match) {
    // Collects indices before anyone acts on them, so tweens created or killed while the caller
    // works through the list do not disturb the search.
    std::vector<uint32_t> found;
    Registry& r = reg();
    for (uint32_t i = 1; i < r.slotCount(); ++i) {
        const Slot& s = r.at(i);
        if (s.used && !s.killed && match(s)) found.push_back(i);
    }
    return found;
}

// Returns how many slots it ended, counting a slot once whether completing or killing finished it.
int killSlots(const std::vector<uint32_t>& slots, bool complete) {
    PassScope pass;
    Registry& r = reg();
    int count = 0;
    for (uint32_t i : slots) {
        Slot& s = r.at(i);
        // Handling an earlier slot may already have ended this one, so its state is checked again
        // and it is not counted.
        if (!s.used || s.killed) continue;
        // A nested tween is killed without being completed, because its time belongs to its
        // sequence.
        if (complete && !s.isNested()) completeSlot(i);
        // With autoKill on, completeSlot has already killed the slot, and a second kill must be
        // avoided.
        if (s.used && !s.killed) r.kill(i);
        ++count;
    }
    return count;
}

// Matches by object id and not by pointer. Null returns an empty list, so the calls built on this
// do nothing and return 0 or false.
std::vector<uint32_t> slotsOf(const Object* target) {
    if (!target) return {};
    const ObjectId id = target->id();
    return findSlots([id](const Slot& s) { return s.hasTarget && s.target == id; });
}

}  // namespace

// ---- Controls and queries ----

void TweenBase::play() const {
    // A completed tween is not set playing again; only restart takes it back to the beginning.
    if (Slot* s = controllable(ref_, "play"); s && !s->complete) s->playing = true;
}

void TweenBase::pause() const {
    if (Slot* s = controllable(ref_, "pause")) s->playing = false;
}

void TweenBase::togglePause() const {
    if (Slot* s = controllable(ref_, "togglePause"); s && !s->complete) s->playing = !s->playing;
}

// Returns the tween to its start and plays it, whether it was paused, running or complete.
void TweenBase::restart(bool includeDelay) const {
    Slot* s = controllable(ref_, "restart");
    if (!s) return;
    PassScope pass;
    // Makes an update that is running inside this tween stop where it is, so it cannot go on with
    // the old time after the rewind.
    tween_detail::bumpSerial(ref_.index);
    tween_detail::rewind(ref_.index, true);
    // Rewinding can end the tween, and then its time and playing flag must be left alone.
    if (s->killed) return;
    tween_detail::resetIncrements(ref_.index);
    // Slot time includes the delay. With a delay of 2, starting at 0.0 waits two seconds again,
    // while starting at 2.0 begins moving at once.
    s->time = includeDelay ? 0.0 : double(s->delay);
    s->playing = true;
}

void TweenBase::complete() const {
    if (controllable(ref_, "complete")) completeSlot(ref_.index);
}

// Unlike the other controls, this one accepts a nested tween, but it skips the completing step for
// it.
void TweenBase::kill(bool complete) const {
    Slot* s = live(ref_);
    if (!s) return;
    PassScope pass;
    if (complete && !s->isNested()) completeSlot(ref_.index);
    // Resolved again because completing may already have killed the tween.
    if (live(ref_)) reg().kill(ref_.index);
}

bool TweenBase::isActive() const {
    return live(ref_) != nullptr;
}

// A nested tween's own playing flag does not decide this; the flag of the root sequence does. Its
// own completion still counts, so a finished entry reports false while the sequence runs on.
bool TweenBase::isPlaying() const {
    const Slot* s = live(ref_);
    if (!s || s->complete) return false;
    return reg().at(rootOf(ref_.index)).playing;
}

bool TweenBase::isComplete() const {
    const Slot* s = live(ref_);
    return s && s->complete;
}

bool TweenBase::isStarted() const {
    const Slot* s = live(ref_);
    return s && s->started;
}

bool TweenBase::isSequence() const {
    const Slot* s = live(ref_);
    return s && s->isSequence;
}

bool TweenBase::isNested() const {
    const Slot* s = live(ref_);
    return s && s->isNested();
}

float TweenBase::elapsed() const {
    const Slot* s = live(ref_);
    return s ? float(std::max(0.0, std::min(s->time, s->fullLength()) - s->delay)) : 0.0f;
}

float TweenBase::delay() const {
    const Slot* s = live(ref_);
    return s ? s->delay : 0.0f;
}

// Reports one cycle or the total over all loops: a cycle of 2 seconds with 3 loops gives 6.
// Endless loops give -1 and a dead handle gives 0.
float TweenBase::duration(bool includeLoops) const {
    Slot* s = live(ref_);
    if (!s) return 0.0f;
    // Until a sequence starts, its children can still change their delay or loops, so its length
    // is refreshed before it is read.
    if (s->isSequence && !s->started) tween_detail::refreshSequence(ref_.index);
    if (!includeLoops) return float(s->cycleLength());
    return s->infinite() ? -1.0f : float(s->cycleLength() * s->loops);
}

int TweenBase::loops() const {
    const Slot* s = live(ref_);
    return s ? s->loops : 0;
}

int TweenBase::completedLoops() const {
    const Slot* s = live(ref_);
    return s ? s->completedLoops : 0;
}

// ---- Settings ----

void TweenBase::setEaseImpl(Ease ease, const EaseOptions& options) const {
    if (Slot* s = live(ref_)) s->ease = ease, s->easeOptions = options;
}

// Negative delays become 0. After the start the slot's time already runs on the old delay, so the
// change is refused.
void TweenBase::setDelayImpl(float seconds) const {
    Slot* s = live(ref_);
    if (!s) return;
    if (s->started) {
        reg().info("Tween: a delay set after the start is ignored");
        return;
    }
    s->delay = std::max(0.0f, seconds);
}

// Normalises the count: any negative number means endless and is stored as -1, while 0 becomes 1.
void TweenBase::setLoopsImpl(int loops) const {
    Slot* s = live(ref_);
    if (!s) return;
    // Tests the root's started flag and not the child's, because a later entry may be unstarted
    // while the timeline around it is already running.
    if (s->isNested() && reg().at(rootOf(ref_.index)).started) {
        reg().warning("Tween: loops cannot change inside a sequence that has started");
        return;
    }
    int n = loops < 0 ? -1 : std::max(1, loops);
    // An endless child would leave the sequence without an end, so it is cut to one play, the same
    // rule nestable applies when adding.
    if (n < 0 && s->isNested()) {
        reg().warning("Tween: a tween inside a sequence cannot loop endlessly; it plays once");
        n = 1;
    }
    s->loops = n;
}

void TweenBase::setLoopsImpl(int loops, LoopType type) const {
    setLoopsImpl(loops);
    if (Slot* s = live(ref_)) s->loopType = type;
}

void TweenBase::setUpdateImpl(UpdateType type, bool independentOfTimeScale) const {
    Slot* s = live(ref_);
    if (!s) return;
    s->updateType = type;
    s->independent = independentOfTimeScale;
    // The update type decides which update call drives a slot, so a top-level one is listed again.
    // A nested one is driven by its sequence.
    if (!s->isNested()) reg().listFor(ref_.index);
}

void TweenBase::setIndependentImpl(bool independent) const {
    if (Slot* s = live(ref_)) s->independent = independent;
}

// Changes the object by which kill, pause and similar calls find this tween. The accessors still
// act on what they captured at creation.
void TweenBase::setTargetImpl(const Object* target) const {
    Slot* s = live(ref_);
    if (!s) return;
    s->hasTarget = target != nullptr;
    s->target = target ? target->id() : ObjectId{};
}

// The integer id needs a flag, since any number, 0 included, is a valid id. It is separate from
// the string id, and a tween may carry both.
void TweenBase::setIdImpl(int id) const {
    if (Slot* s = live(ref_)) s->hasIntId = true, s->intId = id;
}

void TweenBase::setIdImpl(std::string id) const {
    if (Slot* s = live(ref_)) s->stringId = std::move(id);
}

void TweenBase::setAutoKillImpl(bool autoKill) const {
    if (Slot* s = live(ref_)) s->autoKill = autoKill;
}

// Holds one function per event: setting a second replaces the first, and an empty function clears
// it.
void TweenBase::setCallbackImpl(Callback which, std::function<void()> fn) const {
    Slot* s = live(ref_);
    if (!s) return;
    switch (which) {
        case Callback::Start:
            s->onStart = std::move(fn);
            break;
        case Callback::Update:
            s->onUpdate = std::move(fn);
            break;
        case Callback::StepComplete:
            s->onStepComplete = std::move(fn);
            break;
        case Callback::Complete:
            s->onComplete = std::move(fn);
            break;
    }
}

// Both handles then name the same slot, which is how a sequence can be passed where a tween is
// expected, for instance to nest it in another sequence.
TweenHandle::TweenHandle(const SequenceHandle& sequence) : FluentTween(sequence.ref()) {}

const TweenHandle& TweenHandle::setRelative(bool relative) const {
    Slot* s = live(ref_);
    if (!s) return *this;
    if (s->isSequence) {
        reg().warning("Tween: relative does not apply to sequences");
    } else if (s->started) {
        reg().info("Tween: relative set after the start is ignored");
    } else {
        s->relative = relative;
    }
    return *this;
}

// Takes effect during this call, not when the tween starts.
const TweenHandle& TweenHandle::setFrom() const {
    Slot* s = live(ref_);
    if (!s) return *this;
    if (s->isSequence) {
        reg().warning("Tween: from does not apply to sequences");
        return *this;
    }
    PassScope pass;
    tween_detail::applyFrom(ref_.index);
    return *this;
}

const TweenHandle& TweenHandle::setSnapping(bool snapping) const {
    if (Slot* s = live(ref_)) s->snapping = snapping;
    return *this;
}

// ---- Sequence building ----

namespace {

// Gate for all building calls: gives null for a dead sequence, and warns as well if it has
// started.
Slot* buildable(TweenRef sequence) {
    Slot* s = live(sequence);
    if (!s) return nullptr;
    if (s->started) {
        reg().warning("Tween: a sequence cannot change once it has started");
        return nullptr;
    }
    return s;
}

// Decides whether child may join sequence, and gives its slot or null with a warning. The refusals
// come before the loop count is touched, so a refused child keeps its settings.
Slot* nestable(TweenRef sequence, TweenRef child) {
    Registry& r = reg();
    Slot* c = live(child);
    if (!c) {
        r.warning("Tween: a tween that is gone cannot be added to a sequence");
        return nullptr;
    }
    if (c->started) {
        r.warning("Tween: a tween that has started cannot be added to a sequence");
        return nullptr;
    }
    if (c->isNested()) {
        r.warning("Tween: a tween can be in one sequence only");
        return nullptr;
    }
    // Walks from the sequence up through its parents. If A holds B, adding A to B visits B and
    // then A, finds the child there and refuses, as the cycle would make rootOf run forever.
    // Adding a sequence to itself is caught on the first step.
    for (uint32_t p = sequence.index; p != 0; p = r.at(p).parent) {
        if (p == child.index) {
            r.warning("Tween: a sequence cannot contain itself");
            return nullptr;
        }
    }
    if (c->infinite()) {
        r.warning("Tween: a tween inside a sequence cannot loop endlessly; it plays once");
        c->loops = 1;
    }
    return c;
}

// Places one entry, either a tween or a callback; a child index of 0 means callback. The caller
// must already have passed buildable, and nestable for a tween, since nothing is checked again
// here. A negative time is moved to 0.
void insertEntry(TweenRef sequence, double at, TweenRef child, std::function<void()> callback) {
    Slot& s = reg().at(sequence.index);
    tween_detail::SequenceEntry e;
    e.position = std::max(0.0, at);
    e.child = child;
    e.callback = std::move(callback);
    if (child.index) {
        Slot& c = reg().at(child.index);
        // A nested sequence may have had its children adjusted since it was built, so its length
        // is brought up to date before the end is computed.
        if (c.isSequence) tween_detail::refreshSequence(child.index);
        c.parent = sequence.index;
        e.end = e.position + c.fullLength();
        // Set for tweens only, so join lines up with the last added tween even if a callback was
        // added after it.
        s.lastTweenAt = e.position;
    } else {
        e.end = e.position;
    }
    // The length grows only when the entry ends later than all others. In a sequence of 2 seconds,
    // a 3 second tween at 1 ends at 4 and makes it 4; a 0.5 second tween at 1 leaves it at 2.
    s.builtDuration = std::max(s.builtDuration, e.end);
    // Kept in time order; entries at the same time keep the order they were added in.
    auto it = std::upper_bound(s.entries.begin(), s.entries.end(), e.position,
                               [](double p, const tween_detail::SequenceEntry& x) { return p < x.position; });
    s.entries.insert(it, std::move(e));
}

// Moves the whole timeline later. The length and the join position move too, so that later append
// and join calls still line up with the same entries.
void shiftEntries(Slot& s, double by) {
    for (auto& e : s.entries)
        e.position += by, e.end += by;
    s.builtDuration += by;
    s.lastTweenAt += by;
}

}  // namespace

// Starts the tween at the current end, including any interval added there.
const SequenceHandle& SequenceHandle::append(const TweenHandle& tween) const {
    if (Slot* s = buildable(ref_); s && nestable(ref_, tween.ref()))
        insertEntry(ref_, s->builtDuration, tween.ref(), nullptr);
    return *this;
}

const SequenceHandle& SequenceHandle::prepend(const TweenHandle& tween) const {
    Slot* s = buildable(ref_);
    if (!s) return *this;
    Slot* c = nestable(ref_, tween.ref());
    if (!c) return *this;
    // The refresh must come before the shift, which uses the child's length; the one in
    // insertEntry would be too late. With 2 seconds built, prepending 1 second moves the old
    // entries to start at 1 and makes the length 3.
    if (c->isSequence) tween_detail::refreshSequence(tween.ref().index);
    shiftEntries(*s, c->fullLength());
    insertEntry(ref_, 0.0, tween.ref(), nullptr);
    return *this;
}

// Runs alongside the most recently added tween. After A (2 s) is appended at 0, joining B (3 s)
// also puts it at 0 and the length becomes 3, so the next append starts at 3.
const SequenceHandle& SequenceHandle::join(const TweenHandle& tween) const {
    if (Slot* s = buildable(ref_); s && nestable(ref_, tween.ref()))
        insertEntry(ref_, s->lastTweenAt, tween.ref(), nullptr);
    return *this;
}

const SequenceHandle& SequenceHandle::insert(float atSeconds, const TweenHandle& tween) const {
    if (buildable(ref_) && nestable(ref_, tween.ref())) insertEntry(ref_, atSeconds, tween.ref(), nullptr);
    return *this;
}

// Adds no entry, only length: after 2 seconds plus 0.5, the next append starts at 2.5. Join still
// goes back to the last tween's start. Negative intervals count as 0.
const SequenceHandle& SequenceHandle::appendInterval(float seconds) const {
    if (Slot* s = buildable(ref_)) s->builtDuration += std::max(0.0f, seconds);
    return *this;
}

const SequenceHandle& SequenceHandle::prependInterval(float seconds) const {
    if (Slot* s = buildable(ref_)) shiftEntries(*s, std::max(0.0f, seconds));
    return *this;
}

// A callback takes no time, so callbacks appended in a row share one position and stay in the
// order they were added.
const SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) const {
    if (Slot* s = buildable(ref_)) insertEntry(ref_, s->builtDuration, {}, std::move(fn));
    return *this;
}

const SequenceHandle& SequenceHandle::insertCallback(float atSeconds, std::function<void()> fn) const {
    if (buildable(ref_)) insertEntry(ref_, atSeconds, {}, std::move(fn));
    return *this;
}

// ---- Creation ----

namespace tween_detail {

// Moves a definition into a fresh slot, clamping values on the way, and returns its reference.
// Plugin parameters are copied only for the plugin in use.
TweenRef createTweener(TweenerDef&& def) {
    Registry& r = reg();
    const uint32_t index = r.allocate(false);
    Slot& s = r.at(index);
    s.type = def.type;
    s.plugin = def.plugin;
    // -1 means the whole value. Other channels are capped at the type's last component, so 5 on a
    // Vector3 becomes 2.
    s.channel = int8_t(def.channel < 0 ? -1 : std::min(def.channel, componentCount(def.type) - 1));
    s.get = std::move(def.get);
    s.set = std::move(def.set);
    s.end = def.end;
    s.duration = std::max(0.0f, def.duration);
    s.startGiven = def.startGiven;
    s.start = def.start;
    s.rotateMode = def.rotateMode;
    s.worldAxes = def.worldAxes;
    s.hasTarget = def.target != nullptr;
    // Keeps the object's id and not its pointer, so a slot can outlive its target.
    s.target = def.target ? def.target->id() : ObjectId{};
    s.checkTarget = def.checkTarget;
    if (def.linearEase) s.ease = Ease::Linear;
    switch (def.plugin) {
        case Plugin::Shake:
            s.shake.strength = def.strength;
            // Uses the clamped s.duration, so the duration must be stored before this switch.
            s.shake.shakes = tween_math::shakeCount(s.duration, def.vibrato);
            s.shake.randomness = def.randomness;
            s.shake.fadeOut = def.fadeOut;
            s.shake.planar = def.strength.z == 0.0f || def.type == ValueType::Vector2;
            // Drawn once at creation and kept in the slot, so each shake has a seed of its own.
            s.shake.seed = r.nextSeed();
            if (def.type == ValueType::Vector2) s.shake.strength.z = 0.0f;
            break;
        case Plugin::Punch:
            s.punch = def.strength;
            s.vibrato = def.vibrato;
            s.elasticity = def.elasticity;
            break;
        case Plugin::Jump:
            s.jumpPower = def.jumpPower;
            s.jumps = std::max(1, def.jumps);
            break;
        case Plugin::Path:
            // Copies the points, because the definition only borrows the caller's array.
            s.points.assign(def.points, def.points + def.pointCount);
            break;
        default:
            break;
    }
    if (r.settings.debugMode) r.info("Tween: created a tween");
    return r.refOf(index);
}

// Packs the angles as a Vector3 although the value type is Quaternion: the end holds degrees, and
// the chosen plugin has to read it that way.
void setEulerPlugin(TweenerDef& def, Vector3 endEuler, RotateMode mode) {
    def.type = ValueType::Quaternion;
    ValueTraits<Vector3>::pack(endEuler, def.end);
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
        def.plugin = Plugin::AddRotation;
        def.worldAxes = mode == RotateMode::WorldAxisAdd;
        def.startGiven = true;  // the offset turned so far starts at zero
    } else {
        def.plugin = Plugin::Euler;
        def.rotateMode = mode;
    }
}

// Strength is shared with punch in the definition, and the plugin tells createTweener where to
// store it. The linear flag replaces the default ease, which would otherwise distort the shake's
// timing.
void setShakePlugin(TweenerDef& def, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    def.plugin = Plugin::Shake;
    def.duration = duration;
    def.strength = strength;
    def.vibrato = vibrato;
    def.randomness = randomness;
    def.fadeOut = fadeOut;
    def.linearEase = true;
}

void setPunchPlugin(TweenerDef& def, float duration, Vector3 punch, int vibrato, float elasticity) {
    def.plugin = Plugin::Punch;
    def.duration = duration;
    def.strength = punch;
    def.vibrato = vibrato;
    def.elasticity = elasticity;
    def.linearEase = true;
}

}  // namespace tween_detail

// ---- Tweens ----

void Tweens::init(const TweenSettings& settings) {
    reg().settings = settings;
    reg().reserve(settings.capacity);
}

TweenSettings& Tweens::settings() {
    return reg().settings;
}

void Tweens::reset() {
    reg().reset();
}

// Tweens a bare number with no object behind it. The getter returns the fixed start value, as
// there is no property to read, and an empty callback is tolerated. Without a target it is not
// found by object unless one is set later.
TweenHandle Tweens::toValue(float from, float to, float duration, std::function<void(float)> onValue) {
    tween_detail::TweenerDef def;
    def.type = tween_detail::ValueType::Float;
    def.startGiven = true;
    def.start.v[0] = from;
    def.end.v[0] = to;
    def.duration = duration;
    def.get = [from](tween_detail::Value& v) { v.v[0] = from; };
    def.set = [fn = std::move(onValue)](const tween_detail::Value& v) {
        if (fn) fn(v.v[0]);
    };
    return TweenHandle(tween_detail::createTweener(std::move(def)));
}

SequenceHandle Tweens::sequence() {
    Registry& r = reg();
    const uint32_t index = r.allocate(true);
    if (r.settings.debugMode) r.info("Tween: created a sequence");
    return SequenceHandle(r.refOf(index));
}

// Logs the failed call by name and returns an empty handle, so the caller's chain of settings
// still has an object to be called on.
TweenHandle Tweens::missingTarget(std::string_view what) {
    reg().error("Tween: " + std::string(what) + " has no target");
    return {};
}

int Tweens::kill(const Object* target, bool complete) {
    return killSlots(slotsOf(target), complete);
}

int Tweens::killById(int id, bool complete) {
    return killSlots(findSlots([id](const Slot& s) { return s.hasIntId && s.intId == id; }), complete);
}

int Tweens::killById(std::string_view id, bool complete) {
    // Tweens without a string id hold an empty one, so an empty search would match all of them.
    if (id.empty()) return 0;
    return killSlots(findSlots([id](const Slot& s) { return s.stringId == id; }), complete);
}

// Picks top-level slots only, so the count treats a sequence as one and leaves its children to it.
int Tweens::killAll(bool complete) {
    return killSlots(findSlots([](const Slot& s) { return !s.isNested(); }), complete);
}

// Nested tweens are skipped and not counted, because they follow their root.
int Tweens::pause(const Object* target) {
    int count = 0;
    for (uint32_t i : slotsOf(target)) {
        Slot& s = reg().at(i);
        if (!s.isNested()) s.playing = false, ++count;
    }
    return count;
}

int Tweens::play(const Object* target) {
    int count = 0;
    for (uint32_t i : slotsOf(target)) {
        Slot& s = reg().at(i);
        if (!s.isNested() && !s.complete) s.playing = true, ++count;
    }
    return count;
}

int Tweens::complete(const Object* target) {
    PassScope pass;
    int count = 0;
    for (uint32_t i : slotsOf(target)) {
        // Checked at each step, since completing one tween may have killed others in the list.
        if (reg().at(i).isNested() || !reg().at(i).used || reg().at(i).killed) continue;
        completeSlot(i);
        ++count;
    }
    return count;
}

// A nested tween counts as running when its root sequence runs. With alsoPaused, any live tween on
// the target is enough, even one that has completed and been kept.
bool Tweens::isTweening(const Object* target, bool alsoPaused) {
    for (uint32_t i : slotsOf(target)) {
        const Slot& root = reg().at(rootOf(i));
        if (alsoPaused || (root.playing && !root.complete)) return true;
    }
    return false;
}

void Tweens::manualUpdate(float deltaTime, float unscaledDeltaTime) {
    reg().update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void Tweens::update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    reg().update(type, deltaTime, unscaledDeltaTime);
}

// Counts all live slots, so a sequence with two tweens counts as 3, whereas playingCount sees it
// as 1 while it plays.
int Tweens::activeCount() {
    return int(findSlots([](const Slot&) { return true; }).size());
}

int Tweens::playingCount() {
    return int(findSlots([](const Slot& s) { return !s.isNested() && s.playing && !s.complete; }).size());
}

// Shakes created earlier keep the seed already stored in their slot.
void Tweens::setRandomSeed(uint64_t seed) {
    reg().setSeed(seed);
}

}  // namespace engine
