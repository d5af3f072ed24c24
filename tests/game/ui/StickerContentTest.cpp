// The shipped emoji stickers: every mood has one among the game scene's shared templates, and a sticker
// made from them pops up, plays its animation and drops away.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/StickerEmoji.h"
#include "game/util/TransformUtils.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using Mood = StickerEmojiTag::EmojiType;

// The emoji template paths of the game scene's PrefabRefs.
std::vector<std::string> sceneEmojiPaths() {
    std::ifstream in(engine::ContentRoot::get() / "scenes/Game.json");
    // An unreadable file or malformed JSON throws here, which fails the calling test.
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> paths;
    // Objects without components, components without a type and PrefabRefs without emojis add no
    // path, while a missing "objects", "fields" or "asset" key throws. Paths keep the file's
    // order, duplicates included.
    for (const nlohmann::json& object : scene.at("objects"))
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "PrefabRefs")
                for (const nlohmann::json& ref :
                     component.at("fields").value("emojis", nlohmann::json::array()))
                    paths.push_back(ref.at("asset").get<std::string>());
    return paths;
}

TEST(StickerContentTest, EveryMoodHasAnAnimatedStickerAmongTheSharedTemplates) {
    uitest::BubbleTestScene scene;
    const std::vector<std::string> paths = sceneEmojiPaths();
    // With no paths the loop would run zero times and the failure would show up only at the mood
    // count, so it stops here.
    ASSERT_FALSE(paths.empty());
    std::set<Mood> moods;
    for (const std::string& path : paths) {
        engine::GameObject* root =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        ASSERT_TRUE(root) << path;
        // A root may carry several tags, and the set counts a mood once however many templates
        // offer it.
        for (StickerEmojiTag* tag : root->getComponents<StickerEmojiTag>())
            moods.insert(tag->tag);
        // An Animator alone is not enough: without a controller it has nothing to play.
        const engine::Animator* animator =
            TransformUtils::find<engine::Animator>(&root->transform(), 5, true);
        ASSERT_TRUE(animator && animator->runtimeAnimatorController()) << path;
    }
    // The count is exact, so an eighth mood among the templates fails here just as a lost one
    // does.
    EXPECT_EQ(moods.size(), 7u) << "Funny, Happy, Silly, Love, Crazy, Struggling and Sad";
    EXPECT_TRUE(scene.log().lines().empty());
}

TEST(StickerContentTest, ASadStickerPopsUpPlaysAndDropsAway) {
    uitest::BubbleTestScene scene;
    auto* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
    for (const std::string& path : sceneEmojiPaths())
        refs->emojis.push_back(PrefabRefs::Template(path));
    // Stays inactive until tag and container are assigned, so the components first run with both
    // in place.
    engine::GameObject* object =
        engine::GameObject::createInactive("Sticker", &scene.canvasObject->transform());
    engine::RectTransform::of(*object);
    auto* ui = object->addComponent<StickerEmojiUI>();
    auto* own = object->addComponent<StickerEmojiTag>();
    own->tag = Mood::Sad;
    ui->tag = own;
    ui->container = &engine::RectTransform::of(uitest::child(*object, "Container"));
    // After the last wait the object is gone, and `ui` and `object` may no longer be used; the
    // handle still can.
    engine::Handle<engine::GameObject> handle = object;
    object->setActive(true);
    scene.frames(1);
    ASSERT_TRUE(ui->sticker());
    engine::Animator* animator =
        TransformUtils::find<engine::Animator>(&ui->sticker()->transform(), 5, false);
    ASSERT_TRUE(animator);
    const engine::RectTransform& rect = engine::RectTransform::of(animator->gameObject());
    // One frame in, the sticker is still far below its resting height of 0, which it reaches after
    // kMoveSeconds.
    EXPECT_LT(rect.anchoredPosition().y, -300) << "coming up from below";
    scene.seconds(StickerEmojiUI::kMoveSeconds);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 0.5f);
    scene.seconds(1);
    // About one second after arrival it is still up; two more seconds cover the rest of the
    // animation and the drop.
    EXPECT_FALSE(ui->hiding) << "still playing";
    scene.seconds(2);
    EXPECT_EQ(handle.get(), nullptr) << "dropped away and gone";
    EXPECT_TRUE(scene.log().lines().empty());
}

}  // namespace
