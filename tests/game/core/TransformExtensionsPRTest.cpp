/*
 * Checks helpers that work on transforms: finding a level above an object and moving the object
 * under it, searching a hierarchy for components, creating child objects, setting one coordinate
 * and merging bounds. Most tests build a small tree in a live engine, call a helper and compare
 * the resulting pointers or world positions. The bounds test needs no scene and so does without
 * the fixture.
 */
#include "game/core/TransformExtensionsPR.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// An empty component that gives the templated searches a type to look for.
class Piece : public engine::Behaviour {
    PP_TYPE_INLINE(Piece, engine::Behaviour)
};

class TransformExtensionsPRTest : public ::testing::Test {
  protected:
    // Declared before the engine, so it is constructed first and destroyed last and spans the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(TransformExtensionsPRTest, FindLevelParentIncludesTheObjectItself) {
    GameObject* levelObject = GameObject::create("Level");
    Level* level = levelObject->addComponent<Level>();
    GameObject* piece = GameObject::create("piece", &levelObject->transform());
    EXPECT_EQ(TransformExtensionsPR::findLevelParent(&piece->transform()), level);
    // The search begins at the given transform itself, so the level's own transform yields the
    // level. An object with no level above it yields nullptr.
    EXPECT_EQ(TransformExtensionsPR::findLevelParent(&levelObject->transform()), level);
    EXPECT_EQ(TransformExtensionsPR::findLevelParent(&GameObject::create("outside")->transform()), nullptr);
}

TEST_F(TransformExtensionsPRTest, SetLevelParentKeepsTheWorldPose) {
    GameObject* levelObject = GameObject::create("Level");
    levelObject->addComponent<Level>();
    levelObject->transform().setPosition({10, 0, 0});
    GameObject* holder = GameObject::create("holder", &levelObject->transform());
    // The piece starts two steps below the level, so the call has to pass over holder to reach the
    // right parent.
    GameObject* piece = GameObject::create("piece", &holder->transform());
    piece->transform().setPosition({1, 2, 3});

    TransformExtensionsPR::setLevelParent(&piece->transform());

    EXPECT_EQ(piece->transform().parent(), &levelObject->transform());
    // The level stands at x = 10, so the world x of 1 survives only if the local x becomes -9.
    EXPECT_EQ(piece->transform().position(), Vector3(1, 2, 3));
}

TEST_F(TransformExtensionsPRTest, SetLevelParentFallsBackToTheCurrentLevel) {
    GameManager* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    GameObject* levelObject = GameObject::create("Level");
    // stray has no level above it, which leaves this field as the source of the new parent.
    manager->level = levelObject->addComponent<Level>();
    GameObject* stray = GameObject::create("stray");

    TransformExtensionsPR::setLevelParent(&stray->transform());

    EXPECT_EQ(stray->transform().parent(), &levelObject->transform());
    EXPECT_EQ(TransformExtensionsPR::getGameManager(nullptr), manager);
}

TEST_F(TransformExtensionsPRTest, SetLevelParentWithoutAnyLevelLogsAndStays) {
    // There is no level above stray and no manager in the scene to name one, so the parent stays
    // null and an error is logged.
    GameObject* stray = GameObject::create("stray");
    TransformExtensionsPR::setLevelParent(&stray->transform());
    EXPECT_EQ(stray->transform().parent(), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "no level"));
}

TEST_F(TransformExtensionsPRTest, IsParentOptionallyIncludesSelf) {
    GameObject* root = GameObject::create("root");
    GameObject* child = GameObject::create("child", &root->transform());
    EXPECT_FALSE(TransformExtensionsPR::isParent(&child->transform(), &child->transform()));
    EXPECT_TRUE(TransformExtensionsPR::isParent(&child->transform(), &child->transform(), true));
    EXPECT_TRUE(TransformExtensionsPR::isParent(&child->transform(), &root->transform()));
}

TEST_F(TransformExtensionsPRTest, DefaultsOfTheSearchForms) {
    GameObject* root = GameObject::create("root");
    GameObject* a = GameObject::create("a", &root->transform());
    GameObject* b = GameObject::create("b", &root->transform());
    Piece* onA = a->addComponent<Piece>();
    Piece* onB = b->addComponent<Piece>();
    // Disabling this one sets the search forms apart. find() by name still returns it, findAll()
    // leaves it out unless its last argument is true, and findAllSelfActive() keeps it, as only
    // the component is disabled and not its object.
    onB->setEnabled(false);
    EXPECT_EQ(TransformExtensionsPR::find<Piece>(&root->transform()), onA);
    EXPECT_EQ(TransformExtensionsPR::find<Piece>(&root->transform(), "b"), onB);
    EXPECT_EQ(TransformExtensionsPR::findAll<Piece>(&root->transform()), std::vector<Piece*>{onA});
    EXPECT_EQ(TransformExtensionsPR::findAll<Piece>(&root->transform(), 5, true),
              (std::vector<Piece*>{onA, onB}));
    EXPECT_EQ(TransformExtensionsPR::findAllSelfActive<Piece>(&root->transform()),
              (std::vector<Piece*>{onA, onB}));
    // findParent() looks at the given transform first, so it finds the Piece on a itself.
    EXPECT_EQ(TransformExtensionsPR::findParent<Piece>(&a->transform()), onA);
    EXPECT_EQ(TransformExtensionsPR::getChildren(&root->transform()),
              (std::vector<engine::Transform*>{&a->transform(), &b->transform()}));
}

TEST_F(TransformExtensionsPRTest, AddComponentAsGameObjectStaysAtTheWorldOrigin) {
    GameObject* parent = GameObject::create("parent");
    // The parent is moved and turned so that a child which merely took over its pose would fail
    // the checks for the origin and the identity rotation.
    parent->transform().setPosition({4, 5, 6});
    parent->transform().setEulerAngles({0, 90, 0});

    Piece* active = TransformExtensionsPR::addComponentAsGameObject<Piece>(&parent->transform());
    // With true the new object is inactive from the start, so its component does not awake until
    // the object is activated.
    Piece* disabled = TransformExtensionsPR::addComponentAsGameObject<Piece>(&parent->transform(), true);

    EXPECT_EQ(active->gameObject().name(), "GameObject");
    EXPECT_EQ(active->transform().parent(), &parent->transform());
    EXPECT_EQ(active->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(active->transform().rotation(), engine::Quaternion::identity());
    EXPECT_TRUE(active->gameObject().activeSelf());
    EXPECT_FALSE(disabled->gameObject().activeSelf());
    EXPECT_FALSE(disabled->hasAwoken()) << "it wakes with its first activation";
}

TEST_F(TransformExtensionsPRTest, SetPositionYKeepsXAndZ) {
    GameObject* parent = GameObject::create("parent");
    // The child starts at world y = 3 + 1 = 4. The helper sets the world coordinate, so y = 10
    // means a local y of 7.
    parent->transform().setPosition({0, 3, 0});
    GameObject* child = GameObject::create("child", &parent->transform());
    child->transform().setLocalPosition({1, 1, 2});
    TransformExtensionsPR::setPositionY(&child->transform(), 10);
    EXPECT_EQ(child->transform().position(), Vector3(1, 10, 2));
}

TEST(TransformExtensionsPRBoundsTest, GrowBoundsHoldsBothBoxes) {
    struct Case {
        engine::Bounds a, b;
        Vector3 min, max;
    };
    // Each box is given as centre and half size. In the first case a spans -1 to 1 in x and b
    // spans 4 to 6, so the result runs from -1 to 6; in y and z both span -1 to 1.
    const Case cases[] = {
        {{{0, 0, 0}, {1, 1, 1}}, {{5, 0, 0}, {1, 1, 1}}, {-1, -1, -1}, {6, 1, 1}},
        {{{0, 0, 0}, {3, 3, 3}}, {{1, 1, 1}, {1, 1, 1}}, {-3, -3, -3}, {3, 3, 3}},  // b inside a
        {{{2, 2, 2}, {0, 0, 0}}, {{0, 0, 0}, {1, 1, 1}}, {-1, -1, -1}, {2, 2, 2}},  // a point grows too
    };
    // Both argument orders must give the same box.
    for (const Case& c : cases) {
        for (const engine::Bounds& grown :
             {TransformExtensionsPR::growBounds(c.a, c.b), TransformExtensionsPR::growBounds(c.b, c.a)}) {
            EXPECT_EQ(grown.min(), c.min);
            EXPECT_EQ(grown.max(), c.max);
        }
    }
}

}  // namespace
