// Feeds arbitrary bytes to the balance family as one content file and runs the code that builds levels
// from what loads: a hand-made sort level (BalanceScale.SortScaleConfig) is built into a level's scales
// and weights by the sort configurator (the family's templates made in code), a few frames run, and the
// record is read into the sort puzzle's values and searched by the hint's colour search and, for a
// bounded number of steps, its balancing search; a list of sort levels (BalanceScale.SortScaleConfigSet) has
// each of its levels checked; an object template carrying a BalanceScale.CountScaleLevelGenerator has its
// authored numbers checked and, when levels can be made from them, count levels made at several indexes as
// the count configurator makes them. Anything may be reported; nothing may crash, leak, hang or hit undefined
// behaviour.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/RegisterBalanceScaleTypes.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/levels/CountLevelGeneration.h"
#include "game/balancescale/levels/CountScaleLevelGenerator.h"
#include "game/balancescale/levels/SortScaleConfigurator.h"
#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using BalanceScale::SortScaleConfig;

// Steps of the balancing search per input: the hint spreads it over frames, so a whole search of a large
// level is not this target's business, only that every step is sound.
constexpr long kPermutationSteps = 20000;

struct Harness {
    fs::path root;
    Engine engine;

    Harness() {
        Log::setStandardErrorSink(false);
        game::registerBalanceScaleTypes();
        std::string pattern = (fs::temp_directory_path() / "balance-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::error_code ec;
        fs::copy(fs::path(PP_SOURCE_DIR) / "content/balancescale", root / "balancescale",
                 fs::copy_options::recursive, ec);
        fs::create_directories(root / "fuzz", ec);
        ContentRoot::set(root);
        BalanceScale::BalanceScaleTemplates::registerFactories();
        GameObject::create("Registry")->addComponent<BalanceScale::BalanceScalePrefRefs>();
    }
    void put(const uint8_t* data, size_t size) const {
        std::ofstream out(root / "fuzz/input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
};

// The record as the sort puzzle's values, as the scales hold it once built: stacks scale by scale, the
// left plate's first; colour numbers are palette indexes.
BalanceScale::SortScalePosition positionOf(const SortScaleConfig& config) {
    BalanceScale::SortScalePosition position;
    size_t next = 0;
    for (const SortScaleConfig::ScaleLayoutConfig& layout : config.scales) {
        BalanceScale::SortScaleValues scale;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < (side == 0 ? layout.left : layout.right); ++i) {
                BalanceScale::SortStackValues stack;
                if (next < config.stacks.size())
                    for (const SortScaleConfig::WeightConfig& w : config.stacks[next].weights)
                        stack.push_back({config.colorIndexOffset + w.colorIndex, w.weight});
                ++next;
                (side == 0 ? scale.left : scale.right).push_back(stack);
            }
        position.scales.push_back(scale);
    }
    return position;
}

// As the sort level configurator builds a hand-made level: scales, plates and weights under a level.
void buildSortLevel(Engine& engine, SortScaleConfig& config) {
    GameObject* levelObject = GameObject::create("Level");
    levelObject->addComponent<BalanceScale::BalanceScaleLevel>();
    auto* configurator = GameObject::create("Configurator", &levelObject->transform())
                             ->addComponent<BalanceScale::SortScaleConfigurator>();
    configurator->config = AssetRef<SortScaleConfig>(&config);
    (void)configurator->generate();
    engine.runFrames(3, 1.f / 60.f);
    destroyImmediate(levelObject);
}

void searchSortLevel(const SortScaleConfig& config) {
    if (!config.validate()) return;
    const BalanceScale::SortScalePosition position = positionOf(config);
    (void)BalanceScale::SortColorSearch::run(position, BalanceScale::SortPreference::none());
    BalanceScale::SortPermutationSearch balancing(position, BalanceScale::SortPreference::onStack(0));
    (void)balancing.run(kPermutationSteps);
}

// As the generator and the count configurator make a level of each index.
void makeCountLevels(BalanceScale::CountScaleLevelGenerator& generator) {
    if (!generator.problem().empty()) return;
    for (int index : {1, 10, 57}) {
        const BalanceScale::CountLevelParameters p = BalanceScale::CountLevelGeneration::parametersForLevel(
            index, generator.introduceNewWeightEveryXLevel, generator.levelIndexToIntroducePhantom,
            int(generator.allowedWeights.size()));
        std::vector<BalanceScale::CountWeightConfig> kinds = generator.allowedWeights;
        if (p.kindCount < 0 || size_t(p.kindCount) > kinds.size()) std::abort();
        kinds.resize(size_t(p.kindCount));
        Random random(uint64_t(int64_t(index) + int64_t(generator.randomSeed)));
        const auto solution = BalanceScale::CountLevelGeneration::generateLevel(
            kinds, p.weightCount, p.allowPhantomSpace, &random,
            BalanceScale::CountLevelConfigurator::kGenerationRetries);
        (void)solution;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // lives for the whole run
    Harness& h = *harness;
    h.put(data, size);
    Object* loaded = Resources::loadObject("fuzz/input");
    if (auto* sort = dynamic_cast<SortScaleConfig*>(loaded)) {
        buildSortLevel(h.engine, *sort);
        searchSortLevel(*sort);
    } else if (auto* set = dynamic_cast<BalanceScale::SortScaleConfigSet*>(loaded)) {
        for (const AssetRef<SortScaleConfig>& ref : set->configs)
            if (const SortScaleConfig* config = ref.get()) (void)config->validate();
    } else if (auto* object = dynamic_cast<GameObject*>(loaded)) {
        if (auto* generator = object->getComponentInChildren<BalanceScale::CountScaleLevelGenerator>(true))
            makeCountLevels(*generator);
    }
    h.engine.runFrames(1, 1.f / 60.f);
    Resources::unloadAll();
    return 0;
}
