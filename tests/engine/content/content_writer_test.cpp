// Writing content back: a loaded template, data asset or scene saves to an equal file.
#include <nlohmann/json.hpp>

#include "engine/content/content_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "content_test_types.h"
#include "engine/content/content_scenes.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Resources;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads in binary mode so that the comparison sees the bytes as stored, without newline
// translation. A file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using ContentWriting = ContentTest;

TEST_F(ContentWriting, ALoadedTemplateSavesToTheSameFile) {
    GameObject* car = Resources::load<GameObject>("templates/car");
    ASSERT_NE(car, nullptr);
    const std::string file = readText(root_ / "templates/car.json");
    // The first comparison is between JSON values, where spacing and key order do not matter. The
    // second is between texts, where they do.
    EXPECT_EQ(engine::writeTemplate(*car), nlohmann::json::parse(file));
    EXPECT_EQ(engine::formatContent(engine::writeTemplate(*car)), file);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ContentWriting, ALoadedDataAssetSavesToTheSameFile) {
    for (const char* path : {"configs/easy", "configs/hard", "levels/map_1"}) {
        auto* asset = Resources::load<Config>(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_EQ(engine::formatContent(engine::writeDataAsset(*asset)),
                  readText(root_ / (std::string(path) + ".json")))
            << path;
    }
}

TEST_F(ContentWriting, ASceneLoadedFromAFileSavesToTheSameFile) {
    engine::installContentScenes(engine_.scenes());
    ASSERT_TRUE(engine_.scenes().loadScene("Game"));
    // The scene is written after a frame has run, so nothing that awake changed may show up in the
    // saved text.
    engine_.step(1.f / 60.f);
    engine::Scene* game = engine_.scenes().findScene("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(engine::formatContent(engine::writeScene(*game)), readText(root_ / "scenes/Game.json"));
}

TEST_F(ContentWriting, ATreeBuiltInCodeGetsIdsForWhatIsReferredToAndRoundTrips) {
    GameObject* holder = GameObject::createInactive("Built");
    GameObject* child = GameObject::createInactive("Part", &holder->transform());
    auto* mover = holder->addComponent<Mover>();
    mover->buddy = child;
    mover->speed = 0.3f;
    mover->config = engine::AssetRef<Config>(Resources::load<Config>("configs/easy"));
    // The target is the mover itself, so the component is referred to from inside its own tree and
    // needs an id. The stored argument is an integer although the operation takes a float.
    mover->changed.addCall(mover, "setSpeed", 4);
    child->transform().setLocalPosition({0.2f, 0, 0});

    const nlohmann::json written = engine::writeTemplate(*holder);
    // Ids go in the order things are first referred to: "buddy" comes before "changed".
    EXPECT_EQ(written["components"][0]["fields"]["buddy"], (nlohmann::json{{"ref", 1}}));
    EXPECT_EQ(written["children"][0]["id"], 1);
    // The event call is the second reference met, after "buddy" took id 1 for the child.
    EXPECT_EQ(written["components"][0]["id"], 2);
    EXPECT_FALSE(written.contains("id"));  // nothing refers to the root object
    EXPECT_EQ(written["components"][0]["fields"]["config"], (nlohmann::json{{"asset", "configs/easy"}}));
    // The float 0.3f widened to double would print as 0.30000001192092896. The writer has to give
    // the short form that reads back as the same float.
    EXPECT_EQ(written["components"][0]["fields"]["speed"].dump(), "0.3");
    EXPECT_FALSE(written["components"][0]["fields"].contains("count"));  // defaults are left out

    std::string why;
    // Neither the file nor its folder "written" is part of the sample content, and the save still
    // has to succeed.
    ASSERT_TRUE(engine::saveContent("written/built", written, &why)) << why;
    GameObject* loaded = Resources::load<GameObject>("written/built");
    ASSERT_NE(loaded, nullptr);
    // Writing the loaded copy must give the same JSON, ids included.
    EXPECT_EQ(engine::writeTemplate(*loaded), written);
    // The reference has to lead to the child of the loaded tree, not to the child built above.
    EXPECT_EQ(loaded->getComponent<Mover>()->buddy.get(), &loaded->transform().getChild(0)->gameObject());
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ContentWriting, AReferenceOutsideTheWrittenTreeIsSavedAsNullWithAnError) {
    GameObject* outsider = GameObject::create("Outsider");
    GameObject* tree = GameObject::create("Tree");
    // Both objects exist in the scene, but only "Tree" is written, so no id in the output could
    // stand for the other one.
    tree->addComponent<Mover>()->buddy = outsider;
    const nlohmann::json written = engine::writeTemplate(*tree);
    // The key stays in the output with a null value, and the error names the object that could not
    // be referred to.
    EXPECT_TRUE(written["components"][0]["fields"]["buddy"].is_null());
    auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_THAT(errs[0], HasSubstr("\"Outsider\", which is outside the written content"));
}

TEST_F(ContentWriting, SavingRefusesUnsafePaths) {
    std::string why;
    EXPECT_FALSE(engine::saveContent("../escape", nlohmann::json::object(), &why));
    EXPECT_THAT(why, HasSubstr("refused"));
    // The path would lead one level above the root, so that is where a stray file would appear.
    // The refusal has to come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escape.json"));
}

}  // namespace
}  // namespace contenttest
