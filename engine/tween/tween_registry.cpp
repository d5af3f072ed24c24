/*
 * Hands out tween slots from a free list, finds them again by index and generation, and steps them
 * once per pass of their update type. allocate() puts a slot on an update list, update() walks
 * that list and drops stale entries, and kill() queues the slot until flushReleases() wipes it and
 * frees its index. Passes nest through a shared depth counter, and slots are released only when it
 * falls to zero. The rest ties a registry to an engine's phases and filters logging.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"
#include "engine/time/time.h"
#include "engine/tween/tween_slot.h"

namespace engine::tween_detail {

double Slot::fullLength() const {
    // Must come first: endless loops are negative and would give a negative length below.
    // Otherwise the delay counts once: delay 0.5, cycle 2 and 3 loops give 6.5.
    if (infinite()) return std::numeric_limits<double>::infinity();
    return double(delay) + cycleLength() * double(loops);
}

Registry::Registry() {
    static uint32_t nextFirstGeneration = 0;
    // Registries start 65536 generations apart, so a slot must be killed that many times before
    // its handles could match those of the next registry.
    nextFirstGeneration += 1u << 16;
    firstGeneration_ = nextFirstGeneration;
}

Registry::~Registry() {
    // Makes the next get() look up again instead of returning a destroyed registry, even if a new
    // engine has the same address.
    if (cached_ == this) cached_ = nullptr;
}

Slot* Registry::resolve(TweenRef ref) {
    // The upper bound matters too: a ref from another registry may point past the chunks made
    // here.
    if (ref.index == 0 || ref.index >= count_) return nullptr;
    Slot& s = at(ref.index);
    return (s.used && !s.killed && s.generation == ref.generation) ? &s : nullptr;
}

uint32_t Registry::newSlot() {
    // The chunk number the new slot falls in: count_ 255 still fits chunk 0, while 256 needs chunk
    // 1.
    if ((count_ >> kChunkBits) >= chunks_.size()) {
        if (chunks_.size() == kMaxChunks)
            throw std::length_error("Tween: more than a million tweens at once");
        chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
        table_[chunks_.size() - 1] = chunks_.back().get();
    }
    at(count_).generation = firstGeneration_;
    return count_++;
}

void Registry::reserve(int capacity) {
    // count_ - 1 slots exist (slot 0 is never used), in use or free.
    const uint32_t wanted = uint32_t(std::clamp(capacity, 0, int(kMaxChunks * kChunkSize) - 1));
    while (count_ - 1 < wanted)
        free_.push_back(newSlot());
    // Room for every slot in both lists, so later kills and releases up to this count need not
    // grow them.
    free_.reserve(count_);
    pendingRelease_.reserve(count_);
}

uint32_t Registry::allocate(bool sequence) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = newSlot();
    }
    Slot& s = at(index);
    s.used = true;
    s.killed = false;
    s.isSequence = sequence;
    s.playing = settings.defaultAutoPlay;
    s.autoKill = settings.defaultAutoKill;
    s.loopType = settings.defaultLoopType;
    s.updateType = settings.defaultUpdateType;
    s.independent = settings.defaultIndependentOfTimeScale;
    s.ease = sequence ? Ease::Linear : kDefaultEase;
    // Has to follow the updateType assignment, which picks the list.
    listFor(index);
    return index;
}

void Registry::listFor(uint32_t index) {
    Slot& s = at(index);
    const uint8_t bit = uint8_t(1u << int(s.updateType));
    // A tween switched to another type and back before the next pass still has its old entry; a
    // second one would step it twice per pass.
    if (s.listed & bit) return;
    s.listed |= bit;
    lists_[int(s.updateType)].push_back({index, s.generation});
}

void Registry::kill(uint32_t index) {
    Slot& s = at(index);
    // A second kill would queue the index twice and later hand one slot to two tweens.
    if (!s.used || s.killed) return;
    if (settings.debugMode) info("Tween: killed a " + std::string(s.isSequence ? "sequence" : "tween"));
    s.killed = true;
    s.playing = false;
    ++s.generation;
    ++s.serial;
    if (s.isSequence) {
        for (auto& e : s.entries)
            if (e.child.index != 0 && resolve(e.child)) kill(e.child.index);
    }
    // Queued only after the children: outside a pass each child's kill flushes at once, and would
    // clear the entries being walked if this slot were already waiting.
    pendingRelease_.push_back(index);
    if (passDepth_ == 0) flushReleases();
}

void Slot::reset(bool keepBuffers) {
    const uint32_t kept = generation;
    static_cast<SlotHot&>(*this) = SlotHot();
    static_cast<SlotCold&>(*this) = SlotCold();
    // Restored before the callbacks are destroyed; the default of 1 would undo the generation
    // change that ended the old handles.
    generation = kept;
    set = nullptr;
    onUpdate = nullptr;
    get = nullptr;
    onStart = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    if (keepBuffers) {
        stringId.clear(), points.clear(), lengths.clear(), entries.clear();
    } else {
        // Swapping with an empty temporary gives the memory back, which clear() does not.
        std::string().swap(stringId);
        std::vector<Vector3>().swap(points);
        std::vector<float>().swap(lengths);
        std::vector<SequenceEntry>().swap(entries);
    }
}

void Registry::release(uint32_t index) {
    at(index).reset(settings.recycleTweens);
    // Freed only once wiped: a callback's destructor may create a tween, which must not get a slot
    // still being reset.
    free_.push_back(index);
}

void Registry::flushReleases() {
    // Releasing runs destructors of callbacks, which may kill more tweens; take the list first. Both
    // lists keep their capacity, so killing does not allocate.
    while (!pendingRelease_.empty()) {
        releasing_.swap(pendingRelease_);
        // With the depth raised, kills made by destructors only queue up for the next round of the
        // loop, and no nested flush touches releasing_ during the walk.
        ++passDepth_;
        for (uint32_t index : releasing_)
            release(index);
        --passDepth_;
        releasing_.clear();
    }
}

void Registry::killEverything() {
    beginPass();
    for (uint32_t i = 1; i < count_; ++i)
        if (at(i).used && !at(i).killed) kill(i);
    endPass();
    for (auto& list : lists_)
        list.clear();
}

void Registry::reset() {
    killEverything();
    // After the kills, so slots released there still follow the old recycleTweens.
    settings = TweenSettings();
    setSeed(0x5EED5EED5EED5EEDull);
}

void Registry::update(UpdateType type, float dt, float unscaledDt) {
    constexpr size_t kPrefetchAhead = 16;
    const int t = int(type);
    auto& list = lists_[t];
    // Only the outermost pass of a type rewrites its list; a nested one would shift entries under
    // the outer loop's index.
    const bool compact = listDepth_[t] == 0;
    beginPass();
    ++listDepth_[t];
    // Fixed up front, so tweens created during this pass take their first step in a later one.
    const size_t n = list.size();
    size_t keep = 0;
    for (size_t i = 0; i < n; ++i) {
        // A copy, since a callback in step() may add tweens and reallocate the list.
        const ListEntry e = list[i];
        // Slots are large and a frame's other work pushes them out of cache: ask for the plain values
        // and the setter of a slot a few entries ahead while this one steps.
        if (i + kPrefetchAhead < n) {
            const Slot& ahead = at(list[i + kPrefetchAhead].index);
            __builtin_prefetch(static_cast<const SlotHot*>(&ahead));
            __builtin_prefetch(reinterpret_cast<const char*>(static_cast<const SlotHot*>(&ahead)) + 64);
            __builtin_prefetch(static_cast<const SlotCalls*>(&ahead));
        }
        Slot& s = at(e.index);
        const bool current = s.used && !s.killed && s.generation == e.generation;
        if (!current || s.isNested() || s.updateType != type) {
            // The entry is being dropped, so listFor() may add one again. A stale entry leaves the
            // bit alone, as it may belong to the slot's new tween.
            if (current && compact) s.listed &= uint8_t(~(1u << t));
            continue;
        }
        if (compact) list[keep++] = e;
        if (s.playing) step(e.index, s.independent ? unscaledDt : dt);
    }
    if (compact) {
        // Entries added during the pass (tweens created by callbacks) follow the survivors.
        for (size_t i = n; i < list.size(); ++i)
            list[keep++] = list[i];
        // With A, B, C where B is dead and D was added meanwhile, C moves to 1, D to 2, and the
        // size becomes 3.
        list.resize(keep);
    }
    --listDepth_[t];
    endPass();
}

// An engine's tweens, stepped in its phases. When the engine goes, its tweens are killed without
// callbacks (their setters may point into the objects just freed).
struct TweenSystem final : Subsystem {
    Registry registry;
    explicit TweenSystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Tweens,
            [] { Tweens::update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); },
            phase_order::kTweens);
        phaseHandler(
            engine, FramePhase::LateTweens,
            [] { Tweens::update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); },
            phase_order::kTweens);
        phaseHandler(
            engine, FramePhase::FixedUpdate,
            [] {
                // A fixed step covers fixedDeltaTime of scaled time, so fixedDeltaTime / timeScale of real
                // time.
                const float fixed = Time::fixedDeltaTime();
                const float scale = Time::timeScale();
                // A step of 0.02 at scale 0.5 covers 0.04 real seconds; a scale of zero would
                // divide by zero, so the plain step is used.
                Tweens::update(UpdateType::Fixed, fixed, scale > 0.0f ? fixed / scale : fixed);
            },
            phase_order::kTweens);
    }
    ~TweenSystem() override { registry.killEverything(); }
};

Registry& Registry::lookUp(Engine* engine) {
    Registry* found;
    if (engine) {
        found = &engine->subsystem<TweenSystem>().registry;
    } else {
        static Registry standAlone;
        found = &standAlone;
    }
    // Stored as a pair, because get() trusts cached_ only while the current engine equals
    // cachedFor_; a null engine matches the stand-alone registry the same way.
    cached_ = found;
    cachedFor_ = engine;
    return *found;
}

void Registry::info(const std::string& text) const {
    // Debug mode lets these through whatever the log behaviour.
    if (settings.logBehaviour == TweenLogBehaviour::Verbose || settings.debugMode) Log::info(text);
}
void Registry::warning(const std::string& text) const {
    if (settings.logBehaviour != TweenLogBehaviour::ErrorsOnly) Log::warning(text);
}
void Registry::error(const std::string& text) const {
    Log::error(text);
}

void Registry::safeModeKill(uint32_t index, const char* why) {
    const std::string text = std::string("Tween: safe mode ended a tween: ") + why;
    // Follows its own setting, not logBehaviour, and the tween is killed even when nothing is
    // logged.
    switch (settings.safeModeLogBehaviour) {
        case SafeModeLogBehaviour::None:
            break;
        case SafeModeLogBehaviour::Info:
            Log::info(text);
            break;
        case SafeModeLogBehaviour::Warning:
            Log::warning(text);
            break;
        case SafeModeLogBehaviour::Error:
            Log::error(text);
            break;
    }
    kill(index);
}

}  // namespace engine::tween_detail
