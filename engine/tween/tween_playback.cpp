// Playback: time bookkeeping (where in its delay, cycles and timeline a tween stands) kept apart from
// interpolation (the value a tweener shows at a fraction of one cycle).
#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/tween/tween_slot.h"

namespace engine::tween_detail {
namespace {

Registry& reg() {
    return Registry::lastFound();
}

// Callbacks are suppressed while a sequence silently re-lays a cycle it re-enters from its end.
int silentDepth = 0;

ObjectId contextOf(const Slot& s) {
    return s.hasTarget ? s.target : ObjectId{};
}

bool targetAlive(const Slot& s) {
    if (!s.hasTarget) return true;
    // With safe mode off and no checkTarget, a destroyed target goes unnoticed here and the tween
    // keeps running.
    if (!s.checkTarget && !reg().settings.useSafeMode) return true;
    return Object::isAlive(s.target);
}

// Runs one callback of a slot, guarded. False when the call ended or reset the slot's current run.
bool fireSet(uint32_t index, std::function<void()> Slot::*member) {
    Slot& s = reg().at(index);
    // The serial identifies the current run. bumpSerial changes it, so comparing it after the call
    // shows whether the callback reset this slot.
    const uint32_t serial = s.serial;
    // Moved out so a callback that replaces itself does not destroy the code that is running.
    std::function<void()> fn = std::move(s.*member);
    try {
        fn();
    } catch (const std::exception& e) {
        logGuardedException(contextOf(s), &e);
    } catch (...) {
        logGuardedException(contextOf(s), nullptr);
    }
    // The function is put back only if the callback did not install another one in its place;
    // otherwise the new one stays.
    if (!(s.*member)) s.*member = std::move(fn);
    return s.serial == serial && !s.killed;
}

// True means "carry on", so a slot without this callback and a silent re-lay both let the caller
// continue.
inline bool fire(uint32_t index, std::function<void()> Slot::*member) {
    if (!(reg().at(index).*member) || silentDepth > 0) return true;
    return fireSet(index, member);
}

// Runs the callback entry `entry` of a sequence, guarded. False when it ended or reset the sequence.
bool fireEntry(uint32_t index, size_t entry) {
    Slot& s = reg().at(index);
    if (silentDepth > 0 || !s.entries[entry].callback) return true;
    const uint32_t serial = s.serial;
    std::function<void()> fn = std::move(s.entries[entry].callback);
    try {
        fn();
    } catch (const std::exception& e) {
        logGuardedException(contextOf(s), &e);
    } catch (...) {
        logGuardedException(contextOf(s), nullptr);
    }
    s.entries[entry].callback = std::move(fn);
    return s.serial == serial && !s.killed;
}

// Runs a getter or setter. With safe mode a throw ends the tween; without it the throw is logged.
template <class F>
bool access(uint32_t index, F&& f) {
    Slot& s = reg().at(index);
    // The check comes before the accessor runs, because getters and setters may hold plain
    // pointers into the target.
    if (!targetAlive(s)) {
        reg().safeModeKill(index, "its target was destroyed");
        return false;
    }
    // Read before the call, so an accessor that changes the setting does not change how its own
    // exception is handled.
    const bool safe = reg().settings.useSafeMode;
    try {
        f(s);
        return true;
    } catch (const MissingReferenceError& e) {
        if (safe) {
            reg().safeModeKill(index, "its getter or setter met a destroyed object");
            return false;
        }
        logGuardedException(contextOf(s), &e);
        // True although the access failed: without safe mode the caller treats the write as done
        // and the tween plays on.
        return true;
    } catch (const std::exception& e) {
        logGuardedException(contextOf(s), &e);
        if (safe) reg().kill(index);
        return !safe;
    } catch (...) {
        logGuardedException(contextOf(s), nullptr);
        if (safe) reg().kill(index);
        return !safe;
    }
}

// How many entries of Value::v take part in the arithmetic. A single-channel tween keeps its
// number in v[0] whichever channel it drives, and the Euler kinds work on three angles although
// the property itself is a quaternion.
int componentsOf(const Slot& s) {
    if (s.channel >= 0) return 1;
    if (s.plugin == Plugin::Euler || s.plugin == Plugin::AddRotation) return 3;
    return componentCount(s.type);
}

Quaternion quat(const Value& v) {
    return ValueTraits<Quaternion>::unpack(v);
}
Vector3 vec3(const Value& v) {
    return {v.v[0], v.v[1], v.v[2]};
}
Value pack3(Vector3 p) {
    Value v;
    ValueTraits<Vector3>::pack(p, v);
    return v;
}

// The tween's own value now: one channel, Euler angles for rotations, the offset for additive tweens.
bool readCurrent(uint32_t index, Value& out) {
    Slot& s = reg().at(index);
    // An additive tween's own value is the share it has added so far, not the property, which
    // other code may be changing as well; nothing is read from the target here.
    if (s.plugin == Plugin::AddVector || s.plugin == Plugin::AddRotation) {
        out = s.accum;
        return true;
    }
    Value full;
    if (!access(index, [&](Slot& sl) { sl.get(full); })) return false;
    if (s.plugin == Plugin::Euler) {
        out = pack3(quat(full).eulerAngles());
    } else if (s.channel >= 0) {
        out = Value();
        // Stored at index 0, where toAxis also puts the end value, so startup and lerp need no
        // special case for channels.
        out.v[0] = full.v[s.channel];
    } else {
        out = full;
    }
    return true;
}

// `progress` may lie above 1 when whole changes are added for incremental loops: start 2, change 3
// and progress 2.5 give 9.5, or 10 with snapping, which rounds after the interpolation.
Value lerp(const Slot& s, float progress) {
    Value v;
    const int n = componentsOf(s);
    for (int i = 0; i < n; ++i)
        v.v[i] = s.start.v[i] + s.change.v[i] * progress;
    if (s.snapping)
        for (int i = 0; i < n; ++i)
            v.v[i] = std::round(v.v[i]);
    return v;
}

Value snapped(const Slot& s, Vector3 p) {
    if (s.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    return pack3(p);
}

// Interpolation: writes the value at eased fraction `eased` of a cycle, `cycles` whole changes on.
bool writeProgress(uint32_t index, float eased, int cycles) {
    Slot& s = reg().at(index);
    const float progress = float(cycles) + eased;
    switch (s.plugin) {
        case Plugin::Lerp: {
            // Shortcut for a plain float; it gives the same result as lerp() without the component
            // loops.
            if (s.channel < 0 && s.type == ValueType::Float && !s.snapping) {
                Value v;
                v.v[0] = s.start.v[0] + s.change.v[0] * progress;
                return access(index, [&](Slot& sl) { sl.set(v); });
            }
            const Value v = lerp(s, progress);
            if (s.channel < 0) return access(index, [&](Slot& sl) { sl.set(v); });
            return access(index, [&](Slot& sl) {
                Value full;
                sl.get(full);
                full.v[sl.channel] = v.v[0];
                sl.set(full);
            });
        }
        case Plugin::Slerp: {
            Value v;
            // Unclamped, so an incremental loop with progress above 1 keeps turning beyond the end
            // rotation.
            ValueTraits<Quaternion>::pack(Quaternion::slerpUnclamped(quat(s.start), quat(s.end), progress),
                                          v);
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
        case Plugin::Euler: {
            Value v;
            ValueTraits<Quaternion>::pack(Quaternion::euler(vec3(lerp(s, progress))), v);
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
        case Plugin::AddVector: {
            // Only the difference from the last update is added: moving by 10, going from progress
            // 0.3 to 0.5 adds 5 - 3 = 2. Going back to progress 0 therefore takes back this
            // tween's share and leaves the changes made by others.
            const Value next = lerp(s, progress);
            const int n = componentsOf(s);
            const bool ok = access(index, [&](Slot& sl) {
                Value cur;
                sl.get(cur);
                for (int i = 0; i < n; ++i)
                    cur.v[i] += next.v[i] - sl.accum.v[i];
                sl.set(cur);
            });
            // accum moves on only after access reports success; updating it before the write would
            // make a failed write count as added.
            if (ok) reg().at(index).accum = next;
            return ok;
        }
        case Plugin::AddRotation: {
            const Value next = lerp(s, progress);
            const Quaternion was = Quaternion::euler(vec3(s.accum));
            const Quaternion now = Quaternion::euler(vec3(next));
            const bool ok = access(index, [&](Slot& sl) {
                Value cur;
                sl.get(cur);
                const Quaternion q = quat(cur);
                Value out;
                // Applies the turn from the previous angles to the new ones. Multiplied on the
                // left it turns about the parent axes, on the right about the property's own axes.
                // Normalizing keeps rounding errors from building up over many small turns.
                ValueTraits<Quaternion>::pack(
                    (sl.worldAxes ? now * Quaternion::inverse(was) * q : q * Quaternion::inverse(was) * now)
                        .normalized(),
                    out);
                sl.set(out);
            });
            if (ok) reg().at(index).accum = next;
            return ok;
        }
        case Plugin::Shake: {
            const Value v = snapped(s, vec3(s.start) + tween_math::shakeOffset(s.shake, eased));
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
        case Plugin::Punch: {
            const Value v =
                snapped(s, vec3(s.start) + tween_math::punchOffset(s.punch, s.vibrato, s.elasticity, eased));
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
        case Plugin::Jump: {
            // Each incremental cycle hops from where the last one landed: with a change of 4 in x,
            // cycle 2 runs from start + 8 to start + 12. Passing cycles + eased to jumpPoint
            // instead would lose the hops, since they exist only for t inside 0..1.
            const Vector3 from = vec3(s.start) + vec3(s.change) * float(cycles);
            const Value v =
                snapped(s, tween_math::jumpPoint(from, from + vec3(s.change), s.jumpPower, s.jumps, eased));
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
        case Plugin::Path: {
            const Vector3 p =
                tween_math::pathPoint(s.points.data(), s.lengths.data(), int(s.points.size()), eased) +
                vec3(s.change) * float(cycles);
            const Value v = snapped(s, p);
            return access(index, [&](Slot& sl) { sl.set(v); });
        }
    }
    return true;
}

// Cycle `cycle` at fraction u (0..1) of it: eased, mirrored on the way back of a yo-yo.
bool writeCycle(uint32_t index, int cycle, float u) {
    Slot& s = reg().at(index);
    const bool mirrored = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
    // The ease is evaluated at the mirrored time, so the way back retraces the same curve: cycle 1
    // at u = 0.25 shows what cycle 0 showed at 0.75.
    const float eased = evaluate(s.ease, mirrored ? 1.0f - u : u, s.easeOptions);
    // incrementBase counts the incremental cycles of enclosing sequences; it adds to the tween's
    // own, so both kinds of loop build on each other.
    const int cycles = (s.loopType == LoopType::Incremental ? cycle : 0) + s.incrementBase;
    return writeProgress(index, eased, cycles);
}

// Captures the start value and works out the change, when the tween first starts.
bool startup(uint32_t index) {
    Slot& s = reg().at(index);
    if (!s.startGiven) {
        Value cur;
        if (!readCurrent(index, cur)) return false;
        s.start = cur;
    }
    const int n = componentsOf(s);
    // After applyFrom both start and end are absolute values, so adding the start again would
    // count the offset twice.
    const bool relative = s.relative && !s.fromApplied;
    switch (s.plugin) {
        case Plugin::Lerp:
        case Plugin::AddVector:
        case Plugin::AddRotation:
        case Plugin::Jump:
            for (int i = 0; i < n; ++i) {
                // The end of an additive tween is already an offset and stays as it is.
                if (relative && s.plugin != Plugin::AddVector && s.plugin != Plugin::AddRotation)
                    s.end.v[i] += s.start.v[i];
                s.change.v[i] = s.end.v[i] - s.start.v[i];
            }
            break;
        case Plugin::Slerp:
            // The offset is multiplied on the right, so it turns about the axes of the start
            // rotation.
            if (relative) ValueTraits<Quaternion>::pack(quat(s.start) * quat(s.end), s.end);
            break;
        case Plugin::Euler: {
            Vector3 change;
            if (relative)
                change = vec3(s.end);
            else if (s.rotateMode == RotateMode::Fast)
                change = tween_math::shortestEulerChange(vec3(s.start), vec3(s.end));
            else
                change = vec3(s.end) - vec3(s.start);
            // From 350 to 10 degrees, Fast gives a change of 20 and an end of 370; the other
            // modes, when not relative, give -340 and an end of 10. The end is stored to match the
            // change rather than the angle asked for.
            s.change = pack3(change);
            s.end = pack3(vec3(s.start) + change);
            break;
        }
        case Plugin::Shake:
        case Plugin::Punch:
            break;
        case Plugin::Path: {
            const Vector3 origin = vec3(s.start);
            if (s.relative)
                for (auto& p : s.points)
                    p += origin;
            // The captured start becomes the first point, so the path leaves from where the
            // property is. The length table must be built after this insertion, since pathPoint
            // reads both arrays by the same index.
            s.points.insert(s.points.begin(), origin);
            s.lengths.resize(s.points.size());
            tween_math::pathLengths(s.points.data(), int(s.points.size()), s.lengths.data());
            // The distance an incremental loop moves on per cycle; a path that returns to its
            // origin has none and repeats in place.
            s.change = pack3(s.points.back() - origin);
            break;
        }
    }
    return true;
}

// `completed` and `cycle` agree inside the timeline, but at the very end `completed` is one
// higher, because the last cycle keeps showing its end.
struct CyclePoint {
    int completed = 0;  // cycles finished at this time
    int cycle = 0;      // cycle whose value shows
    double u = 0;       // fraction of it
    bool done = false;  // every cycle finished
};

// Maps seconds since the end of the delay to a cycle and a fraction of it. It relies on
// inverseLength, which both render functions set when the slot starts.
CyclePoint cycleAt(const Slot& s, double local) {
    CyclePoint p;
    const double length = s.cycleLength();
    if (length <= 0.0) {
        // A zero-length cycle completes at once: all of them when counted, one per update when endless.
        p.completed = s.infinite() ? s.completedLoops + 1 : s.loops;
        p.cycle = p.completed - 1;
        p.u = 1;
        p.done = !s.infinite();
        return p;
    }
    // The epsilon lets summed frame times that fall just short of the end still finish. Length 2
    // with 3 loops at local 6 gives cycle 2 with u = 1, not the start of a fourth cycle.
    if (!s.infinite() && local >= length * s.loops - kTimeEpsilon) {
        p.completed = s.loops;
        p.cycle = s.loops - 1;
        p.u = 1;
        p.done = true;
        return p;
    }
    // Usually still in the cycle of the last update: no division needed to find it.
    double k = double(s.completedLoops);
    double pos = local - k * length;
    // Length 2, local 5 and one completed loop give pos = 3, which is outside the cycle, so the
    // division finds k = 2, pos = 1 and u = 0.5. A time within epsilon of a boundary counts as the
    // start of the next cycle.
    if (!(pos + kTimeEpsilon >= 0.0 && pos + kTimeEpsilon < length)) {
        k = std::floor((local + kTimeEpsilon) / length);
        // Keeps the conversion to int below in range when a very short cycle loops for a very long
        // time.
        if (k > 2e9) k = 2e9;
        pos = local - k * length;
    }
    p.completed = int(k);
    p.cycle = p.completed;
    // Clamped because the epsilon above admits a slightly negative pos.
    p.u = std::clamp(pos * s.inverseLength, 0.0, 1.0);
    return p;
}

// Brings a tweener to an absolute time, counted from the start of its delay. The value is written
// first, then onUpdate, onStepComplete and onComplete run, so callbacks see the property already
// moved. Each stage returns early if the one before it ended or reset the run.
void renderTweener(uint32_t index, double time) {
    Registry& r = reg();
    Slot& s = r.at(index);
    const double previous = s.time;
    s.time = time;
    const bool backward = time < previous;
    const uint32_t serial = s.serial;
    if (time < s.delay - kTimeEpsilon) {
        // Only a sequence playing backwards gets here with a started tween; the target then
        // returns to its start value. A tween still waiting out its delay writes nothing.
        if (s.started && backward) {
            writeCycle(index, 0, 0.0f);
            s.completedLoops = 0;
            s.complete = false;
        }
        return;
    }
    if (!s.started) {
        // On failure the tween stays unstarted, so onStart does not run and no value is written.
        if (!startup(index)) return;
        s.started = true;
        s.inverseLength = s.duration > 0 ? 1.0 / double(s.duration) : 0.0;
        if (!fire(index, &Slot::onStart)) return;
    }
    // The epsilon accepts times a little before the end of the delay; max keeps those from
    // becoming negative.
    const CyclePoint p = cycleAt(s, std::max(0.0, time - s.delay));
    if (!writeCycle(index, p.cycle, float(p.u)) || s.serial != serial) return;
    if (!fire(index, &Slot::onUpdate)) return;
    if (backward) {
        s.completedLoops = p.completed;
    } else {
        // One long step may cross several cycles: the value is written once, but the callback runs
        // once for each cycle. The count is raised first so that the callback sees its own cycle
        // included.
        while (s.completedLoops < p.completed) {
            ++s.completedLoops;
            if (!fire(index, &Slot::onStepComplete)) return;
        }
    }
    if (p.done && !s.complete) {
        // Set before onComplete runs, so the callback finds the tween complete, and a repeated
        // render at the end does not run it again.
        s.complete = true;
        if (r.settings.debugMode) r.info("Tween: completed a tween");
        if (!backward) fire(index, &Slot::onComplete);
    } else if (!p.done) {
        s.complete = false;
    }
}

// The timeline position shown at fraction u of a cycle (kept in double for a linear timeline, so long
// sequences keep their entries' times exact).
double headAt(const Slot& s, int cycle, double u) {
    // On a timeline of 10 seconds, an odd yo-yo cycle at u = 0.3 puts a linear playhead at 7.
    const bool mirrored = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
    const double v = mirrored ? 1.0 - u : u;
    if (s.ease == Ease::Linear) return s.builtDuration * v;
    return s.builtDuration * double(evaluate(s.ease, float(v), s.easeOptions));
}

// Moves everything one whole change further on. Sequences hold no value of their own, so the
// increment is passed down to the tweeners inside them.
void addIncrement(uint32_t index) {
    Slot& s = reg().at(index);
    if (!s.isSequence) {
        ++s.incrementBase;
        return;
    }
    for (auto& e : s.entries)
        if (e.child.index && reg().resolve(e.child)) addIncrement(e.child.index);
}

void rewindEntries(uint32_t index, bool write) {
    Slot& s = reg().at(index);
    // From last to first, so when several entries drive one property, the start value of the
    // earliest is written last and remains.
    for (size_t i = s.entries.size(); i-- > 0;) {
        const TweenRef child = s.entries[i].child;
        if (child.index && reg().resolve(child)) rewind(child.index, write);
    }
}

// A child's time, with rounding noise at its start and end removed.
double snapped(double local, double length) {
    if (std::fabs(local) < kTimeEpsilon) return 0.0;
    if (std::fabs(local - length) < kTimeEpsilon) return length;
    return local;
}

// One sweep of the playhead within a cycle: every entry it passes is brought to its own time and every
// callback it passes runs. False when a callback ended or reset the sequence.
bool sweep(uint32_t index, double head) {
    Registry& r = reg();
    Slot& s = r.at(index);
    const uint32_t serial = s.serial;
    const double from = s.head;
    s.head = head;
    const size_t n = s.entries.size();
    if (head >= from) {
        for (size_t i = 0; i < n; ++i) {
            SequenceEntry& e = s.entries[i];
            if (e.position > head + kTimeEpsilon) continue;
            if (!e.child.index) {
                // Going forward, a callback counts as passed when it lies after `from` and up to
                // `head`; going back, from `head` up to but not including `from`. A callback
                // exactly at a yo-yo's turning point therefore runs once, not twice.
                if (e.position > from + kTimeEpsilon && !fireEntry(index, i)) return false;
                continue;
            }
            Slot* child = r.resolve(e.child);
            // A finished entry that the playhead had already left is not rendered again; otherwise
            // it would overwrite a later entry on the same property at every update.
            if (!child || (child->complete && e.end <= from + kTimeEpsilon)) continue;
            // An entry from 2 to 5 with the playhead at 7 is brought to its own time 3, its exact
            // end, so it completes even when one step jumps past it.
            renderAt(e.child.index,
                     snapped(std::min(head - e.position, e.end - e.position), e.end - e.position));
            if (s.serial != serial || s.killed) return false;
        }
    } else {
        for (size_t i = n; i-- > 0;) {
            SequenceEntry& e = s.entries[i];
            if (e.position > from + kTimeEpsilon) continue;
            if (!e.child.index) {
                if (e.position >= head - kTimeEpsilon && e.position < from - kTimeEpsilon &&
                    !fireEntry(index, i))
                    return false;
                continue;
            }
            Slot* child = r.resolve(e.child);
            // An entry that never started has nothing to undo, and one that ends before the new
            // playhead is not affected by this sweep.
            if (!child || !child->started || e.end < head - kTimeEpsilon) continue;
            // The time may be negative: with the playhead at 1 and the entry at 2, the child gets
            // -1 and goes back to its start value.
            renderAt(e.child.index, snapped(head - e.position, e.end - e.position));
            if (s.serial != serial || s.killed) return false;
        }
    }
    return true;
}

// Moves the playhead within the current cycle in sweeps that stop at each callback and at each end of
// an entry on the way, so callbacks and completions run in time order and see every entry at that time.
bool moveHead(uint32_t index, double head) {
    Registry& r = reg();
    Slot& s = r.at(index);
    while (true) {
        // Moving from 0 to 5 past an entry ending at 2 and a callback at 3 takes three sweeps, to
        // 2, 3 and 5. Each stop lies more than epsilon beyond `from`, so every round makes
        // progress and the loop ends.
        const double from = s.head;
        const bool forward = head >= from;
        double stop = head;
        for (const auto& e : s.entries) {
            if (e.child.index && !r.resolve(e.child)) continue;
            // Going forward an entry ends at its end; going back (yo-yo) at its start.
            const double t = !e.child.index ? e.position : (forward ? e.end : e.position);
            if (forward ? (t > from + kTimeEpsilon && t < stop - kTimeEpsilon)
                        : (t < from - kTimeEpsilon && t > stop + kTimeEpsilon))
                stop = t;
        }
        if (!sweep(index, stop)) return false;
        // Exact comparison is right here: `stop` is still the copy of `head` unless an earlier
        // stop replaced it.
        if (stop == head) return true;
    }
}

void renderSequence(uint32_t index, double time) {
    Registry& r = reg();
    Slot& s = r.at(index);
    const double previous = s.time;
    s.time = time;
    const bool backward = time < previous;
    const uint32_t serial = s.serial;
    // A sequence has no getter or setter and so never passes through access(); its target has to
    // be checked here.
    if (s.hasTarget && !targetAlive(s)) {
        r.safeModeKill(index, "its target was destroyed");
        return;
    }
    if (time < s.delay - kTimeEpsilon) {
        if (s.started && backward) {
            rewind(index, true);
            // rewind sets the time to 0, so the time asked for is stored again.
            s.time = time;
        }
        return;
    }
    if (!s.started) {
        // Must come before inverseLength is computed, because it can lengthen builtDuration.
        refreshSequence(index);
        s.started = true;
        s.inverseLength = s.builtDuration > 0 ? 1.0 / s.builtDuration : 0.0;
        s.cycle = 0;
        // Before the start of the timeline, so that a callback at time 0 counts as passed by the
        // first sweep.
        s.head = -1;
        if (!fire(index, &Slot::onStart)) return;
    }
    const CyclePoint p = cycleAt(s, std::max(0.0, time - s.delay));
    // Forward over cycle ends.
    while (s.completedLoops < p.completed) {
        // Each cycle is played to its end before the next begins, so a step longer than a cycle
        // still visits every entry.
        if (!moveHead(index, headAt(s, s.cycle, 1.0))) return;
        // Leaves the last cycle uncounted, so that onUpdate runs before its onStepComplete, the
        // same order as in a tweener.
        if (!s.infinite() && s.completedLoops + 1 >= s.loops) break;  // the last cycle ends below
        ++s.completedLoops;
        if (!fire(index, &Slot::onStepComplete)) return;
        ++s.cycle;
        if (s.loopType == LoopType::Restart) {
            // Start values are written back and the playhead returns before time 0, so callbacks
            // placed there run again in the new cycle.
            rewindEntries(index, true);
            s.head = -1;
        } else if (s.loopType == LoopType::Incremental) {
            // Resets only the children's clocks: writing start values would pull the targets back,
            // while the increment lets each child go on from where it ended. A yo-yo needs neither
            // branch, since its playhead simply turns round at the end.
            rewindEntries(index, false);
            for (auto& e : s.entries)
                if (e.child.index && r.resolve(e.child)) addIncrement(e.child.index);
            s.head = -1;
        }
        if (s.serial != serial || s.killed) return;
    }
    // A zero-length cycle has no inside: the loop above did all there is to do.
    const bool zeroLength = s.builtDuration <= 0.0;
    // Back over cycle starts (only when an enclosing yo-yo plays this sequence backwards).
    while (!zeroLength && s.cycle > p.cycle) {
        if (!moveHead(index, headAt(s, s.cycle, 0.0))) return;
        --s.cycle;
        s.completedLoops = s.cycle;
        if (s.loopType != LoopType::Yoyo) {
            // Re-lay the earlier cycle up to its end without callbacks, then walk back through it.
            s.head = -1;
            // A counter rather than a flag, so a nested sequence that finishes its own re-lay does
            // not switch callbacks back on for the outer one. It is lowered before the result is
            // tested, so the early return cannot leave callbacks off.
            ++silentDepth;
            const bool ok = moveHead(index, headAt(s, s.cycle, 1.0));
            --silentDepth;
            if (!ok) return;
        }
    }
    if (!p.done && !zeroLength && !moveHead(index, headAt(s, s.cycle, p.u))) return;
    if (!fire(index, &Slot::onUpdate)) return;
    // Counts the last cycle, which the forward loop left open.
    if (p.done && s.completedLoops < p.completed) {
        s.completedLoops = p.completed;
        if (!backward && !fire(index, &Slot::onStepComplete)) return;
    }
    if (backward) s.completedLoops = std::min(s.completedLoops, p.completed);
    if (p.done && !s.complete) {
        s.complete = true;
        if (r.settings.debugMode) r.info("Tween: completed a sequence");
        if (!backward) fire(index, &Slot::onComplete);
    } else if (!p.done) {
        s.complete = false;
    }
}

}  // namespace

// Takes an absolute time, not a step. sweep calls it for its entries, so sequences nest to any
// depth through this one dispatch.
void renderAt(uint32_t index, double time) {
    if (reg().at(index).isSequence)
        renderSequence(index, time);
    else
        renderTweener(index, time);
}

void step(uint32_t index, double dt) {
    Registry& r = reg();
    Slot& s = r.at(index);
    if (!s.playing || s.killed) return;
    const uint32_t serial = s.serial;
    renderAt(index, s.time + dt);
    // A callback may have killed or restarted the tween; acting on `complete` then would end or
    // pause the new run.
    if (s.killed || s.serial != serial) return;
    if (s.complete) {
        if (s.autoKill)
            r.kill(index);
        else
            s.playing = false;
    }
}

// Returns a slot to time 0, the start of its delay. `started` stays set, so the captured start
// values are used again and onStart does not repeat. With `write` false only the bookkeeping is
// reset and the targets keep their values.
void rewind(uint32_t index, bool write) {
    Slot& s = reg().at(index);
    if (s.isSequence) {
        if (s.started) rewindEntries(index, write);
        s.cycle = 0;
        s.head = -1;
    } else if (s.started && write) {
        writeCycle(index, 0, 0.0f);
    }
    Slot& again = reg().at(index);
    again.time = 0;
    again.completedLoops = 0;
    again.complete = false;
}

// Swaps the ends of a tween: with the property at 10 and an end of 4, it jumps to 4 and animates
// to 10. When relative, the end is an offset and the jump goes to 14.
void applyFrom(uint32_t index) {
    Registry& r = reg();
    Slot& s = r.at(index);
    if (s.started) {
        r.warning("Tween: from is ignored once a tween has started");
        return;
    }
    if (s.plugin == Plugin::Shake || s.plugin == Plugin::Punch || s.plugin == Plugin::Jump ||
        s.plugin == Plugin::Path) {
        r.warning("Tween: from is not available for shake, punch, jump and path tweens");
        return;
    }
    Value current;
    if (!readCurrent(index, current)) return;
    Value from = s.end;
    if (s.relative) {
        if (s.plugin == Plugin::Slerp) {
            ValueTraits<Quaternion>::pack(quat(current) * quat(s.end), from);
        } else {
            for (int i = 0, n = componentsOf(s); i < n; ++i)
                from.v[i] = current.v[i] + s.end.v[i];
        }
    }
    s.end = current;
    s.start = from;
    s.change = Value();
    // Tells startup to keep this start value instead of reading the property, which by then holds
    // the "from" value.
    s.startGiven = true;
    s.fromApplied = true;
    // Written now rather than at the first update, so the old value does not show while a delay
    // runs out.
    writeProgress(index, 0.0f, 0);
}

void resetIncrements(uint32_t index) {
    Slot& s = reg().at(index);
    s.incrementBase = 0;
    for (auto& e : s.entries)
        if (e.child.index && reg().resolve(e.child)) resetIncrements(e.child.index);
}

// Marks the current run of a slot and of everything nested in it as over. Render calls still on
// the stack compare the serial they saved and return without touching the new state.
void bumpSerial(uint32_t index) {
    Slot& s = reg().at(index);
    ++s.serial;
    for (auto& e : s.entries)
        if (e.child.index && reg().resolve(e.child)) bumpSerial(e.child.index);
}

// Works out the entries' ends again from the present lengths of their tweens. Positions stay
// fixed, so a tween that grew overlaps the next entry instead of pushing it later.
void refreshSequence(uint32_t index) {
    Registry& r = reg();
    Slot& s = r.at(index);
    for (auto& e : s.entries) {
        if (!e.child.index) continue;
        Slot* child = r.resolve(e.child);
        if (!child) continue;
        // Inner sequences go first, so that the length read next is up to date.
        if (child->isSequence) refreshSequence(e.child.index);
        e.end = e.position + child->fullLength();
        // The duration only grows here: an entry at 2 whose tween now lasts 3 raises a duration of
        // 4 to 5, while time beyond the last tween is kept.
        s.builtDuration = std::max(s.builtDuration, e.end);
    }
}

}  // namespace engine::tween_detail
