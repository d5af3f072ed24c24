/*
 * Checks the screens that show short messages: toasts, floating texts, the red alert with its
 * trigger, the fade-through message and the modal dialog. Most tests build a screen on an inactive
 * canvas, set its fields and activate it, then step the scene's clock to just before and just
 * after a moment of interest. Handles tell whether a screen has been destroyed, and the recorded
 * haptic calls are counted through one helper. Since much of the behaviour is timed, frames that
 * have already run must be counted in any wait that is added.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/localization/localized_text.h"
#include "engine/random/rand.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/PrefabRefs.h"
#include "game/services/VibrationManager.h"
#include "game/ui/FadeThroughMessageUI.h"
#include "game/ui/RandomTextMessagesUI.h"
#include "game/ui/RedAlertEffectUI.h"
#include "game/ui/ShowRedAlertUI.h"
#include "game/ui/ToastMessageUI.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIStyle.h"
#include "game/util/TransformUtils.h"
#include "tests/game/ui/ChatTestScene.h"

namespace {

using uitest::child;
using uitest::kFrame;

// The colour without its alpha, which the screens' fade-in animates.
engine::Color opaque(engine::Color c) {
    c.a = 1;
    return c;
}

// The red alert tests depend on an order: alertTemplate() registers the template in refs,
// trigger() starts the component that makes the alert from it, and two frames later show.ui holds
// the alert.
class MessagesAndAlertsTest : public ::testing::Test {
  protected:
    MessagesAndAlertsTest() {
        // Reset here and in the destructor, so that no vibration state passes from one test to the
        // next.
        VibrationManager::reset();
        FeatureFlags::Instance()->vibration.setEnabled(true);
        scene.seconds(1);
        // Cleared last, after the settling second, so that haptics() counts from zero in the test
        // body.
        engine::Haptics::clearCalls();
        refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
    }
    ~MessagesAndAlertsTest() override { VibrationManager::reset(); }

    // The canvas is inactive while the fields are set, because the toast must have its colour,
    // message and duration when it starts. It comes back active, but no frame has run yet.
    ToastMessageUI& toast(engine::Color color, float duration) {
        engine::GameObject& root = scene.canvas("Toast");
        root.setActive(false);
        auto* ui = root.addComponent<ToastMessageUI>();
        ui->bg = &uitest::image(root, "Background");
        // A colour of its own for the template, so that a test can tell an untouched background
        // from a tinted one.
        ui->bg->setColor({0.1f, 0.6f, 0.2f, 1});
        ui->text = child(root, "Text").addComponent<engine::RichText>();
        ui->message = "Saved";
        ui->color = color;
        ui->duration = duration;
        root.setActive(true);
        return *ui;
    }
    // The red alert template: a glow, two stripes, a text container with a text, a boss picture.
    void alertTemplate() {
        refs->redAlertEffectUI =
            PrefabRefs::Template(scene.addTemplate("tests/alerts/red", [](engine::GameObject& root) {
                root.addComponent<engine::Canvas>();
                auto* alert = root.addComponent<RedAlertEffectUI>();
                alert->glow = &uitest::image(root, "Glow");
                alert->glow->setColor({1, 0, 0, 1});
                for (const char* name : {"Stripe 1", "Stripe 2"})
                    alert->stripes.emplace_back(&uitest::child(root, name));
                // The title sits inside the container, so hiding the container hides the text with
                // it.
                engine::GameObject& texts = uitest::child(root, "Texts");
                uitest::child(texts, "Title").addComponent<engine::RichText>()->setText("template");
                alert->textContainers.emplace_back(&texts);
                engine::GameObject& boss = uitest::child(root, "Boss");
                uitest::image(boss, "Picture");
                // Starts hidden, so that the boss test can see the alert switch it on and off
                // again.
                boss.setActive(false);
                alert->bossImage = &boss;
            }));
    }
    // The trigger starts at setActive(true), but it makes its alert only a frame later. Until a
    // frame runs, a test can still set further fields on the returned trigger, such as stripes,
    // color or boss.
    ShowRedAlertUI& trigger(float duration, const std::string& message) {
        engine::GameObject* object = engine::GameObject::createInactive("ShowRed", &scene.level->transform());
        auto* show = object->addComponent<ShowRedAlertUI>();
        show->duration = duration;
        show->message = message;
        object->setActive(true);
        return *show;
    }
    size_t haptics() const { return engine::Haptics::calls().size(); }

    uitest::ChatTestScene scene;
    PrefabRefs* refs = nullptr;
};

TEST_F(MessagesAndAlertsTest, AToastLeavesAfterItsDurationAndTheFadeAndTintsOnlyWithAColour) {
    struct Row {
        engine::Color color;
        engine::Color background;
        engine::Color text;
    };
    const engine::Color panel = UIStyle::shared().panel;
    const Row rows[] = {
        // opaque black keeps the template's background
        {{0, 0, 0, 1}, {0.1f, 0.6f, 0.2f, 1}, UIStyle::kWhite},
        {{0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1}, UIStyle::kWhite},
        {panel, panel, UIStyle::shared().panelText},  // a panel toast is read in the panel's text colour
    };
    for (const Row& row : rows) {
        ToastMessageUI& ui = toast(row.color, 3);
        // The toast destroys itself, so its raw pointer must not be used after the wait. The
        // handle gives null once the object is gone.
        const engine::Handle<engine::GameObject> handle(&ui.gameObject());
        scene.frames(1);
        EXPECT_EQ(ui.text->text, "Saved");
        // Alpha is left out of the comparison because the fade-in is still changing it.
        EXPECT_EQ(opaque(ui.bg->color()), row.background);
        EXPECT_EQ(opaque(ui.text->color()), row.text);
        // The lifetime is the duration of 3 s plus 0.4 s. One frame has already run, so this wait
        // ends one frame before 3.4 s, and the three frames below end two frames after it.
        scene.seconds(3.4f - 2 * kFrame);
        EXPECT_NE(handle.get(), nullptr) << "still there before 3.4 s";
        scene.frames(3);
        EXPECT_EQ(handle.get(), nullptr) << "destroyed 3.4 s after it started";
    }
}

TEST_F(MessagesAndAlertsTest, AToastTypeOutsideTheThreeHasNoColour) {
    ToastMessageUI& ui = toast({0, 0, 0, 1}, 3);
    ui.successColor = {0, 1, 0, 1};
    ui.failColor = {1, 0, 0, 1};
    ui.infoColor = {0, 0, 1, 1};
    EXPECT_EQ(ui.getColor(ToastMessageUI::ToastType::Success), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(ui.getColor(ToastMessageUI::ToastType::Failure), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ui.getColor(ToastMessageUI::ToastType::Info), engine::Color(0, 0, 1, 1));
    // A value outside the enumeration gives a colour with all four parts zero, which even differs
    // from opaque black in its alpha.
    EXPECT_EQ(ui.getColor(static_cast<ToastMessageUI::ToastType>(7)), engine::Color(0, 0, 0, 0));
}

TEST_F(MessagesAndAlertsTest, FloatingMessagesComeAtTheirRateInOrderEachWithALightHaptic) {
    // A fixed seed makes any random choices the same in every run.
    engine::Rand::initState(7);
    const std::string textPath = scene.addTemplate("tests/alerts/floating", [](engine::GameObject& root) {
        engine::RectTransform::of(root);
        root.addComponent<engine::RichText>();
    });
    engine::GameObject& root = scene.canvas("Floating");
    root.setActive(false);
    auto* ui = root.addComponent<RandomTextMessagesUI>();
    ui->messages = {"Nice", "Great", "Wow"};
    ui->rate = 0.5f;
    ui->textPrefab = engine::AssetRef<engine::GameObject>(textPath);
    root.setActive(true);
    scene.frames(1);  // the screen starts: the times count from here
    // Collects the texts now on the screen in the order the search finds them, which the checks
    // below treat as the order of arrival.
    auto texts = [&] {
        std::vector<engine::RichText*> found;
        TransformUtils::findAll(&root.transform(), found, 2, false);
        std::vector<std::string> out;
        for (engine::RichText* t : found)
            out.push_back(t->text);
        return out;
    };
    // Row k is what is on screen after (k + 1) * 0.5 s. The fourth message is "Nice" again,
    // because the list starts over when it runs out.
    const std::vector<std::vector<std::string>> expected = {
        {"Nice"}, {"Nice", "Great"}, {"Nice", "Great", "Wow"}, {"Nice", "Great", "Wow", "Nice"}};
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        // Each pass takes 0.5 s in all and stops two frames early to show that message k + 1 has
        // not come yet. The two frames then bring it, together with one more haptic.
        scene.seconds(0.5f - 2 * kFrame);
        EXPECT_EQ(texts().size(), k) << "not yet";
        EXPECT_EQ(haptics(), k);
        scene.frames(2);
        EXPECT_EQ(texts(), expected[k]);
        EXPECT_EQ(haptics(), k + 1);
        EXPECT_EQ(engine::Haptics::calls().back().text(), "Preset(LightImpact)");
    }
    // The first message came at 0.5 s and it is now 2.5 s, so it has had its 2 s and "Great" is
    // the oldest left.
    scene.seconds(0.5f);  // the first has faded and gone 2 s after it came
    EXPECT_EQ(texts().front(), "Great");
    root.setActive(false);
    // Counted after the screen was switched off, so anything more in the next second would come
    // from a screen that should be silent.
    const size_t count = haptics();
    scene.seconds(1);
    EXPECT_EQ(haptics(), count) << "none while the screen is inactive";
}

// A duration of 0 means no end of its own: five seconds do not remove the alert, only disabling
// the trigger does.
TEST_F(MessagesAndAlertsTest, ARedAlertWithoutDurationStaysUntilItsTriggerIsDisabled) {
    alertTemplate();
    ShowRedAlertUI& show = trigger(0, "");
    scene.frames(2);
    ASSERT_NE(show.ui.get(), nullptr) << "made a frame after the trigger started";
    RedAlertEffectUI* alert = show.ui.get();
    scene.frames(1);  // the alert starts
    EXPECT_EQ(alert->transform().parent(), &scene.level->transform());
    EXPECT_FALSE(alert->textContainers[0]->activeSelf()) << "an empty message hides the texts";
    // Kept beside the raw pointer, which dangles once the alert has been hidden and destroyed.
    const engine::Handle<RedAlertEffectUI> handle(alert);
    scene.seconds(5);
    EXPECT_NE(handle.get(), nullptr);
    show.setEnabled(false);
    // Hiding is animated, so the alert is gone only after the hide duration; two more frames leave
    // room for the destruction itself.
    scene.seconds(UIManager::kDefaultHideDuration + 2 * kFrame);
    EXPECT_EQ(handle.get(), nullptr);
    show.setEnabled(true);
    show.setEnabled(false);  // nothing left to hide
    scene.frames(2);
}

TEST_F(MessagesAndAlertsTest, ARedAlertWithADurationLeavesByItselfAndShowsItsMessage) {
    alertTemplate();
    ShowRedAlertUI& show = trigger(2, "HARD LEVEL");
    // Set after the trigger has started but before the first frame, so the alert is still made
    // with these values.
    show.stripes = false;
    show.color = {1, 0.5f, 0, 1};
    scene.frames(2);
    RedAlertEffectUI* alert = show.ui.get();
    ASSERT_NE(alert, nullptr);
    const engine::Handle<RedAlertEffectUI> handle(alert);
    scene.frames(1);
    EXPECT_TRUE(alert->textContainers[0]->activeSelf());
    EXPECT_EQ(TransformUtils::find<engine::RichText>(&alert->transform(), 5, false)->text, "HARD LEVEL");
    EXPECT_FALSE(alert->stripes[0]->activeSelf());
    EXPECT_EQ(opaque(alert->glow->color()), engine::Color(1, 0.5f, 0, 1));
    // The alert ends without any call from the test: 2 s on screen, then the hide animation, with
    // two frames to spare.
    scene.seconds(2 + UIManager::kDefaultHideDuration + 2 * kFrame);
    EXPECT_EQ(handle.get(), nullptr);
    // The trigger's own reference is null as well, so it does not hold on to a destroyed alert.
    EXPECT_EQ(show.ui.get(), nullptr);
}

// One pulse lasts 2 s: the multiplier is 1.5 at the start, 2 after one second and 1.5 again after
// two. The check at 3 s shows that it repeats.
TEST_F(MessagesAndAlertsTest, TheGlowPulsesBetweenOneAndAHalfAndTwo) {
    alertTemplate();
    ShowRedAlertUI& show = trigger(0, "");
    scene.frames(2);
    RedAlertEffectUI* alert = show.ui.get();
    ASSERT_NE(alert, nullptr);
    scene.frames(1);  // the alert starts
    const float startedAt = engine::Time::time();
    // Takes a time since the alert's start and runs only the part still missing, so the calls must
    // come in ascending order. From 1 to 2, for example, it runs one more second.
    auto multiplierAt = [&](float t) {
        scene.seconds(t - (engine::Time::time() - startedAt));
        return alert->glow->pixelsPerUnitMultiplier;
    };
    EXPECT_NEAR(multiplierAt(0), 1.5f, 0.02f);
    // Half way up any value between the two ends is accepted, so the shape of the curve is left
    // open.
    EXPECT_NEAR(multiplierAt(0.5f), 1.75f, 0.25f);
    EXPECT_NEAR(multiplierAt(1), 2.0f, 0.02f);
    EXPECT_NEAR(multiplierAt(2), 1.5f, 0.02f);
    EXPECT_NEAR(multiplierAt(3), 2.0f, 0.02f) << "and on";
}

TEST_F(MessagesAndAlertsTest, TheBossPictureFliesInAndLeaves) {
    alertTemplate();
    ShowRedAlertUI& show = trigger(0, "");
    // Read when the alert is made a frame later, so setting it on the running trigger is early
    // enough.
    show.boss = true;
    scene.frames(2);
    RedAlertEffectUI* alert = show.ui.get();
    ASSERT_NE(alert, nullptr);
    engine::GameObject* boss = alert->bossImage.get();
    scene.frames(2);
    EXPECT_TRUE(boss->activeSelf());
    // Checked after only a few frames, while the picture is still near its starting place below
    // the centre.
    EXPECT_LT(engine::RectTransform::of(*boss).anchoredPosition().y, -800) << "comes in from below";
    scene.seconds(0.5f);
    EXPECT_NEAR(engine::RectTransform::of(*boss).anchoredPosition().y, 0, 5);
    // With the half second above this makes about 3 s, by which time the picture has come in,
    // stayed and been switched off again.
    scene.seconds(2.5f);
    EXPECT_FALSE(boss->activeSelf());
}

// The two rows vary two independent things at once: whether there is a subtitle, which decides if
// its label and the divider are active, and whether the backdrop starts opaque or fades in.
TEST_F(MessagesAndAlertsTest, AFadeThroughMessageWithoutSubtitleHidesItAndTheDivider) {
    struct Row {
        const char* subtitle;
        bool opaqueStart;
    };
    for (const Row& row : {Row{"", true}, Row{"At the beach", false}}) {
        SCOPED_TRACE(row.subtitle);
        engine::GameObject& root = scene.canvas("FadeThrough");
        root.setActive(false);
        auto* ui = root.addComponent<FadeThroughMessageUI>();
        engine::Image& backdrop = uitest::image(root, "Backdrop");
        ui->text = child(root, "Title").addComponent<engine::Text>();
        ui->subtitleText = child(root, "Subtitle").addComponent<engine::Text>();
        ui->dividerLineImage = &uitest::image(root, "Divider");
        ui->opaqueStart = row.opaqueStart;
        ui->duration = 2;
        root.setActive(true);
        // The texts are set after activation but before the first frame, and the screen must still
        // use them.
        ui->message = "Later that day";
        ui->subtitle = row.subtitle;
        scene.frames(1);
        // A C string is empty when its first character is the terminator, so "" gives false and
        // "At the beach" gives true.
        const bool withSubtitle = *row.subtitle != 0;
        EXPECT_EQ(ui->subtitleText->gameObject().activeSelf(), withSubtitle);
        EXPECT_EQ(ui->dividerLineImage->gameObject().activeSelf(), withSubtitle);
        if (row.opaqueStart) {
            EXPECT_FLOAT_EQ(backdrop.alpha(), 1) << "fully visible in its first frame";
        } else {
            EXPECT_LT(backdrop.alpha(), 0.1f) << "fades in";
            EXPECT_FLOAT_EQ(ui->subtitleText->alpha(), 0);
            // The entrance takes 0.25 + 0.5 + 0.5 = 1.25 s. After it the backdrop is opaque, the
            // divider has its full width and the subtitle is fully visible; the two frames make up
            // for rounding to whole frames.
            scene.seconds(0.25f + 0.5f + 0.5f + 2 * kFrame);
            EXPECT_FLOAT_EQ(backdrop.alpha(), 1);
            EXPECT_NEAR(ui->dividerLineImage->transform().localScale().x, 1, 1e-5f);
            EXPECT_FLOAT_EQ(ui->subtitleText->alpha(), 1);
            EXPECT_EQ(ui->subtitleText->text, "At the beach");
        }
        // Destroyed at once, so that the next row starts without this row's canvas.
        engine::destroyImmediate(&root);
    }
}

TEST_F(MessagesAndAlertsTest, TheModalDialogTakesPlainOrLocalizedTextsAndMoves) {
    engine::GameObject& root = scene.canvas("Modal");
    auto* dialog = root.addComponent<UIModalTextDialog>();
    engine::GameObject& title = child(root, "Title");
    title.addComponent<engine::Text>();
    dialog->titleText = title.addComponent<engine::LocalizedText>();
    // Both localized components start switched off, so that the later checks show that localized
    // texts switch them on.
    dialog->titleText->setEnabled(false);
    engine::GameObject& message = child(root, "Message");
    message.addComponent<engine::Text>();
    dialog->messageText = message.addComponent<engine::LocalizedText>();
    dialog->messageText->setEnabled(false);
    engine::GameObject& box = child(root, "Dialog");
    dialog->dialog = &engine::RectTransform::of(box);

    // Plain strings go straight into the Text beside each localized component, and are read back
    // without a frame.
    dialog->setMessage(std::string("Oops"), std::string("No internet"), false);
    EXPECT_EQ(title.getComponent<engine::Text>()->text, "Oops");
    EXPECT_EQ(message.getComponent<engine::Text>()->text, "No internet");
    // The same dialog now takes references. The check is on the entry handed over, since this test
    // registers no tables to resolve it.
    dialog->setMessage(engine::LocalizedString("UI", 5), engine::LocalizedString("UI", 6), true);
    EXPECT_TRUE(dialog->titleText->enabled());
    EXPECT_TRUE(dialog->messageText->enabled());
    EXPECT_EQ(dialog->titleText->stringReference().tableEntryReference, 5);
    // Moves add up and do not replace each other: from (0, 0), (10, -20) and then (5, 5) lead to
    // (15, -15).
    dialog->moveDialog({10, -20});
    dialog->moveDialog({5, 5});
    EXPECT_EQ(dialog->dialog->anchoredPosition(), engine::Vector2(15, -15));
}

}  // namespace
