// Applies the features unlocked so far to what the level generators build: a board's generator before it
// runs, a board's record after it, and a board's completion sequence. With no manager in the scene, or no
// unlocked feature, each call leaves its arguments as they are; continuing after a completed level runs
// the advance at once.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"

namespace RoadSort {

class RoadLevelGenerator;
class RoadBoardCompletionSequence;

class RoadFeatureManager : public engine::Behaviour {
    PP_TYPE_NAMED(RoadFeatureManager, engine::Behaviour, "RoadSort.RoadFeatureManager")
  public:
    // None until one has woken.
    static RoadFeatureManager* Instance() { return instance_.get(); }

    // Each reaches the instance when there is one.
    static void customizeLevelGenerator(RoadLevelGenerator* generator) {
        if (RoadFeatureManager* m = Instance()) m->applyToGenerator(generator);
    }
    static void customizeLevelMeta(BoardGenerationRecord* meta) {
        if (RoadFeatureManager* m = Instance()) m->applyToMeta(meta);
    }
    static void customizeLevelCompletion(BoardGenerationRecord* meta, RoadBoardCompletionSequence* sequence) {
        if (RoadFeatureManager* m = Instance()) m->applyToCompletion(meta, sequence);
    }

    // Continuing after a completed level: the advance runs at once, or once a feature's promotion
    // screen is done with.
    static void tryInterceptLevelAdvancement(std::function<void()> advanceAction) {
        if (RoadFeatureManager* m = Instance())
            m->interceptLevelAdvancement(std::move(advanceAction));
        else if (advanceAction)
            advanceAction();
    }

  protected:
    virtual void interceptLevelAdvancement(std::function<void()> advanceAction) {
        if (advanceAction) advanceAction();
    }
    virtual void applyToGenerator(RoadLevelGenerator* generator) { (void)generator; }
    virtual void applyToMeta(BoardGenerationRecord* meta) { (void)meta; }
    virtual void applyToCompletion(BoardGenerationRecord* meta, RoadBoardCompletionSequence* sequence) {
        (void)meta;
        (void)sequence;
    }
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<RoadFeatureManager> instance_;
};

}  // namespace RoadSort
