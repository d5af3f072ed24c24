/*
 * Checks the small timed effects of the UI: a pulsing glow, a fade after the first touch, a
 * delayed close, film bars with a camera zoom, a cutout mask material and mood stickers. Screens
 * are created inactive, given their fields and then activated, and from there the tests step scene
 * time and read the state at chosen moments. Several effects end by destroying their own object,
 * so those tests watch it through a Handle. The film and sticker fixtures build on the common one
 * and share its scene.
 */
#include "game/ui/ScreenEffects.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/StickerEmoji.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using uitest::child;

class ScreenEffectsTest : public ::testing::Test {
  protected:
    // A screen of type T under the canvas, created inactive so its fields can be set first.
    template <class T>
    T& screen(const std::string& name) {
        // The caller has to activate the object itself once the fields are set; until then the
        // effect does not start.
        GameObject* object = GameObject::createInactive(name, &scene.canvasObject->transform());
        RectTransform::of(*object);
        return *object->addComponent<T>();
    }

    uitest::BubbleTestScene scene;
};

TEST_F(ScreenEffectsTest, TheGlowRisesAndFallsInHalfABeatEach) {
    auto& heart = screen<HeartBeatEffectUI>("Heart");
    // Two beats a second make a beat 0.5 s long, so the rise and the fall take 0.25 s each.
    heart.heartBeatsPerSecond = 2;
    heart.glowImage = &uitest::image(heart.gameObject(), "Glow");
    heart.gameObject().setActive(true);
    struct Case {
        float at, pixels;
    };
    // 1/4 s up to 4, 1/4 s down to 1.5, and again.
    float elapsed = 0;
    for (Case c : {Case{0.25f, 4}, Case{0.5f, 1.5f}, Case{0.75f, 4}, Case{1.0f, 1.5f}}) {
        // The cases give times since the start, so the part already elapsed is taken off before
        // stepping.
        scene.seconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_NEAR(heart.glowImage->pixelsPerUnitMultiplier, c.pixels, 0.05f) << "at " << c.at << " s";
    }
    // At 1.125 s the glow is halfway through its third rise. The check is merely that it lies
    // between the two ends, which leaves the easing curve open.
    scene.seconds(0.125f);
    const float midway = heart.glowImage->pixelsPerUnitMultiplier;
    EXPECT_GT(midway, 1.6f);
    EXPECT_LT(midway, 3.9f);
}

TEST_F(ScreenEffectsTest, SeveralTouchesInTheFirstFrameStartOneFadeThatEndsInactive) {
    GameObject& overlay = child(*scene.canvasObject, "Overlay");
    // Inactive while the component is added, so the delay is set before the component wakes.
    overlay.setActive(false);
    engine::Image& picture = uitest::image(overlay, "Picture");
    auto* fade = overlay.addComponent<FadeOutAfterFirstTouch>();
    fade->delay = 0.5f;
    overlay.setActive(true);
    scene.frames(2);
    EXPECT_FALSE(fade->fadingOut) << "no touch yet";
    // Three touches begin before a single frame runs, so the component sees them together.
    engine::InputInjector::beginTouch(0, {100, 100});
    engine::InputInjector::beginTouch(1, {200, 200});
    engine::InputInjector::beginTouch(2, {300, 300});
    scene.frames(1);
    EXPECT_TRUE(fade->fadingOut);
    // A touch ending and a new tap during the delay must neither restart the wait nor add a second
    // fade.
    engine::InputInjector::endTouch(0, {100, 100});
    engine::InputInjector::tap(3, {400, 400});
    scene.seconds(0.4f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0) << "waiting out the delay";
    EXPECT_FLOAT_EQ(picture.alpha(), 1);
    // 0.525 s after the touch, just past the delay of 0.5 s. A quarter of a second later the fade
    // is over and the overlay inactive.
    scene.seconds(0.125f);
    EXPECT_EQ(engine::Tweens::activeCount(), 1) << "one fade of the one picture";
    scene.seconds(0.25f);
    EXPECT_NEAR(picture.alpha(), 0, 0.01f);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(ScreenEffectsTest, AScreenClosesItselfAfterItsDelay) {
    auto& ui = screen<UIManager>("Closing");
    ui.gameObject().addComponent<HideUIAfterDelay>()->delay = 1;
    // The handle reads as null once the object is destroyed, whereas a plain pointer would dangle.
    engine::Handle<GameObject> object = &ui.gameObject();
    ui.gameObject().setActive(true);
    scene.seconds(0.9f);
    EXPECT_TRUE(ui.inputEnabled) << "still open";
    // Closing has two stages: after the delay the screen stops taking input while it is still
    // there, and when the hide duration has passed the object is destroyed.
    scene.seconds(0.2f);
    EXPECT_FALSE(ui.inputEnabled) << "hiding";
    scene.seconds(UIManager::kDefaultHideDuration + 0.1f);
    EXPECT_EQ(object.get(), nullptr);
}

class FilmEffectTest : public ScreenEffectsTest {
  protected:
    FilmEffectTest() {
        // The zoom works on the field of view, so the camera is made a perspective one. 60 is the
        // value the tests expect to come back.
        scene.camera->orthographic = false;
        scene.camera->fieldOfView = 60;
        rig = scene.camera->gameObject().addComponent<CameraMultiTarget>();
        film = &screen<FilmEffectUI>("Film");
        film->fov = 30;
        film->topImage = &RectTransform::of(child(film->gameObject(), "Top"));
        film->bottomImage = &RectTransform::of(child(film->gameObject(), "Bottom"));
        // The effect starts here, so the times in the tests count from the end of the fixture's
        // setup.
        film->gameObject().setActive(true);
    }
    float fov() const { return scene.camera->fieldOfView; }

    CameraMultiTarget* rig = nullptr;
    FilmEffectUI* film = nullptr;
};

TEST_F(FilmEffectTest, TheBarsSlideInAndTheCameraZoomsUnderTheLock) {
    // The bars have arrived after half a second while the zoom is still between 60 and 30; it
    // takes until 1 s.
    scene.seconds(0.5f);
    EXPECT_TRUE(rig->lockFov);
    EXPECT_NEAR(film->topImage->anchoredPosition().y, -200, 0.01f);
    EXPECT_NEAR(film->bottomImage->anchoredPosition().y, 200, 0.01f);
    EXPECT_LT(fov(), 59);
    EXPECT_GT(fov(), 31);
    scene.seconds(0.5f);
    EXPECT_NEAR(fov(), 30, 0.01f);
}

TEST_F(FilmEffectTest, DisabledMidwayTheCameraIsBackAt60AndTheLockIsReleased) {
    scene.seconds(0.5f);
    // Disables the component, not its object. The lock and the field of view are put back at once,
    // without a frame.
    film->setEnabled(false);
    EXPECT_FALSE(rig->lockFov);
    EXPECT_FLOAT_EQ(fov(), 60);
    // Long enough for a zoom that was still running to show itself.
    scene.seconds(1);
    EXPECT_FLOAT_EQ(fov(), 60) << "the zoom does not go on";
}

TEST_F(FilmEffectTest, HidingZoomsBackSlidesTheBarsOutAndDestroysTheScreen) {
    scene.seconds(1);
    engine::Handle<GameObject> object = &film->gameObject();
    // A plain pointer into the screen, usable as long as the screen lives; it is last read halfway
    // through the hide.
    RectTransform* top = film->topImage.get();
    film->hideAndDestroy(0.5f);
    // Halfway through the hide the top bar is on its way out and the camera on its way back, but
    // neither is done.
    scene.seconds(0.25f);
    EXPECT_GT(top->anchoredPosition().y, -200);
    EXPECT_GT(fov(), 30);
    // The extra frame lets the last step and the destruction happen.
    scene.seconds(0.25f + uitest::kFrame);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_NEAR(fov(), 60, 0.01f);
    // The rig sits on the camera's object, so it can still be read after the screen is gone.
    EXPECT_FALSE(rig->lockFov) << "the lock goes with the screen";
}

TEST_F(ScreenEffectsTest, TheCutoutImageMakesItsMaterialOnceAndAgainOnlyForANewBase) {
    auto* image = child(*scene.canvasObject, "Hole").addComponent<CutoutMaskImage>();
    engine::Material* first = &image->materialForRendering();
    // Repeated calls have to return the same object, so the addresses are compared. Making a
    // material on each call would create a new one whenever the image is drawn.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(&image->materialForRendering(), first);
    EXPECT_EQ(first->getInt("_StencilComp"), 6);

    auto base = engine::Material::create("UI/Default", "Tinted");
    base->setColor({1, 0, 0, 1});
    image->baseMaterial = base;
    engine::Material& second = image->materialForRendering();
    // The old material is compared by address alone; nothing is read from it after the base has
    // changed.
    EXPECT_NE(&second, first);
    EXPECT_EQ(&image->materialForRendering(), &second);
    EXPECT_EQ(second.getInt("_StencilComp"), 6);
    EXPECT_EQ(second.color(), engine::Color(1, 0, 0, 1)) << "a copy of the new base";
    EXPECT_FALSE(base->hasProperty("_StencilComp")) << "the base itself is left as it is";
}

class StickerEmojiTest : public ScreenEffectsTest {
  protected:
    StickerEmojiTest() {
        refs = GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->emojis.push_back(
            PrefabRefs::Template(scene.addTemplate("tests/stickers/happy", [](GameObject& root) {
                RectTransform::of(root);
                // One template carries two tags, so it serves both moods, while Sad is left
                // without any.
                root.addComponent<StickerEmojiTag>()->tag = StickerEmojiTag::EmojiType::Funny;
                root.addComponent<StickerEmojiTag>()->tag = StickerEmojiTag::EmojiType::Happy;
            })));
    }
    // A sticker of its own mood; without one it follows the level's.
    StickerEmojiUI& sticker(std::optional<StickerEmojiTag::EmojiType> mood) {
        GameObject* object = GameObject::createInactive("Sticker", &scene.canvasObject->transform());
        RectTransform::of(*object);
        auto* ui = object->addComponent<StickerEmojiUI>();
        // Without a mood the tag field stays unset, which is the case where the sticker has to
        // look to the level.
        if (mood) {
            auto* own = object->addComponent<StickerEmojiTag>();
            own->tag = *mood;
            ui->tag = own;
        }
        ui->container = &RectTransform::of(child(*object, "Container"));
        ui->shadow = &uitest::image(*object, "Shadow");
        object->setActive(true);
        return *ui;
    }

    PrefabRefs* refs = nullptr;
};

TEST_F(StickerEmojiTest, AMoodNoTemplateCarriesHidesTheStickerAtOnce) {
    StickerEmojiUI& ui = sticker(StickerEmojiTag::EmojiType::Sad);
    // One frame is enough for the sticker to look for a template, find none and deactivate itself.
    scene.frames(1);
    EXPECT_FALSE(ui.gameObject().activeSelf());
    EXPECT_EQ(ui.sticker(), nullptr);
    EXPECT_EQ(ui.container->transform().childCount(), 0);
}

TEST_F(StickerEmojiTest, ATemplateOfTheMoodIsCreatedInTheContainerAndDropsAway) {
    StickerEmojiUI& ui = sticker(StickerEmojiTag::EmojiType::Happy);
    engine::Handle<GameObject> object = &ui.gameObject();
    scene.frames(1);
    ASSERT_NE(ui.sticker(), nullptr);
    EXPECT_EQ(ui.sticker()->transform().parent(), &ui.container->transform());
    // Without an animation there is nothing to play: it leaves in the next frame, once.
    scene.frames(1);
    EXPECT_TRUE(ui.hiding);
    // A second call while the sticker is already leaving must change nothing: it is still gone
    // after one move and one frame.
    ui.hideAndDestroy();
    scene.seconds(StickerEmojiUI::kMoveSeconds + uitest::kFrame);
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(StickerEmojiTest, TheMoodIsTheStickersOwnElseTheLevelsElseHappy) {
    using Mood = StickerEmojiTag::EmojiType;
    gametest::TempSettings settings;
    EXPECT_EQ(sticker(std::nullopt).mood(), Mood::Happy) << "no game manager";
    // Created inactive so that level loading is switched off before the manager wakes.
    auto* manager = GameObject::createInactive("GameManager")->addComponent<GameManager>();
    manager->loadLevelOnStart = false;
    manager->gameObject().setActive(true);
    Level* level = GameObject::create("Level")->addComponent<Level>();
    manager->level = level;
    EXPECT_EQ(sticker(std::nullopt).mood(), Mood::Happy) << "a level without a tag";
    // The level now has a mood, so from here on a sticker without its own tag takes Sad instead of
    // falling back to Happy.
    level->gameObject().addComponent<StickerEmojiTag>()->tag = Mood::Sad;
    struct Case {
        std::optional<Mood> own;
        Mood shown;
        bool created;  // only Funny and Happy have a template
    };
    // The first case follows the level to Sad and creates nothing. The other two have their own
    // tag, which wins over the level's, and both find the shared template.
    for (Case c : {Case{std::nullopt, Mood::Sad, false}, Case{Mood::Happy, Mood::Happy, true},
                   Case{Mood::Funny, Mood::Funny, true}}) {
        StickerEmojiUI& ui = sticker(c.own);
        // Read before a frame has run, so the mood is known without waiting for the sticker to be
        // created.
        EXPECT_EQ(ui.mood(), c.shown);
        scene.frames(1);
        EXPECT_EQ(ui.sticker() != nullptr, c.created) << int(c.shown);
    }
}

}  // namespace
