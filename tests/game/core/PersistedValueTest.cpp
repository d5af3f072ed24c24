// The stored values that content declares: each key belongs to one asset file. Two assets of one key
// would be two writers of one stored value, each with its own cache, so one would overwrite the other's
// progress with a stale value.
#include "game/core/PersistedValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/resource_path.h"

namespace {

namespace fs = std::filesystem;

// The stored key of every persisted-value asset under `root` (the text after "PersistedValue:"), with
// the files that declare it.
std::map<std::string, std::vector<std::string>> persistedKeysUnder(const fs::path& root) {
    std::map<std::string, std::vector<std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json asset = nlohmann::json::parse(std::istreambuf_iterator<char>(in),
                                                           std::istreambuf_iterator<char>(), nullptr, false);
        if (!asset.is_object()) continue;
        const auto type = asset.find("type");
        const auto fields = asset.find("fields");
        if (type == asset.end() || !type->is_string() ||
            type->get<std::string>().rfind("Persisted", 0) != 0 || fields == asset.end() ||
            !fields->is_object())
            continue;
        const auto key = fields->find("key");
        if (key != fields->end() && key->is_string())
            files[key->get<std::string>()].push_back(fs::relative(entry.path(), root).generic_string());
    }
    return files;
}

TEST(PersistedValueTest, EachStoredKeyOfTheContentIsDeclaredByOneAsset) {
    const std::map<std::string, std::vector<std::string>> keys =
        persistedKeysUnder(engine::ContentRoot::configuredFolder());
    ASSERT_EQ(keys.count("LevelIndex"), 1u) << "the main road's level index is among them";
    for (const auto& [key, declaredIn] : keys)
        EXPECT_EQ(declaredIn.size(), 1u) << "\"" << key << "\" in " << ::testing::PrintToString(declaredIn);
}

}  // namespace
