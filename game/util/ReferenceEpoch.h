// A per-engine count that moves on whenever a behaviour is destroyed or an object tree stops being active
// (deactivated or destroyed). While it stands still, every behaviour and object that was alive when it
// was read is still alive, so lists scanned every frame can keep their resolved pointers (ResolvedList)
// instead of looking each reference up again.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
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
// element. The targets are resolved once and reused while the list holds the same references (compared
// with a copy taken when they were resolved) and the ReferenceEpoch stands still. Resolving raises
// MissingReferenceError for an unset or destroyed element, as using the handle would; the list is then
// resolved again next time.
template <class T>
class ResolvedList {
    // Lists are compared byte for byte (one handle is an id and a pointer, nothing else).
    static_assert(std::has_unique_object_representations_v<engine::Handle<T>>);

  public:
    template <class Test>
    int count(const std::vector<engine::Handle<T>>& list, const Test& test) {
        const uint64_t current = ReferenceEpoch::now();
        if (current != epoch_ || !sameReferences(list)) rebuild(list, current);
        int passed = 0;
        for (const T* target : targets_)
            passed += test(*target) ? 1 : 0;
        return passed;
    }

  private:
    bool sameReferences(const std::vector<engine::Handle<T>>& list) const {
        return list.size() == references_.size() &&
               (list.empty() ||
                std::memcmp(list.data(), references_.data(), list.size() * sizeof(list[0])) == 0);
    }
    void rebuild(const std::vector<engine::Handle<T>>& list, uint64_t current) {
        epoch_ = 0;
        references_.clear();
        targets_.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            targets_[i] = &list[i].require();
        references_ = list;
        epoch_ = current;
    }

    uint64_t epoch_ = 0;
    std::vector<engine::Handle<T>> references_;
    std::vector<T*> targets_;
};
