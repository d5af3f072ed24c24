// Feeds arbitrary bytes to the game flow as a level list (an object template with a LevelDefinitionList
// and LevelDefinition children) and reads it as the game manager's structure does: a structure provider
// instantiates and builds the list, counts its levels, transition levels and playable levels, looks up
// definitions and their level templates at indexes in and around the list's range, and disables one
// level. Anything may be reported; nothing may crash, leak, hang or hit undefined behaviour, and the
// counts must agree with the definitions found.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/RegisterCoreTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// The scratch content root holds the input and one small level template that definitions may name.
struct Harness {
    fs::path root;
    Engine engine;

    Harness() {
        Log::setStandardErrorSink(false);
        game::registerCoreTypes();
        std::string pattern = (fs::temp_directory_path() / "levels-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::error_code ec;
        fs::create_directories(root / "fuzz", ec);
        fs::create_directories(root / "levels", ec);
        std::ofstream(root / "levels/tap.json") << R"({"name": "Tap", "components": [{"type": "Level"}]})";
        ContentRoot::set(root);
    }
    void put(const uint8_t* data, size_t size) const {
        std::ofstream out(root / "fuzz/input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // lives for the whole run
    Harness& h = *harness;
    h.put(data, size);
    GameObject* object = GameObject::create("Structure");
    auto* provider = object->addComponent<LevelDefinitionListStructureProvider>();
    provider->levelsPrefab = AssetRef<GameObject>("fuzz/input");
    if (LevelDefinitionList* list = provider->getLevels()) {
        const int count = provider->getLevelCount();
        if (count != list->getLevelCount() || count < 0) std::abort();
        const int transitions = provider->getTransitionLevelCount();
        const int playable = provider->getPlayableLevelCount();
        if (transitions < 0 || transitions > count || playable < 0 || playable > count) std::abort();
        for (int index = -1; index <= count + 2; ++index) {
            LevelDefinition* definition = provider->getLevelDefinition(index, 0);
            if (count > 0 && index >= 1 && index <= count && !definition) std::abort();
            (void)provider->getLocalPlayableLevelIndex(index);
            (void)list->getLocalLevelIndex(index);
            if (definition && index <= 3) (void)list->getLevel(index);
        }
        if (count > 0) {
            (void)provider->disableLevel(1, 0);
            if (provider->getLevelCount() != count - 1) std::abort();
        }
    }
    destroyImmediate(object);
    h.engine.runFrames(1, 1.f / 60.f);
    Resources::unloadAll();
    return 0;
}
