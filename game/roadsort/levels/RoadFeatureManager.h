// The road features introduced at fixed level indexes (tunnels, bus stops, cities). Before a feature's
// first level it is advertised after each completed level; on its first level it adjusts what the level
// generators build: a board's generator before it runs, a board's record after it, and a board's
// completion sequence. With no manager in the scene, or no feature for the level, each call leaves its
// arguments as they are; continuing after a completed level runs the advance at once.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/levels/RoadFeature.h"

namespace RoadSort {

class RoadLevelGenerator;
class RoadBoardCompletionSequence;

class RoadFeatureManager : public engine::Behaviour {
    PP_TYPE_NAMED(RoadFeatureManager, engine::Behaviour, "RoadSort.RoadFeatureManager")
  public:
    static inline const char* kFirstLevel = "first-level";
    static inline const char* kTunnels = "tunnels";
    static inline const char* kBusStops = "bus-stops";
    static inline const char* kBusStops2 = "bus-stops2";
    static inline const char* kCities = "cities";
    // Authored level indexes are kept within 0..kMaxLevelIndex.
    static constexpr int kMaxLevelIndex = 1000000;
    static constexpr float kHintDelay = 8.0f;
    static constexpr float kBusStopSpawnDelay = 3.0f;
    static constexpr float kTutorialCompletionDelay = 1.0f;
    static constexpr float kBusStopCompletionDelay = 1.5f;
    static constexpr float kWaveDelay = 1.0f;
    static constexpr float kFirstImpatience = 5.0f;
    static constexpr float kImpatienceStep = 3.0f;
    static inline const char* kBusStopLine = "Pass beside the bus stop!";
    static constexpr float kBusStopLineDelay = 1.0f;
    static constexpr float kBusStopLineSeconds = 5.0f;
    static constexpr float kBusStopLineScale = 0.85f;

    std::vector<RoadFeature> features;

    static void describe(engine::TypeBuilder<RoadFeatureManager>& t) {
        t.field("features", &RoadFeatureManager::features);
    }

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

    // The first feature in list order advertised after `level` (start <= level < first use).
    const RoadFeature* getAdvertisedFeatureForLevel(int level) const;
    // The first feature in list order first used on `level`.
    const RoadFeature* getUnlockedFeatureForLevel(int level) const;

    // The hooks' work for explicit level indexes (the hooks take them from the game manager).
    void advertiseAfterLevel(int completedLevel, std::function<void()> advanceAction);
    void customizeGeneratorForLevel(int level, RoadLevelGenerator* generator) const;
    // `levelStarted` false (a level index of 0 or less) changes nothing.
    void customizeMetaForLevel(int level, bool levelStarted, BoardGenerationRecord* meta) const;
    void customizeCompletionForLevel(int level, BoardGenerationRecord* meta,
                                     RoadBoardCompletionSequence* sequence) const;

  protected:
    virtual void interceptLevelAdvancement(std::function<void()> advanceAction);
    virtual void applyToGenerator(RoadLevelGenerator* generator);
    virtual void applyToMeta(BoardGenerationRecord* meta);
    virtual void applyToCompletion(BoardGenerationRecord* meta, RoadBoardCompletionSequence* sequence);
    // Bounds the authored level indexes, naming each one out of range.
    void awake() override;

  private:
    static inline engine::Handle<RoadFeatureManager> instance_;
    bool reportedMissingPromo_ = false;
};

}  // namespace RoadSort
