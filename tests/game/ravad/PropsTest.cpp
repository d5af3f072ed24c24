/*
 * Exercises three small visual components: a book that colours its renderers, an eye that shifts
 * towards a target, and a face that blinks by flattening its eyes. The book is configured while
 * inactive and then woken. The eye must run a frame before it gets a target, so that its resting
 * place is known. The blink test advances time in fixed small frames and samples the scale at
 * chosen moments.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ravad/Book.h"
#include "game/ravad/CharacterEye.h"
#include "game/ravad/CharacterFace.h"

namespace {

class PropsTest : public ::testing::Test {
  protected:
    // Renderers are handed the same material on purpose, so a test can tell colouring one
    // renderer's own copy from changing the material they share.
    engine::MeshRenderer* renderer(const char* name, engine::Transform* parent,
                                   const std::shared_ptr<engine::Material>& material) {
        auto* r = engine::GameObject::create(name, parent)->addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(material);
        return r;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(PropsTest, BookColoursItsOwnMaterialsAndHidesATitleLineOfTheCoverColour) {
    const engine::Color red{1, 0, 0, 1}, gold{1, 0.8f, 0, 1}, authored{0.2f, 0.2f, 0.2f, 1};
    struct Case {
        const char* what;
        engine::Color cover, title;
        engine::Color coverSeen, titleSeen;
        bool titleShown;
    };
    // In the second case the title line is hidden and its material also keeps the authored colour.
    // In the third, alphas of 0.5 and 0 cause both colours to be ignored, and the title line stays
    // visible.
    const Case cases[] = {
        {"both set", red, gold, red, gold, true},
        {"title like the cover", red, red, red, authored, false},
        {"colours not opaque keep the authored look",
         {1, 0, 0, 0.5f},
         {1, 0.8f, 0, 0},
         authored,
         authored,
         true},
    };
    for (const Case& c : cases) {
        auto shared = std::make_shared<engine::Material>();
        shared->setColor(authored);
        // Kept inactive until the colours and renderers are assigned, because the book must not
        // wake with empty fields.
        engine::GameObject* bookObject = engine::GameObject::createInactive("Book");
        auto* book = bookObject->addComponent<Book>();
        book->coverColor = c.cover;
        book->titleLineColor = c.title;
        book->cover = {renderer("Front", &bookObject->transform(), shared),
                       renderer("Back", &bookObject->transform(), shared)};
        book->titleLine = renderer("Title", &bookObject->transform(), shared);
        bookObject->setActive(true);
        engine.runFrames(1);
        for (auto& cover : book->cover)
            EXPECT_EQ(cover->material()->color(), c.coverSeen) << c.what;
        EXPECT_EQ(book->titleLine->gameObject().activeSelf(), c.titleShown) << c.what;
        EXPECT_EQ(book->titleLine->material()->color(), c.titleSeen) << c.what;
        EXPECT_EQ(shared->color(), authored) << c.what << ": the shared material is left alone";
    }
}

TEST_F(PropsTest, EyeOnAFarTargetSitsOnTheRimRaisedAlongItsUp) {
    engine::Transform* head = &engine::GameObject::create("Head")->transform();
    head->setPosition({1, 2, 3});
    auto* eye = engine::GameObject::create("Pupil", head)->addComponent<CharacterEye>();
    // Turned so that its up is world z.
    eye->transform().setLocalRotation(engine::Quaternion::euler(90, 0, 0));
    // Lets the eye start at its resting place before a target exists; the offsets below are
    // measured from there.
    engine.runFrames(1);
    const engine::Vector3 rest{1, 2, 3};
    eye->lookAtTarget = &engine::GameObject::create("Target")->transform();
    // The 40 along z lies along the eye's up and is projected away, leaving 100 along x. That is
    // far beyond the radius of 0.05, so the eye stops on the rim, raised by 0.005.
    eye->lookAtTarget->setPosition(rest + engine::Vector3{100, 0, 40});
    engine.runFrames(3);
    const engine::Vector3 offset = eye->transform().position() - rest;
    EXPECT_NEAR(offset.x, 0.05f, 1e-4f) << "on the rim, towards the target";
    EXPECT_NEAR(offset.y, 0, 1e-4f);
    EXPECT_NEAR(offset.z, 0.005f, 1e-4f) << "a tenth of the radius up";

    eye->lookAtTarget = nullptr;
    // With the target gone the eye keeps its last offset from the head rather than returning to
    // the centre, so moving the head carries it along.
    head->setPosition({0, 0, 0});
    engine.runFrames(2);
    EXPECT_NEAR((eye->transform().position() - (engine::Vector3{0, 0, 0} + offset)).magnitude(), 0, 1e-4f)
        << "rests without a target";
}

TEST_F(PropsTest, EyeOnANearTargetMovesAQuarterOfTheWay) {
    auto* eye = engine::GameObject::create("Pupil")->addComponent<CharacterEye>();
    engine.runFrames(1);
    eye->lookAtTarget = &engine::GameObject::create("Target")->transform();
    eye->lookAtTarget->setPosition({0.08f, 5, 0});
    // Called directly instead of running frames, so that exactly one update happens between the
    // checks. The target is 0.08 away once its height is dropped, and a quarter of that is 0.02,
    // well inside the rim, so the eye is not raised.
    eye->follow();
    // Up is world y: the height is projected away.
    EXPECT_NEAR(eye->transform().position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(eye->transform().position().y, 0, 1e-5f);
    // The distance is now taken from the eye's current place, (0.08 - 0.02) / 4 = 0.015, but the
    // result is laid off from the resting place. The eye therefore moves back a little instead of
    // advancing.
    eye->follow();
    EXPECT_NEAR(eye->transform().position().x, 0.015f, 1e-5f) << "from where it stands now";
}

TEST_F(PropsTest, FaceBlinksEvery3Point2Seconds) {
    engine::Transform* eyes = &engine::GameObject::create("Eyes")->transform();
    engine::GameObject::create("Face")->addComponent<CharacterFace>()->eyes = eyes;
    constexpr float kDt = 0.01f;
    // Takes absolute times and runs just the frames between the last sample and the requested one,
    // so calls must go forward in time. `elapsed` is updated for the next call.
    auto depthAt = [&](float seconds, float& elapsed) {
        // Rounding matters because a float difference such as 3.1 - 2.9 divided by 0.01 can fall
        // just under 20, and truncation would lose a frame.
        const int frames = int(std::lround((seconds - elapsed) / kDt));
        engine.runFrames(frames, kDt);
        elapsed = seconds;
        return eyes->localScale().z;
    };
    float elapsed = 0;
    EXPECT_FLOAT_EQ(depthAt(2.9f, elapsed), 1) << "open for 3 s";
    EXPECT_NEAR(depthAt(3.1f, elapsed), 0.1f, 0.05f) << "shut after 0.1 s more";
    EXPECT_NEAR(depthAt(3.25f, elapsed), 1, 0.01f) << "open again";
    // A cycle lasts 3.2 s, so 6.1 s is 2.9 s into the second one, still open, and 6.3 s is 3.1 s
    // into it, shut.
    EXPECT_NEAR(depthAt(6.1f, elapsed), 1, 0.01f);
    EXPECT_NEAR(depthAt(6.3f, elapsed), 0.1f, 0.05f) << "the next cycle";
    // Only the depth is squeezed; the width must remain untouched by the blinks.
    EXPECT_NEAR(eyes->localScale().x, 1, 1e-6f);
}

}  // namespace
