// The shipped character-posing levels (levels/ik_levels): each template loads cleanly and holds what its
// puzzle needs: a target pose cache below the IK progress provider that the level's progress container
// names, markers for every effector with the steered ones on their goals, a guide cut scene reading that
// provider, and the level's own guide point set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/LevelDefinition.h"
#include "game/guidepoints/GuideCutScene.h"
#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/TouchLine.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKProgressProvider.h"
#include "game/util/TransformUtils.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::FullBodyBipedEffector;

// One row per shipped level: the resource path to load and the effector that the level's guide
// point must steer. Both the list test and the parameterised test read these rows.
struct IKLevelCase {
    const char* path;
    FullBodyBipedEffector steered;
};

// Row order matters, because the list test compares entry i of the shipped list with row i here. A
// level added to the list needs a row at the same position, with a path that keeps the
// "levels/ik_" prefix the suite's name generator cuts off.
const IKLevelCase kLevels[] = {{"levels/ik_wave", FullBodyBipedEffector::LeftHand},
                               {"levels/ik_step", FullBodyBipedEffector::LeftFoot},
                               {"levels/ik_lean", FullBodyBipedEffector::Body}};

// Depth-first search that tests the starting transform itself before its children. Names must
// match exactly, the first match wins when a name occurs twice, and nullptr means no match in the
// whole subtree.
engine::Transform* findNamed(engine::Transform& under, const std::string& name) {
    if (under.gameObject().name() == name) return &under;
    for (engine::Transform* child : under.children())
        if (engine::Transform* found = findNamed(*child, name)) return found;
    return nullptr;
}

class IKLevelsContentTest : public ::testing::TestWithParam<IKLevelCase> {
  protected:
    IKLevelsContentTest() { testsupport::resetServiceStandIns(); }

    // Declared ahead of engine so that it is constructed first and destroyed last, spanning the
    // engine's whole lifetime.
    engine::LogCapture log;
    engine::Engine engine;
};

// TEST_F on a parameterised fixture runs once rather than per level, and has no parameter, so
// GetParam() must not be called here.
TEST_F(IKLevelsContentTest, TheListPlaysTheThreeLevelsInOrder) {
    auto* list = engine::Resources::load<engine::GameObject>("levels/ik_levels", engine::LoadMode::Required);
    ASSERT_NE(list, nullptr);
    const std::vector<LevelDefinition*> levels = list->getComponentsInChildren<LevelDefinition>(true);
    // Stops on a mismatch, since the loop below indexes kLevels with positions from levels.
    ASSERT_EQ(levels.size(), std::size(kLevels));
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i]->levelPrefabPath, kLevels[i].path);
}

TEST_P(IKLevelsContentTest, TheLevelHoldsABakedPoseAProviderAndItsGuidePoint) {
    const IKLevelCase& level = GetParam();
    auto* root = engine::Resources::load<engine::GameObject>(level.path, engine::LoadMode::Required);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "the template loads without errors";

    const std::vector<IKGuidePoint*> points = root->getComponentsInChildren<IKGuidePoint>(true);
    ASSERT_EQ(points.size(), 1u);
    IKGuidePoint* point = points.front();
    EXPECT_EQ(point->effectorType, level.steered);
    ASSERT_NE(point->ik.get(), nullptr);

    auto* container = TransformUtils::findParent<ProgressProviderContainer>(&point->transform(), true);
    ASSERT_NE(container, nullptr) << "the guide point finds its progress container above it";
    // The cast gives nullptr both for an empty reference and for a provider of another type, so
    // the one assertion below covers both.
    auto* provider = dynamic_cast<IKProgressProvider*>(container->progressProvider.get());
    ASSERT_NE(provider, nullptr);
    auto* cache = provider->gameObject().getComponentInChildren<IKBoneOrientationCache>(true);
    ASSERT_NE(cache, nullptr) << "the provider measures against the cache below it";
    // Compares identity: the cache and the guide point must refer to the same ik object, not
    // merely to similar ones.
    EXPECT_EQ(cache->ik.get(), point->ik.get());
    // Walks the enum as integers from 0 through RightFoot, so a value added after RightFoot would
    // go unchecked.
    for (int type = 0; type <= int(FullBodyBipedEffector::RightFoot); ++type) {
        const auto kind = FullBodyBipedEffector(type);
        IKBoneOrientation* marker = cache->getCachedOrientation(kind);
        ASSERT_NE(marker, nullptr) << IKBoneOrientationCache::effectorName(kind);
        EXPECT_EQ(marker->gameObject().name(), IKBoneOrientationCache::effectorName(kind));
    }
    // Head is looked up by name because it is checked apart from the effector markers in the loop.
    EXPECT_NE(findNamed(cache->transform(), "Head"), nullptr);
    const std::string goalName = std::string(IKBoneOrientationCache::effectorName(level.steered)) + " Goal";
    // Searches from the level root, so the goal may sit anywhere in the template and not just
    // below the cache.
    engine::Transform* goal = findNamed(root->transform(), goalName);
    ASSERT_NE(goal, nullptr);
    const engine::Vector3 target = cache->getCachedOrientation(level.steered)->transform().position();
    // Leaves room for floating-point rounding: a gap of 0.0005 passes, while 0.002 fails.
    EXPECT_LT(engine::Vector3::distance(target, goal->position()), 1e-3f)
        << "the pose was baked onto the goal";

    auto* cutScene = root->getComponentInChildren<GuideCutScene>(true);
    ASSERT_NE(cutScene, nullptr);
    EXPECT_EQ(cutScene->progressProvider.get(), provider);
}

// Builds each test's suffix by dropping the ten characters of "levels/ik_", so "levels/ik_wave"
// becomes "wave". A path shorter than that would make substr throw, and two equal suffixes would
// clash.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, IKLevelsContentTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.path).substr(10); });

TEST_F(IKLevelsContentTest, TheStepRunsOnALineThatEndsAtItsTarget) {
    auto* root = engine::Resources::load<engine::GameObject>("levels/ik_step", engine::LoadMode::Required);
    ASSERT_NE(root, nullptr);
    IKGuidePoint* point = root->getComponentInChildren<IKGuidePoint>(true);
    ASSERT_NE(point, nullptr);
    // The line has to be an ancestor of the guide point, as the lookup climbs from the point's
    // transform.
    EXPECT_NE(TransformUtils::findParent<TouchLine>(&point->transform(), true), nullptr);
    EXPECT_TRUE(point->avoidGoingBeyondLineEnd);
}

TEST_F(IKLevelsContentTest, TheLeanHasABoundaryAndAWallOnTheObstacleLayer) {
    auto* root = engine::Resources::load<engine::GameObject>("levels/ik_lean", engine::LoadMode::Required);
    ASSERT_NE(root, nullptr);
    IKGuidePoint* point = root->getComponentInChildren<IKGuidePoint>(true);
    ASSERT_NE(point, nullptr);
    EXPECT_GT(point->boundaryRadius, 0);
    const int obstacle = engine::Layers::nameToLayer("Obstacle");
    // Stops here so that an unregistered layer is reported as such, rather than as a wrong wall
    // count.
    ASSERT_GE(obstacle, 0) << "the game names the layer at boot";
    int walls = 0;
    // Box colliders on other layers are allowed and ignored: three boxes with one on the obstacle
    // layer still count as one wall.
    for (engine::BoxCollider* collider : root->getComponentsInChildren<engine::BoxCollider>(true))
        if (collider->gameObject().layer() == obstacle) ++walls;
    EXPECT_EQ(walls, 1);
}

}  // namespace
