/*
 * Drives a ProgressManager, and in one test a LevelProgressBar, from a stub provider and reads
 * back the fill's offset, colour and visibility. The fixture builds a canvas with a frame and a
 * fill stretched over it; a test then creates the provider and the manager. Their order matters:
 * the manager looks for a provider while it is being activated, so one made later has to be handed
 * over through setProgressProvider. After that a test changes the stub's value and runs one frame,
 * in which the bars pick it up.
 */
#include "game/core/ProgressManager.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/LevelProgressBar.h"
#include "game/core/ProgressProvider.h"

namespace {

// Progress is a plain field that the tests write directly, with no clamping here, so values such
// as 1.3 or -0.2 reach the bars as they are.
class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

constexpr float kBarWidth = 200;

// A canvas holding a bar frame 200 wide with a fill stretched over it, and a provider outside the canvas.
class ProgressBarsTest : public ::testing::Test {
  protected:
    ProgressBarsTest() {
        canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::RectTransform::of(*canvas).setSizeDelta({540, 960});
        engine::GameObject* frame = engine::GameObject::create("Frame", &canvas->transform());
        container = &engine::RectTransform::of(*frame);
        container->setSizeDelta({kBarWidth, 20});
        engine::GameObject* fillObject = engine::GameObject::create("Fill", &frame->transform());
        fill = &engine::RectTransform::of(*fillObject);
        // Anchored to both corners with no extra size, the fill covers the whole frame. Its
        // offsetMax().x is then the distance of its right edge from the frame's right edge: 0 is a
        // full bar, -200 an empty one.
        fill->setAnchors({0, 0}, {1, 1});
        fill->setSizeDelta({0, 0});
        fillImage = fillObject->addComponent<engine::Image>();
        for (const char* name : {"FromLevel", "ToLevel"}) {
            engine::GameObject* text = engine::GameObject::create(name, &canvas->transform());
            engine::RectTransform::of(*text);
            text->addComponent<engine::Text>()->text = name;
        }
    }
    // A manager on the canvas, created inactive so its fields are set before it wakes.
    ProgressManager& makeManager(bool findOnScene) {
        engine::GameObject* object = engine::GameObject::createInactive("Manager", &canvas->transform());
        auto* manager = object->addComponent<ProgressManager>();
        manager->findProgressProviderOnScene = findOnScene;
        manager->progressBarContainer = container;
        manager->progressBarFill = fill;
        object->setActive(true);
        return *manager;
    }
    FixedProgress& makeProvider(float value) {
        auto* provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        provider->value = value;
        return *provider;
    }
    void frame() { engine.runFrames(1, 1.f / 60.f); }

    // Members are built in this order and before the constructor body, so the engine exists when
    // the body creates objects. The log is declared ahead of the engine and so outlives it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::Image* fillImage = nullptr;
};

TEST_F(ProgressBarsTest, TheManagerFillsAsProgressFallsAndTheLevelBarEmpties) {
    FixedProgress& provider = makeProvider(1);
    ProgressManager& manager = makeManager(true);
    ASSERT_EQ(manager.progressProvider.get(), &provider) << "found in the scene";
    EXPECT_FLOAT_EQ(manager.progressBarWidth, kBarWidth);
    EXPECT_EQ(manager.progressBarFillImage.get(), fillImage);
    auto* bar = engine::GameObject::create("Bar", &canvas->transform())->addComponent<LevelProgressBar>();
    engine::GameObject* radial = engine::GameObject::create("Radial", &canvas->transform());
    engine::RectTransform::of(*radial);
    auto* barImage = radial->addComponent<engine::Image>();
    bar->progressProvider = &provider;
    bar->progressBarFill = barImage;

    struct Row {
        float progress;
        float rightOffset;  // of the manager's fill
        float barFill;
    };
    // The manager's offset is -progress * 200 with progress held to 0..1: 0.25 gives -50, which
    // leaves 150 of the 200 filled, while the level bar shows the 0.25 itself. The rows 1.3 and
    // -0.2 must match the rows 1 and 0.
    for (const Row& row : {Row{1.3f, -kBarWidth, 1}, Row{1, -kBarWidth, 1},
                           Row{0.25f, -0.25f * kBarWidth, 0.25f}, Row{0, 0, 0}, Row{-0.2f, 0, 0}}) {
        provider.value = row.progress;
        frame();
        EXPECT_FLOAT_EQ(fill->offsetMax().x, row.rightOffset) << "progress " << row.progress;
        EXPECT_FLOAT_EQ(barImage->fillAmount(), row.barFill) << "progress " << row.progress;
    }
}

TEST_F(ProgressBarsTest, TheGradientIsReadAtTheCompletedPart) {
    FixedProgress& provider = makeProvider(1);
    ProgressManager& manager = makeManager(true);
    manager.applyColorGradient = true;
    const engine::Color start{1, 0, 0, 1};
    const engine::Color end{0, 0, 1, 1};
    manager.colorGradient = engine::Gradient::twoColors(start, end);
    struct Row {
        float progress;
        engine::Color expected;
    };
    // The gradient is sampled at 1 - progress: progress 1 reads position 0, the red start, and
    // progress 0 reads the blue end. 1.5 is held to 1 and gives red again.
    for (const Row& row : {Row{1, start}, Row{0, end}, Row{1.5f, start}}) {
        provider.value = row.progress;
        frame();
        EXPECT_EQ(fillImage->color(), row.expected) << "progress " << row.progress;
    }
}

TEST_F(ProgressBarsTest, TheFrameIsShownOnlyWhileAProviderIsSet) {
    ProgressManager& manager = makeManager(true);
    EXPECT_EQ(manager.progressProvider.get(), nullptr);
    EXPECT_FALSE(container->gameObject().activeSelf()) << "nothing found in the scene: hidden";
    FixedProgress& provider = makeProvider(0);
    manager.setProgressProvider(&provider);
    EXPECT_TRUE(container->gameObject().activeSelf());
    // No frame has run since the call, so the provider's 0, which means a full bar, is not applied
    // yet. The frame below applies it and moves the offset to 0.
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -kBarWidth) << "a new provider starts from an empty bar";
    frame();
    EXPECT_FLOAT_EQ(fill->offsetMax().x, 0);
    manager.setProgressProvider(nullptr);
    EXPECT_FALSE(container->gameObject().activeSelf());
}

TEST_F(ProgressBarsTest, WithoutTheSceneSearchTheFrameKeepsItsTemplateVisibility) {
    // This provider would move the edge to -100 if the manager picked it up, so the -200 expected
    // below shows that its 0.5 was not read.
    makeProvider(0.5f);
    ProgressManager& manager = makeManager(false);
    EXPECT_EQ(manager.progressProvider.get(), nullptr);
    EXPECT_TRUE(container->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -kBarWidth) << "emptied when the level starts";
    frame();
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -kBarWidth) << "no provider: the bar keeps its look";
}

}  // namespace
