/*
 * Checks how the manager finds the wearable a rig shows within its packs and steps to a neighbour,
 * and how a generator dresses an animator. The fixture builds a rig with two skinned parts, and
 * the test wearables are loaded by path from content. Results are read back through shown(), which
 * asks the wearables themselves whether they are assigned, so assignment and recognition are
 * exercised together.
 */
#include "game/characters/wearables/CharacterWearableManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "tests/game/characters/wearables/WearableTestSupport.h"

namespace {

constexpr const char* kWearables[] = {"tests/characters/wearable_a", "tests/characters/wearable_b",
                                      "tests/characters/wearable_c"};

class CharacterWearableManagerTest : public ::testing::Test {
  protected:
    CharacterWearableManagerTest() {
        rig = engine::GameObject::create("Rig");
        animator = rig->addComponent<engine::Animator>();
        shirt = weartest::addPart(rig->transform(), "Shirt_01");
        hat = weartest::addPart(rig->transform(), "Hat_01");
        manager = engine::GameObject::create("Wearables")->addComponent<CharacterWearableManager>();
    }
    // This body runs before the members are destroyed, so the loaded wearables are released while
    // the engine and the registered meshes still exist.
    ~CharacterWearableManagerTest() override { engine::Resources::unloadAll(); }

    // Keeps the given order, which is the order stepping follows: pack({1, 2}) puts wearable_b at
    // index 0 and wearable_c at index 1.
    static CharacterWearableManager::Pack pack(std::vector<int> indices) {
        CharacterWearableManager::Pack p;
        for (int i : indices)
            p.wearables.emplace_back(std::string(kWearables[i]));
        return p;
    }
    const StickerCharacterWearable& wearable(int i) const {
        return *engine::AssetRef<StickerCharacterWearable>(std::string(kWearables[i]));
    }
    // The index of the test wearable the rig shows, -1 for none.
    int shown() const {
        // A rig with no visible part counts as wearing any wearable, so the index is meaningful
        // only while at least one part is shown.
        for (int i = 0; i < 3; ++i)
            if (wearable(i).isAssigned(*animator)) return i;
        return -1;
    }

    // Members are destroyed in reverse order: the meshes are unregistered first, then the engine
    // goes, and the log capture outlives both.
    engine::LogCapture log;
    engine::Engine engine;
    weartest::ScopedShirtMeshes meshes;
    engine::GameObject* rig = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer *shirt = nullptr, *hat = nullptr;
    CharacterWearableManager* manager = nullptr;
};

struct StepCase {
    int from;
    bool next;
    int to;
};

TEST_F(CharacterWearableManagerTest, NextAndPreviousStepThroughThePackAndWrapAround) {
    manager->wearables = {pack({0, 1, 2})};
    // With three wearables, next from 2 wraps to 0 and previous from 0 wraps to 2; the other two
    // rows are plain steps.
    const StepCase cases[] = {{0, true, 1}, {2, true, 0}, {0, false, 2}, {1, false, 0}};
    for (const StepCase& c : cases) {
        // Each row dresses the rig anew, so its result does not depend on where the row before it
        // ended.
        wearable(c.from).assignToAnimator(*animator);
        ASSERT_EQ(shown(), c.from);
        if (c.next)
            manager->assignNextWearable(*animator);
        else
            manager->assignPrevWearable(*animator);
        EXPECT_EQ(shown(), c.to) << (c.next ? "next" : "previous") << " from " << c.from;
    }
    // The last row ends on wearable 0, hence the first registered mesh.
    EXPECT_EQ(shirt->sharedMesh(), meshes.meshes[0]);
    EXPECT_EQ(shirt->getBlendShapeWeight(0), 50) << "the wearable's weights came with it";
    EXPECT_EQ(manager, CharacterWearableManager::Instance());
}

TEST_F(CharacterWearableManagerTest, TheCurrentWearableIsTheFirstShownInPackOrder) {
    manager->wearables = {pack({0}), pack({1, 2})};
    wearable(2).assignToAnimator(*animator);
    const CharacterWearableManager::Pack* found = nullptr;
    // The index counts within the pack found, not across packs: wearable 2 is the second entry of
    // the second pack, so the result is 1. The pack comes back as a pointer into the manager's own
    // list.
    EXPECT_EQ(manager->findCurrentWearableIndex(*animator, found), 1);
    EXPECT_EQ(found, &manager->wearables[1]);
}

TEST_F(CharacterWearableManagerTest, ACharacterShowingNoneOfThePacksWearablesStaysAsItIs) {
    manager->wearables = {pack({0, 1, 2})};
    const auto ownMesh = shirt->sharedMesh();
    // Starts as a valid pointer, so the null below proves that a failed search clears it.
    const CharacterWearableManager::Pack* found = &manager->wearables[0];
    EXPECT_EQ(manager->findCurrentWearableIndex(*animator, found), -1);
    EXPECT_EQ(found, nullptr);
    // Treating -1 as a position would make the next step land on wearable 0; the unchanged mesh
    // rules that out.
    manager->assignNextWearable(*animator);
    manager->assignPrevWearable(*animator);
    EXPECT_EQ(shirt->sharedMesh(), ownMesh);
    EXPECT_EQ(weartest::shownParts(rig->transform()), (std::vector<std::string>{"Shirt_01", "Hat_01"}));
}

TEST_F(CharacterWearableManagerTest, TheGeneratorDressesTheAnimatorBelowItsObject) {
    engine::GameObject* holder = engine::GameObject::create("Holder");
    rig->transform().setParent(&holder->transform());
    auto* generator = holder->addComponent<CharacterWearableGenerator>();
    // The generator is given the holder, while the Animator component sits on the rig, its child,
    // so it has to search downwards.
    generator->animator = holder;
    generator->generate();
    EXPECT_EQ(shown(), -1) << "without a wearable nothing changes";
    generator->model = engine::AssetRef<StickerCharacterWearable>(std::string(kWearables[1]));
    generator->generate();
    EXPECT_EQ(shown(), 1);
}

}  // namespace
