/*
 * Puts a shine component on a button in a running engine and checks where its band lies, how
 * opaque it is and how it moves over time. The fixture builds the canvas and runs one frame, after
 * which the band can be read. Tests then either place the band through applyShine and compare
 * world corners, or let frames move it and read shineLocation. The last test makes its own engine,
 * since it needs an object that has no image.
 */
#include "game/roadsort/levels/ui/ImageShine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace {

// A fixed step lets the tests turn seconds into frame counts: 60 frames are one second.
constexpr float kFrame = 1.f / 60.f;

class ImageShineTest : public ::testing::Test {
  protected:
    // A 200 x 80 image with a label, at the middle of a canvas, with a shine that has run its first frame.
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::create("Canvas");
        root->addComponent<engine::RectTransform>();
        root->addComponent<engine::Canvas>();
        // The button stays inactive until its size, image, label and shine are in place, so the
        // shine starts on a finished object.
        engine::GameObject* button = engine::GameObject::createInactive("Button", &root->transform());
        auto* rect = button->addComponent<engine::RectTransform>();
        rect->setSizeDelta({200, 80});
        image = button->addComponent<engine::Image>();
        label = engine::GameObject::create("Label", &button->transform());
        label->addComponent<engine::RectTransform>();
        shine = button->addComponent<RoadSort::ImageShine>();
        button->setActive(true);
        engine.runFrames(1, kFrame);
    }
    // The band's world corners' least and greatest x.
    std::pair<float, float> bandSpan() const {
        // The least and greatest x are taken over all four corners, so the span also holds for a
        // tilted band, where no fixed corner is the leftmost.
        const auto corners = shine->band->worldCorners();
        float lo = corners[0].x, hi = corners[0].x;
        for (const auto& c : corners)
            lo = std::min(lo, c.x), hi = std::max(hi, c.x);
        return {lo, hi};
    }
    // Two opposite corners are enough here because the image stands upright.
    std::pair<float, float> imageSpan() const {
        const auto corners = engine::RectTransform::of(image->gameObject()).worldCorners();
        return {corners[0].x, corners[2].x};
    }

    engine::Engine engine;
    engine::Image* image = nullptr;
    engine::GameObject* label = nullptr;
    RoadSort::ImageShine* shine = nullptr;
};

TEST_F(ImageShineTest, TheBandIsClippedToTheImageAndSweepsFromBeyondOneEdgeToBeyondTheOther) {
    ASSERT_NE(shine->band.get(), nullptr);
    // The band's clip is a child exactly as large as the image.
    const auto* clip = shine->band->gameObject().getComponentInParent<engine::RectMask2D>();
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->transform().isChildOf(image->transform()));
    const auto clipCorners = engine::RectTransform::of(clip->gameObject()).worldCorners();
    const auto imageCorners = engine::RectTransform::of(image->gameObject()).worldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(clipCorners[i].x, imageCorners[i].x, 1e-3f) << i;
        EXPECT_NEAR(clipCorners[i].y, imageCorners[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(clip->transform().siblingIndex(), 0) << "drawn before the image's label, so under it";
    EXPECT_EQ(label->transform().siblingIndex(), 1);
    EXPECT_FALSE(shine->band->gameObject().getComponent<engine::Image>()->raycastTarget)
        << "the shine takes no touches from the image";

    enum class Where { LeftOfTheImage, AtTheMiddle, RightOfTheImage };
    struct Case {
        float value;
        Where where;
        float location;
    };
    // Values outside 0 to 1 end at the nearer limit: -1 gives 0 and 7 gives 1. NaN has its own row
    // because each ordered comparison with it is false, so a plain clamp can let it through.
    const Case cases[] = {
        {0, Where::LeftOfTheImage, 0},
        {-1, Where::LeftOfTheImage, 0},
        {std::numeric_limits<float>::quiet_NaN(), Where::LeftOfTheImage, 0},
        {0.5f, Where::AtTheMiddle, 0.5f},
        {1, Where::RightOfTheImage, 1},
        {7, Where::RightOfTheImage, 1},
    };
    const auto [left, right] = imageSpan();
    for (const Case& c : cases) {
        shine->applyShine(c.value);
        EXPECT_FLOAT_EQ(shine->shineLocation(), c.location) << c.value;
        const auto [lo, hi] = bandSpan();
        switch (c.where) {
            case Where::LeftOfTheImage:
                // The two checks hold the band's right edge to a narrow strip: with the image's
                // left edge at 100, it must lie above 99 and at most at 100.001.
                EXPECT_LE(hi, left + 1e-3f) << c.value;
                EXPECT_GT(hi, left - 1) << c.value << ": just beyond the edge";
                break;
            case Where::AtTheMiddle:
                EXPECT_NEAR((lo + hi) / 2, (left + right) / 2, 1e-3f) << c.value;
                // A band of no width would pass the check on its middle, but not this one.
                EXPECT_LT(lo, left + (right - left) / 2);
                break;
            case Where::RightOfTheImage:
                EXPECT_GE(lo, right - 1e-3f) << c.value;
                EXPECT_LT(lo, right + 1) << c.value << ": just beyond the edge";
                break;
        }
    }
}

TEST_F(ImageShineTest, TheBandIsAsStrongAsTheImageIsOpaque) {
    const engine::Image* glow = shine->band->gameObject().getComponent<engine::Image>();
    ASSERT_NE(glow, nullptr);
    // The image's alpha scales the shine colour's own alpha, so 0.5 halves the band and 0 hides
    // it.
    for (const float alpha : {1.f, 0.5f, 0.f}) {
        image->setAlpha(alpha);
        shine->applyShine(0.5f);
        EXPECT_FLOAT_EQ(glow->alpha(), shine->shineColor.a * alpha) << alpha;
    }
}

TEST_F(ImageShineTest, ItSweepsOverHalfASecondWithTheDefaultEaseThenRestsTwoSecondsWithoutEnd) {
    struct Step {
        float untilSeconds;
        float location;
    };
    // Out-quad: three quarters of the way at half the time.
    const Step steps[] = {{0.25f, 0.75f}, {0.5f, 1}, {2.4f, 1}, {2.75f, 0.75f}, {3.0f, 1}, {5.25f, 0.75f}};
    float elapsed = kFrame;
    for (const Step& step : steps) {
        // Rounding keeps a quotient such as 13.9999 from losing a frame. The first step runs 14
        // frames, as SetUp has already run one of the 15 in 0.25 s.
        const int frames = int(std::lround((step.untilSeconds - elapsed) / kFrame));
        engine.runFrames(frames, kFrame);
        elapsed += float(frames) * kFrame;
        // Half way through, the out-quad moves 2 per second, about 0.033 a frame, so the tolerance
        // allows one frame of difference but not two.
        EXPECT_NEAR(shine->shineLocation(), step.location, 0.05f) << step.untilSeconds << " s";
    }
}

TEST(ImageShineWithoutImageTest, AnObjectWithoutAnImageGetsNoShineAndOneErrorNamingIt) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::create("Plain Panel");
    object->addComponent<engine::RectTransform>();
    auto* shine = object->addComponent<RoadSort::ImageShine>();
    // Ten frames would show an error that is logged again on each frame.
    engine.runFrames(10, kFrame);
    EXPECT_EQ(shine->band.get(), nullptr);
    EXPECT_EQ(object->transform().childCount(), 0);
    EXPECT_EQ(log.count("ImageShine needs an Image on its object: Plain Panel"), 1u);
}

}  // namespace
