/*
 * Checks how a wearable dresses a rig: its entries are matched to skinned parts by the part's name
 * without its numeric suffix, matched parts get the entry's mesh, weights and material, and
 * unmatched parts within reach are hidden. isAssigned() runs the comparison the other way, from
 * the shown parts to the entries, so most tests dress the rig first and then inspect it. The
 * expected part lists follow depth-first order and therefore depend on the order in which the
 * fixture adds its parts.
 */
#include "game/characters/wearables/StickerCharacterWearable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "tests/game/characters/wearables/WearableTestSupport.h"

namespace {

using Entry = StickerCharacterWearable::WearableEntry;
using weartest::addPart;
using weartest::meshWithShapes;
using weartest::shownParts;

struct NameCase {
    const char* objectName;
    const char* wearableName;
};

TEST(StickerCharacterWearableName, IsCutBeforeTheLastUnderscoreOnlyWhenADigitEndsTheName) {
    // "Top_Red_2" ends in a digit, so it is cut at its last underscore only and gives "Top_Red".
    // "Shirt01" has no underscore to cut at, "Coat_A" and "Hat_" do not end in a digit, and "_7"
    // stays whole because a cut would leave no name at all.
    const NameCase cases[] = {
        {"Shirt_01", "Shirt"},
        {"Shirt", "Shirt"},
        {"Shirt01", "Shirt01"},
        {"_7", "_7"},
        {"Top_Red_2", "Top_Red"},
        {"Coat_A", "Coat_A"},
        {"", ""},
        {"Hat_", "Hat_"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(StickerCharacterWearable::getWearableNameFromMesh(c.objectName), c.wearableName)
            << c.objectName;
}

// A rig with a shirt, trousers and a hat at the top, a jacket two levels down and a badge four levels
// down (beyond the parts a wearable dresses).
class StickerCharacterWearableTest : public ::testing::Test {
  protected:
    StickerCharacterWearableTest() {
        rig = engine::GameObject::create("Rig");
        animator = rig->addComponent<engine::Animator>();
        shirt = addPart(rig->transform(), "Shirt_01");
        trousers = addPart(rig->transform(), "Trousers_1");
        hat = addPart(rig->transform(), "Hat_01");
        engine::GameObject* body = engine::GameObject::create("Body", &rig->transform());
        jacket = addPart(body->transform(), "Jacket_2");
        // Builds the chain Body/A/B/C and hangs the badge below it. The badge is the control part:
        // it stays visible whatever the wearable names, which is why it turns up in the expected
        // lists.
        engine::Transform* deep = &body->transform();
        for (const char* level : {"A", "B", "C"})
            deep = &engine::GameObject::create(level, deep)->transform();
        badge = addPart(*deep, "Badge_1");
    }
    // Weights are positional: the first goes to the mesh's shape 0, the second to shape 1, and so
    // on. A null mesh or material is allowed and has a meaning of its own in the tests below.
    static Entry entry(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                       std::vector<float> weights = {},
                       std::shared_ptr<engine::Material> material = nullptr) {
        Entry e;
        e.name = name;
        e.mesh = std::move(mesh);
        for (float w : weights)
            e.blendShapes.push_back({"", w});
        e.material = std::move(material);
        return e;
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* rig = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer *shirt, *trousers, *hat, *jacket, *badge;
    StickerCharacterWearable wearable;
    // Held by the fixture so that tests can compare a part's mesh with the very object the entry
    // named, not with an equal one.
    std::shared_ptr<engine::Mesh> shirtMesh = meshWithShapes("shirt", {"Smile", "Frown"});
    std::shared_ptr<engine::Mesh> jacketMesh = meshWithShapes("jacket");
};

TEST_F(StickerCharacterWearableTest, ShowsTheNamedPartsWithTheirMeshWeightsAndMaterialAndHidesTheRest) {
    auto wool = engine::Material::create("Standard", "Wool");
    wearable.entries = {entry("Shirt", shirtMesh, {40, 60}, wool), entry("Jacket", jacketMesh)};
    // Remembered before dressing, to show that hiding a part leaves its material alone.
    const auto trousersMaterial = trousers->sharedMaterial();
    wearable.assignToAnimator(*animator);

    EXPECT_EQ(shownParts(rig->transform()), (std::vector<std::string>{"Shirt_01", "Jacket_2", "Badge_1"}))
        << "unnamed parts are hidden; the badge lies beyond the parts a wearable dresses";
    EXPECT_EQ(shirt->sharedMesh(), shirtMesh);
    EXPECT_EQ(shirt->getBlendShapeWeight(0), 40);
    EXPECT_EQ(shirt->getBlendShapeWeight(1), 60);
    EXPECT_EQ(shirt->sharedMaterial()->name(), "Wool (Instance)") << "its own instance of the material";
    EXPECT_EQ(jacket->sharedMesh(), jacketMesh);
    EXPECT_EQ(jacket->sharedMaterial(), engine::primitives::defaultMaterial())
        << "no material: it keeps its own";
    EXPECT_EQ(trousers->sharedMaterial(), trousersMaterial);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(StickerCharacterWearableTest, TwoEntriesOfOneNameShowTwoPartsTheSecondOnACopyMadeOnce) {
    auto second = meshWithShapes("second shirt");
    wearable.entries = {entry("Shirt", shirtMesh), entry("Shirt", second)};
    wearable.assignToAnimator(*animator);
    // The copy is added as the rig's last child, behind Body, so depth-first order lists it after
    // the badge. It keeps the object name "Shirt_01", which is how it still matches the entries
    // named "Shirt".
    const std::vector<std::string> twoShirts{"Shirt_01", "Badge_1", "Shirt_01"};  // the copy comes last
    ASSERT_EQ(shownParts(rig->transform()), twoShirts);
    engine::Transform* copy = rig->transform().getChild(rig->transform().childCount() - 1);
    ASSERT_NE(copy, &shirt->transform());
    EXPECT_EQ(shirt->sharedMesh(), shirtMesh);
    EXPECT_EQ(copy->gameObject().getComponent<engine::SkinnedMeshRenderer>()->sharedMesh(), second);
    EXPECT_TRUE(wearable.isAssigned(*animator)) << "the copy is recognised as the same part";

    // Counted after the first dressing, when the copy already exists. Were a copy made each time,
    // two more dressings would raise the count by two.
    const int children = rig->transform().childCount();
    wearable.assignToAnimator(*animator);
    wearable.assignToAnimator(*animator);
    EXPECT_EQ(rig->transform().childCount(), children) << "dressing again uses the copy made before";
    EXPECT_EQ(shownParts(rig->transform()), twoShirts);
}

TEST_F(StickerCharacterWearableTest, AMissingPartIsLoggedAndTheOtherEntriesStillApply) {
    // Three cases in one: Cape has a mesh but no part on the rig, Scarf has no mesh and is passed
    // over silently, and Jacket is valid. Jacket comes last, so it is dressed only if the entries
    // before it do not end the loop.
    wearable.entries = {entry("Cape", shirtMesh), entry("Scarf", nullptr), entry("Jacket", jacketMesh)};
    wearable.assignToAnimator(*animator);
    EXPECT_EQ(log.count("Renderer not found for wearable! Cape"), 1u);
    EXPECT_FALSE(log.contains("Scarf")) << "an entry without a mesh needs no part";
    EXPECT_EQ(shownParts(rig->transform()), (std::vector<std::string>{"Jacket_2", "Badge_1"}));
}

TEST_F(StickerCharacterWearableTest, AnEntryWithFewerWeightsThanShapesSetsOnlyThoseItHas) {
    auto threeShapes = meshWithShapes("three", {"A", "B", "C"});
    shirt->setSharedMesh(threeShapes);
    // Shapes 1 and 2 start at 7 so that a reset to 0 would be noticed; the entry's single weight
    // may touch shape 0 only.
    shirt->setBlendShapeWeight(1, 7);
    shirt->setBlendShapeWeight(2, 7);
    // The jacket covers the opposite case: three weights for a mesh without shapes, where setting
    // any of them would be out of range.
    wearable.entries = {entry("Shirt", threeShapes, {40}), entry("Jacket", jacketMesh, {1, 2, 3})};
    wearable.assignToAnimator(*animator);
    EXPECT_EQ(shirt->getBlendShapeWeight(0), 40);
    EXPECT_EQ(shirt->getBlendShapeWeight(1), 7);
    EXPECT_EQ(shirt->getBlendShapeWeight(2), 7);
    EXPECT_FALSE(log.contains("out of range")) << "no weight beyond the mesh's shapes is set";
}

TEST_F(StickerCharacterWearableTest, IsAssignedLooksAtTheShownPartsOnly) {
    wearable.entries = {entry("Shirt", shirtMesh), entry("Jacket", jacketMesh)};
    wearable.assignToAnimator(*animator);
    EXPECT_TRUE(wearable.isAssigned(*animator)) << "the hidden hat and trousers do not count";

    StickerCharacterWearable otherShirt;
    // Differs from the assigned wearable in the shirt's mesh alone; the names match, so the mesh
    // has to be compared too.
    otherShirt.entries = {entry("Shirt", meshWithShapes("other")), entry("Jacket", jacketMesh)};
    EXPECT_FALSE(otherShirt.isAssigned(*animator)) << "a shown part with another mesh";
    StickerCharacterWearable withoutJacket;
    withoutJacket.entries = {entry("Shirt", shirtMesh)};
    EXPECT_FALSE(withoutJacket.isAssigned(*animator)) << "a shown part it does not name";

    // With no shown part there is nothing to contradict the wearable, so the answer is true. A
    // caller that needs to know whether something is really worn cannot rely on this result alone.
    engine::GameObject* bare = engine::GameObject::create("Bare");
    EXPECT_TRUE(wearable.isAssigned(*bare->addComponent<engine::Animator>())) << "no shown part at all";
}

TEST_F(StickerCharacterWearableTest, BlendShapeNamesComeFromThePartsMeshInOrder) {
    shirt->setSharedMesh(shirtMesh);
    EXPECT_EQ(StickerCharacterWearable::getBlendShapeNames(shirt->gameObject()),
              (std::vector<std::string>{"Smile", "Frown"}));
    // The rig has parts below it, yet the result is empty: only the given object's own renderer is
    // read, not its children.
    EXPECT_TRUE(StickerCharacterWearable::getBlendShapeNames(*rig).empty())
        << "no renderer on the rig itself";
    // This wearable has no entries, and a name that is not found gives null, so callers have to
    // check the result.
    EXPECT_EQ(wearable.getEntry("Shirt"), nullptr);
}

}  // namespace
