// UI elements load from content through their field tables, and designer-bound events work on them.
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UIContentTest : public UITest {
  protected:
    // Loaded content is released before the base fixture is torn down, so that it does not carry
    // over into a later test.
    void TearDown() override {
        Resources::unloadAll();
        UITest::TearDown();
    }
};

TEST_F(UIContentTest, ATemplatedHudLaysOutAndItsButtonCallsTheBoundOperation) {
    // Capturing has to start before the load, or messages from loading and instantiating would be
    // missed.
    LogCapture log;
    GameObject* templ = Resources::load<GameObject>("tests/ui/hud_button", LoadMode::Required);
    ASSERT_NE(templ, nullptr);
    GameObject* hud = instantiate(*templ);
    EXPECT_FALSE(log.containsLevel(LogLevel::Error, ""));

    Canvas* c = hud->getComponent<Canvas>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
    Transform* buttonTransform = hud->transform().find("Button");
    ASSERT_NE(buttonTransform, nullptr);
    GameObject* button = &buttonTransform->gameObject();
    Image* img = button->getComponent<Image>();
    EXPECT_EQ(img->imageType, ImageType::Filled);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    EXPECT_EQ(img->color(), (Color{1, 0, 0, 0.5f}));
    // Canvas units at scale 2: the button is 400 x 200 pixels, centred 200 pixels below the middle.
    const auto corners = RectTransform::of(*button).worldCorners();
    // Centred on (500, 800), the 400 x 200 pixels run from 300 to 700 across and from 700 to 900
    // up.
    EXPECT_EQ(corners[0], Vector3(300, 700, 0));
    EXPECT_EQ(corners[2], Vector3(700, 900, 0));
    Text* label = hud->transform().find("Label")->gameObject().getComponent<Text>();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    // The rectangle is measured in canvas units: 500 at scale 2 is 1000 pixels.
    EXPECT_FLOAT_EQ(label->rectTransform().rect().width, 500);

    // The tap hits the middle of the button. No listener is added in this test, so the label can
    // change only through the operation bound in the content.
    InputInjector::tap(0, {500, 800});
    engine.runFrames(2);
    EXPECT_EQ(label->text, "Clicked");
}

}  // namespace
}  // namespace engine
