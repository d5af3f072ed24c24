/*
 * Drives the message screen directly, without the step that normally creates it, from activation
 * to its own destruction. Each test builds the screen inactive, wires the text and image parts by
 * hand, sets the texts and duration, then activates it and counts frames. One test covers what is
 * shown and for how long, the other the order in which the parts fade on the way out.
 */
#include "game/ui/FadeThroughMessageUI.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr float kDt = 1.f / 60.f;

TEST(FadeThroughMessageUITest, ShowsItsTextsAndHidesItselfAfterItsDuration) {
    engine::Engine engine;
    struct Row {
        const char* subtitle;
        bool subtitleShown;
    };
    // The second row has no subtitle, and then the subtitle object itself must be inactive while
    // the title stays visible.
    for (const Row& row : {Row{"At the beach", true}, Row{"", false}}) {
        // Inactive until every field is set, because the screen reads its texts and duration once
        // it runs.
        engine::GameObject* root = engine::GameObject::createInactive("Screen");
        root->addComponent<engine::Canvas>();
        auto* ui = root->addComponent<FadeThroughMessageUI>();
        engine::GameObject* title = engine::GameObject::create("Title", &root->transform());
        engine::RectTransform::of(*title);
        ui->text = title->addComponent<engine::Text>();
        engine::GameObject* subtitle = engine::GameObject::create("Subtitle", &root->transform());
        engine::RectTransform::of(*subtitle);
        ui->subtitleText = subtitle->addComponent<engine::Text>();
        ui->message = "Later that day";
        ui->subtitle = row.subtitle;
        ui->duration = 1;
        root->setActive(true);
        // The screen destroys itself, so the raw root pointer can't be used to ask whether it
        // still exists. The handle gives null once the object is gone.
        engine::Handle<engine::GameObject> handle(root);
        engine.runFrames(1, kDt);

        EXPECT_EQ(ui->text->text, "Later that day");
        EXPECT_TRUE(title->activeSelf());
        EXPECT_EQ(subtitle->activeSelf(), row.subtitleShown) << row.subtitle;
        // Together with the frame already run this ends just before the 1 s duration is over.
        engine.runFrames(int(1 / kDt) - 2, kDt);
        EXPECT_NE(handle.get(), nullptr) << "still shown within its duration";
        // 0.4 s for the fade-out plus 0.1 s of slack, about 30 frames.
        engine.runFrames(int((0.4f + 0.1f) / kDt), kDt);
        EXPECT_EQ(handle.get(), nullptr) << "gone after its duration and the fade-out";
    }
}

// Leaving, the card's texts are gone before its backdrop lets the level under it show through: half-way
// through the fade-out the title, divider and subtitle are transparent while the backdrop is still opaque,
// and the backdrop then fades over the rest.
TEST(FadeThroughMessageUITest, ItsTextsFadeOutBeforeItsBackdrop) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::createInactive("Screen");
    root->addComponent<engine::Canvas>();
    auto* ui = root->addComponent<FadeThroughMessageUI>();
    auto part = [root](const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &root->transform());
        engine::RectTransform::of(*object);
        return object;
    };
    // The backdrop isn't assigned to a field of the screen as the other three parts are; the test
    // keeps the pointer only to read its alpha.
    engine::Image* backdrop = part("Backdrop")->addComponent<engine::Image>();
    ui->text = part("Title")->addComponent<engine::Text>();
    ui->dividerLineImage = part("Divider")->addComponent<engine::Image>();
    ui->subtitleText = part("Subtitle")->addComponent<engine::Text>();
    ui->message = "Chapter 1";
    ui->subtitle = "The road begins";
    ui->duration = 2;
    root->setActive(true);
    // Runs up to about the end of the 2 s duration, where the subtitle must be fully in; the
    // fade-out is measured from here.
    engine.runFrames(int(2 / kDt), kDt);
    ASSERT_FLOAT_EQ(ui->subtitleText->alpha(), 1) << "the subtitle is in";
    // Worked out from the screen's own constants, so the test follows along if the hide time or
    // the texts' share of it changes.
    const float half = UIManager::kDefaultHideDuration * FadeThroughMessageUI::kTextsShareOfHide;
    // The conversion to int drops a part frame, and the extra frame makes sure the texts' share is
    // fully over.
    engine.runFrames(int(half / kDt) + 1, kDt);
    EXPECT_FLOAT_EQ(ui->text->alpha(), 0);
    EXPECT_FLOAT_EQ(ui->subtitleText->alpha(), 0);
    EXPECT_FLOAT_EQ(ui->dividerLineImage->alpha(), 0);
    EXPECT_GT(backdrop->alpha(), 0.9f) << "the backdrop still covers the level";
    // Half as long again lands inside the backdrop's fade, so its alpha must lie strictly between
    // the two bounds: started, but not finished.
    engine.runFrames(int(half / 2 / kDt), kDt);
    EXPECT_LT(backdrop->alpha(), 0.9f) << "then it fades";
    EXPECT_GT(backdrop->alpha(), 0.05f);
}

}  // namespace
