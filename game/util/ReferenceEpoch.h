// A per-engine count that moves on whenever a behaviour is destroyed or an object tree stops being active
// (deactivated or destroyed). While it stands still, every behaviour and object that was alive when it
// was read is still alive, so lists scanned every frame can keep their resolved pointers (ResolvedList)
// instead of looking each reference up again.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/handle.h"

class ReferenceEpoch final : public engine::Subsystem, private engine::LifecycleObserver {
  public:
    explicit ReferenceEpoch(engine::Engine& engine);
    ~ReferenceEpoch() override;

    // The current engine's count.
    static uint64_t now() { return engine::Engine::current().subsystem<ReferenceEpoch>().count_; }

  private:
    void treeEnding(const engine::GameObject&) override { ++count_; }
    void behaviourEnding(const engine::Behaviour&) override { ++count_; }
    void taskPhase(engine::FramePhase) override {}

    engine::Engine& engine_;
    // Starts above 0, so that a list never resolved (epoch 0) is never taken as current.
    uint64_t count_ = 1;
};

// Counts the elements of a list of handles to behaviours or objects that pass a test, reading every
// element. The targets are resolved once and reused while the ReferenceEpoch stands still and each
// element still holds its target's id (a live object's id names it alone, so an element changed in place
// is seen at once). Resolving raises MissingReferenceError for an unset or destroyed element, as using
// the handle would; the list is then resolved again next time.
template <class T>
class ResolvedList {
    static_assert(sizeof(engine::ObjectId) == sizeof(uint64_t), "an id is compared as one word");

  public:
    template <class Test>
    int count(const std::vector<engine::Handle<T>>& list, const Test& test) {
        const uint64_t current = ReferenceEpoch::now();
        if (current != epoch_ || list.size() != targets_.size()) rebuild(list, current);
        int passed = 0;
        bool same = true;
        for (size_t i = 0; i < targets_.size(); ++i) {
            const T& target = *targets_[i];
            same &= sameId(list[i].id(), target.id());
            passed += test(target) ? 1 : 0;
        }
        if (same) return passed;
        // Changed in place: resolve again, after which every id matches.
        rebuild(list, current);
        return count(list, test);
    }

  private:
    // One 64-bit compare instead of two 32-bit ones: this runs for every element of every scan.
    static bool sameId(engine::ObjectId a, engine::ObjectId b) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    }

    void rebuild(const std::vector<engine::Handle<T>>& list, uint64_t current) {
        epoch_ = 0;
        targets_.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            targets_[i] = &list[i].require();
        epoch_ = current;
    }

    uint64_t epoch_ = 0;
    std::vector<const T*> targets_;
};
