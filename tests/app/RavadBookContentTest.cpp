// The shipped book level (levels/ravad_book): the template loads cleanly, its face blinks its own eyes and
// both pupils follow the dragged book, and the face stays out of the drag: no collider under it, and it
// stands clear of the book's start and of the goal.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/ravad/Book.h"
#include "game/ravad/CharacterEye.h"
#include "game/ravad/CharacterFace.h"
#include "tests/support/service_stand_ins.h"

namespace {

class RavadBookContentTest : public ::testing::Test {
  protected:
    RavadBookContentTest() { testsupport::resetServiceStandIns(); }

    engine::LogCapture log;
    engine::Engine engine;
};

float planarDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3(a.x - b.x, a.y - b.y, 0).magnitude();
}

TEST_F(RavadBookContentTest, TheFaceBlinksItsEyesAndThePupilsFollowTheBook) {
    auto* root = engine::Resources::load<engine::GameObject>("levels/ravad_book", engine::LoadMode::Required);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "the template loads without errors";

    Book* book = root->getComponentInChildren<Book>(true);
    ASSERT_NE(book, nullptr);
    const std::vector<CharacterFace*> faces = root->getComponentsInChildren<CharacterFace>(true);
    ASSERT_EQ(faces.size(), 1u);
    CharacterFace* face = faces.front();
    ASSERT_NE(face->eyes.get(), nullptr) << "the blink has its eyes to close";

    const std::vector<CharacterEye*> eyes = face->gameObject().getComponentsInChildren<CharacterEye>(true);
    ASSERT_EQ(eyes.size(), 2u);
    for (CharacterEye* eye : eyes) {
        EXPECT_EQ(eye->lookAtTarget.get(), &book->transform()) << "the pupil follows the dragged book";
        EXPECT_TRUE(eye->transform().isChildOf(*face->eyes.get())) << "the blink closes this eye too";
        EXPECT_GT(eye->maxDistance, 0.f);
        // The pupil moves across its up direction: that must point at the camera (along -z).
        EXPECT_LT(eye->transform().up().z, -0.99f);
    }

    EXPECT_TRUE(face->gameObject().getComponentsInChildren<engine::Collider>(true).empty())
        << "the face never stops the dragged book";
    const engine::Vector3 at = face->transform().position();
    EXPECT_GT(planarDistance(at, book->transform().position()), 2.f);
    engine::GameObject* goal = nullptr;
    for (engine::Transform* child : root->transform().children())
        if (child->gameObject().name() == "Goal") goal = &child->gameObject();
    ASSERT_NE(goal, nullptr);
    EXPECT_GT(planarDistance(at, goal->transform().position()), 3.f);
    EXPECT_GT(at.z, book->transform().position().z) << "the face is drawn behind the book";
}

}  // namespace
