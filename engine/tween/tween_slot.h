// Internal to the tween library: the pooled record behind every tween and sequence, and the registry
// that owns the pool, the per-phase update lists and the settings. Each engine has its own registry
// (made on first use, stepped in that engine's phases, its tweens killed with it); outside any engine a
// stand-alone one is used, which nothing steps but an explicit Tweens::update.
//
// Slots live in fixed-size chunks, so a slot never moves while callbacks create more tweens. A killed
// slot gets a new generation at once (its handles die) but returns to the free list only at the end of
// the outermost update pass, so code still running for it never sees its memory reused.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_math.h"

namespace engine {
class Engine;
}

namespace engine::tween_detail {

// Times closer than this count as equal, so frame steps that add up to a duration within float rounding
// finish the tween on that frame.
inline constexpr double kTimeEpsilon = 1e-5;

struct Slot;

struct SequenceEntry {
    double position = 0;  // start on the sequence's timeline
    double end = 0;       // position + the child's whole length (refreshed when the sequence starts)
    TweenRef child;       // none for a callback
    std::function<void()> callback;
};

// A slot's values in three groups laid out one after another: the plain values read on every update of a
// playing tween (two cache lines), the setter and per-update callback (one line), then the rest by how
// often it is used. The plain groups are set back to their defaults in one assignment each.
struct alignas(64) SlotHot {
    // Hot.
    uint32_t generation = 1;
    uint32_t serial = 0;  // changes on kill, restart and complete, so a running update stops short
    uint32_t parent = 0;  // index of the sequence that owns it, 0 at top level
    bool used = false;
    bool killed = false;
    bool isSequence = false;
    bool playing = false;
    bool started = false;
    bool complete = false;
    bool independent = false;
    bool autoKill = true;
    UpdateType updateType = UpdateType::Normal;
    uint8_t listed = 0;  // bit per UpdateType: an entry for it sits in that update list
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    ValueType type = ValueType::Float;
    Plugin plugin = Plugin::Lerp;
    int8_t channel = -1;  // -1: the whole value; 0..3: one component of it
    bool snapping = false;
    bool hasTarget = false;
    bool checkTarget = false;
    int loops = 1;  // negative: endless
    int completedLoops = 0;
    int incrementBase = 0;  // cycles added by incremental loops of enclosing sequences
    float delay = 0;
    float duration = 0;
    ObjectId target;
    double time = 0;           // seconds since play began, delay included
    double inverseLength = 0;  // 1 / cycle length, set when it starts
    EaseOptions easeOptions;
    Value start, change;
};

struct SlotCalls {
    Setter set;
    std::function<void()> onUpdate;
};

struct SlotCold {
    // Warm: starts, ends of cycles, additive plugins.
    Value end;
    Value accum;  // additive plugins: the offset written so far
    bool relative = false;
    bool fromApplied = false;
    bool startGiven = false;
    bool worldAxes = false;  // AddRotation: about the property's parent axes instead of its own
    RotateMode rotateMode = RotateMode::Fast;
    bool hasIntId = false;
    int intId = 0;

    // Cold: the special shapes and sequences.
    tween_math::ShakeShape shake;
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1;
    float jumpPower = 0;
    int jumps = 1;
    double builtDuration = 0;  // end of the timeline as built (intervals included)
    double lastTweenAt = 0;    // where join places the next tween
    int cycle = 0;             // cycle the playhead is in
    double head = -1;          // playhead on the timeline within the cycle; -1 before entering it
};

struct Slot : SlotHot, SlotCalls, SlotCold {
    Getter get;
    std::function<void()> onStart, onStepComplete, onComplete;
    std::string stringId;
    std::vector<Vector3> points;  // path: start point first once started
    std::vector<float> lengths;
    std::vector<SequenceEntry> entries;

    // Back to a fresh slot (same generation); buffers keep their capacity when `keepBuffers` is set.
    void reset(bool keepBuffers);

    bool infinite() const { return loops < 0; }
    bool isNested() const { return parent != 0; }
    double cycleLength() const { return isSequence ? builtDuration : double(duration); }
    // Delay plus every cycle; infinity for endless loops.
    double fullLength() const;
};

class Registry {
  public:
    // The current engine's registry. Called for every tween operation, so the last one found is kept.
    static Registry& get() {
        Engine* engine = Engine::tryCurrent();
        return cached_ && engine == cachedFor_ ? *cached_ : lookUp(engine);
    }
    // The registry get() found last: what playback works on without looking the engine up again. Every
    // way into playback (an update pass, a handle's operation) starts with get().
    static Registry& lastFound() { return *cached_; }
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    TweenSettings settings;

    Slot* resolve(TweenRef ref);  // nullptr when gone
    Slot& at(uint32_t index) { return table_[index >> kChunkBits][index & kChunkMask]; }
    TweenRef refOf(uint32_t index) { return {index, at(index).generation}; }
    uint32_t slotCount() const { return count_; }

    // A fresh slot with the default settings, listed for its update type.
    uint32_t allocate(bool sequence);
    void kill(uint32_t index);
    void listFor(uint32_t index);  // after the update type changes
    void reserve(int capacity);
    void reset();
    // Kills every tween without callbacks (the engine they ran in is gone).
    void killEverything();

    void update(UpdateType type, float dt, float unscaledDt);
    // While a pass is open, killed slots wait to be released (code for them may still be running).
    void beginPass() { ++passDepth_; }
    void endPass() {
        if (--passDepth_ == 0) flushReleases();
    }
    // Logging through the log behaviour.
    void info(const std::string& text) const;
    void warning(const std::string& text) const;
    void error(const std::string& text) const;
    void safeModeKill(uint32_t index, const char* why);

    uint64_t nextSeed() { return tween_math::mix(seed_, seedCounter_++); }
    void setSeed(uint64_t seed) { seed_ = seed, seedCounter_ = 0; }

  private:
    static Registry& lookUp(Engine* engine);
    static inline Registry* cached_ = nullptr;
    static inline Engine* cachedFor_ = nullptr;
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr uint32_t kChunkMask = kChunkSize - 1;
    struct ListEntry {
        uint32_t index;
        uint32_t generation;
    };
    uint32_t newSlot();
    void release(uint32_t index);
    void flushReleases();

    static constexpr uint32_t kMaxChunks = 4096;  // a million slots
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::array<Slot*, kMaxChunks> table_{};  // the chunks again, one load away
    uint32_t count_ = 1;                     // slot 0 is never used, so a zero ref is always none
    std::vector<uint32_t> free_;
    std::vector<uint32_t> pendingRelease_;
    std::vector<uint32_t> releasing_;
    std::array<std::vector<ListEntry>, 4> lists_;
    std::array<int, 4> listDepth_{};
    int passDepth_ = 0;
    // Slots of this registry start at this generation, so a handle kept from an engine that is gone
    // does not name a tween of the next one.
    uint32_t firstGeneration_ = 0;
    uint64_t seed_ = 0x5EED5EED5EED5EEDull;
    uint64_t seedCounter_ = 0;
};

struct PassScope {
    PassScope() { Registry::get().beginPass(); }
    ~PassScope() { Registry::get().endPass(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

// Playback (tween_playback.cpp): time bookkeeping and writing values.
// Moves a top-level tween on by dt (nothing when paused); auto-kills it when it completes.
void step(uint32_t index, double dt);
// Brings a tween to `time` seconds since it began (delay included), forward or back.
void renderAt(uint32_t index, double time);
// Puts a started tween (and, for a sequence, its entries) back at its start. Writes the start values
// when `write` is set.
void rewind(uint32_t index, bool write);
// Resolves relative and from for a tweener and writes the from value now (setFrom).
void applyFrom(uint32_t index);
// Clears the cycles that incremental sequence loops added, through a whole tree.
void resetIncrements(uint32_t index);
// Changes every slot of a tree's serial, stopping any update running inside it.
void bumpSerial(uint32_t index);
// Recomputes a sequence's entry ends and length from its children (also nested sequences).
void refreshSequence(uint32_t index);

}  // namespace engine::tween_detail
