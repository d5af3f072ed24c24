/*
 * Writes a one-asset content folder to disk, loads the asset through the resource system and
 * checks that loading also ran its begin step. The fixture points the global content root at that
 * folder and has to undo this after each test.
 */
#include "game/core/ManagedObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "game/core/PersistedInt.h"
#include "tests/game/support/TempSettings.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own holding one persisted value asset.
class ManagedObjectTest : public ::testing::Test {
  protected:
    ManagedObjectTest() {
        // The folder is placed beside the temporary settings file, so settings must be declared
        // before anything that uses its path.
        root = settings.file().parent_path() / "content";
        fs::create_directories(root / "values");
        std::ofstream(root / "values" / "level.json")
            << R"({"type": "PersistedInt", "fields": {"key": "lvl", "defaultValue": 1, "allowCashing": true}})";
        engine::ContentRoot::set(root);
    }
    ~ManagedObjectTest() override {
        // The destructor body runs before the members are destroyed, so assets are unloaded while
        // the engine and the settings still exist.
        engine::Resources::unloadAll();
        engine::ContentRoot::set({});
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    fs::path root;
};

TEST_F(ManagedObjectTest, LoadingAPersistedValueBeginsIt) {
    // 4 differs from the asset's default of 1, so reading 4 shows that the value came from the
    // store.
    settings.store().setInt("PersistedValue:lvl", 4);
    auto* level = engine::Resources::load<PersistedInt>("values/level", engine::LoadMode::Required);
    ASSERT_NE(level, nullptr) << (log.texts().empty() ? "" : log.texts().front());
    EXPECT_EQ(level->persistedKey, "PersistedValue:lvl") << "built when the asset began";
    EXPECT_EQ(level->getValue(), 4);
    EXPECT_TRUE(level->allowCashing);
    // Asking for the same path through the base type gives the same instance, not a second copy.
    EXPECT_EQ(engine::Resources::load<ManagedObject>("values/level"), level);
}

}  // namespace
