/*
 * Checks when the currency panel rewrites its labels: on its first refresh, on a timer, and during
 * an animated count-up. The fixture puts a currency manager beside a panel with two labels, and
 * the tests change the balance and read the text back.
 */
#include "game/ui/rewards/CurrencyPanel.h"

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/services/CurrencyManager.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;

class CurrencyPanelTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        currency = gameObject->addComponent<CurrencyManager>();
        GameObject* object = GameObject::create("CurrencyPanel");
        GameObject* label = GameObject::create("Count", &object->transform());
        GameObject* diamonds = GameObject::create("Diamonds", &object->transform());
        panel = object->addComponent<CurrencyPanel>();
        panel->text = label->addComponent<engine::Text>();
        panel->diamondText = diamonds->addComponent<engine::Text>();
    }

    std::string shown() const { return panel->text->text; }

    CurrencyManager* currency = nullptr;
    CurrencyPanel* panel = nullptr;
};

TEST_F(CurrencyPanelTest, TheFirstRefreshWritesAndAnUnchangedCountWritesNothing) {
    currency->addCurrency(120);
    step();  // start: the first refresh
    EXPECT_EQ(shown(), "120");
    EXPECT_EQ(panel->diamondText->text, "0");
    EXPECT_EQ(panel->lastCurrencyUpdate, 120);

    // Written straight into the labels to reveal a rewrite: the markers survive as long as the
    // count equals the cached 120.
    panel->text->text = "marker";
    panel->diamondText->text = "marker";
    panel->updateText();
    EXPECT_EQ(shown(), "marker");
    EXPECT_EQ(panel->diamondText->text, "marker");

    currency->addCurrency(5);
    panel->updateText();
    EXPECT_EQ(shown(), "125");
    // The diamonds have not changed, yet their marker is gone: a new currency count makes the
    // panel write both labels.
    EXPECT_EQ(panel->diamondText->text, "0");
}

TEST_F(CurrencyPanelTest, TheRefreshRunsTwoSecondsAfterEnablingAndStopsWhenCleared) {
    panel->updatePeriod = 0.5f;
    step();
    EXPECT_EQ(shown(), "0");
    currency->addCurrency(30);
    // The first timed refresh waits 2 s, whatever the period: nothing shows after 1.8 s, the 30 is
    // there after 2.1 s. From then on the period of 0.5 s applies.
    runSeconds(1.8f);
    EXPECT_EQ(shown(), "0");
    runSeconds(0.3f);
    EXPECT_EQ(shown(), "30");

    currency->addCurrency(10);
    runSeconds(0.55f);
    EXPECT_EQ(shown(), "40");

    panel->updatePeriodically = false;
    currency->addCurrency(10);
    // Four periods long, so a refresh still running would have shown the 50.
    runSeconds(2);
    EXPECT_EQ(shown(), "40");
}

TEST_F(CurrencyPanelTest, ACountUpShowsTheStartFirstAndTheEndLast) {
    // Gets the first refresh out of the way, which caches a count of 0, before the count-up takes
    // over the label.
    step();
    panel->animateCount(1.6f, 500, 875);
    // The first value is read before any step, so the start has to be shown by the call itself.
    std::vector<int> values{std::stoi(shown())};
    for (int frame = 0; frame < 120; ++frame) {
        step();
        values.push_back(std::stoi(shown()));
    }
    EXPECT_EQ(values.front(), 500);
    EXPECT_EQ(values.back(), 875);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]) << "frame " << i;
    // 121 values were taken, so this is number 30, early enough to lie strictly between the two
    // ends.
    EXPECT_GT(values[values.size() / 4], 500);  // it counts through the values, not in one jump
    EXPECT_LT(values[values.size() / 4], 875);
    // The count-up leaves the refresh's cache alone.
    EXPECT_EQ(panel->lastCurrencyUpdate, 0);
}

}  // namespace
