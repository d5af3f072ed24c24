#include "game/ui/FadeThroughMessageUI.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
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
    for (const Row& row : {Row{"At the beach", true}, Row{"", false}}) {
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
        engine::Handle<engine::GameObject> handle(root);
        engine.runFrames(1, kDt);

        EXPECT_EQ(ui->text->text, "Later that day");
        EXPECT_TRUE(title->activeSelf());
        EXPECT_EQ(subtitle->activeSelf(), row.subtitleShown) << row.subtitle;
        engine.runFrames(int(1 / kDt) - 2, kDt);
        EXPECT_NE(handle.get(), nullptr) << "still shown within its duration";
        engine.runFrames(int((0.4f + 0.1f) / kDt), kDt);
        EXPECT_EQ(handle.get(), nullptr) << "gone after its duration and the fade-out";
    }
}

}  // namespace
