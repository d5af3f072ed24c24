/*
 * Checks that the currency balance stays between 0 and the largest 32-bit integer and is written
 * to the settings store with every change. A manager reads the stored balance as soon as it is
 * added to an object, so tests put a value in the store first and create the manager afterwards.
 * The store is then read directly, to tell what was saved from what the manager holds in memory.
 */
#include "game/services/CurrencyManager.h"

#include <limits>

#include "tests/game/services/GameServicesFixture.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class CurrencyManagerTest : public gametest::GameServicesTest {
  protected:
    CurrencyManager* makeManager() {
        engine::GameObject* object = engine::GameObject::create("Currency");
        return object->addComponent<CurrencyManager>();
    }
    // The odd default tells a missing key from a stored 0, which is a valid balance.
    std::int32_t stored() { return settings.store().getInt("CurrencyCount", -12345); }
};

TEST_F(CurrencyManagerTest, AFreshInstallStartsAtZero) {
    CurrencyManager* currency = makeManager();
    EXPECT_EQ(CurrencyManager::Instance(), currency);
    EXPECT_EQ(currency->getCurrencyCount(), 0);
    // Creating a manager reads the balance but writes nothing; the key appears with the first
    // change.
    EXPECT_FALSE(settings.store().hasKey("CurrencyCount"));
}

TEST_F(CurrencyManagerTest, TheBalanceSaturatesAtBothEndsAndIsStoredEachTime) {
    struct Case {
        std::int32_t start;
        bool remove;
        int amount;
        std::int32_t expected;
    };
    // Amounts may be negative, which turns adding into removing and the reverse. Examples: 40 -
    // 100 stops at 0, and 5 minus the smallest int would be far above the maximum, so it stops at
    // kMax.
    const Case cases[] = {
        {40, true, 100, 0},                                // spending more than the balance
        {40, false, 0, 40},                                // an unchanged balance is still stored
        {kMax - 10, false, 100, kMax},                     // a large reward never wraps to 0
        {kMax, false, kMax, kMax},                         //
        {5, false, -100, 0},                               // a negative reward
        {5, true, std::numeric_limits<int>::min(), kMax},  // removing INT_MIN does not overflow
        {100, true, 30, 70},                               //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << (c.remove ? " - " : " + ") << c.amount);
        settings.store().setInt("CurrencyCount", c.start);
        CurrencyManager* currency = makeManager();
        ASSERT_EQ(currency->count, c.start);
        // Removes the starting value so that the later check sees what the call itself wrote.
        // Without this, the row that adds 0 would pass even if nothing had been stored.
        settings.store().deleteKey("CurrencyCount");
        if (c.remove)
            currency->removeCurrency(c.amount);
        else
            currency->addCurrency(c.amount);
        EXPECT_EQ(currency->getCurrencyCount(), c.expected);
        EXPECT_EQ(stored(), c.expected);
        // Destroyed at once rather than at a later frame, so that no earlier manager is alive when
        // the next row creates its own.
        engine::destroyImmediate(&currency->gameObject());
    }
}

TEST_F(CurrencyManagerTest, TheBalanceIsSavedAndComesBackAfterARestart) {
    makeManager()->addCurrency(75);
    settings.reopen();
    EXPECT_EQ(CurrencyManager::loadStoredCount(), 75);
}

TEST_F(CurrencyManagerTest, AStoredBalanceBelowZeroIsReadAsZero) {
    settings.store().setInt("CurrencyCount", -500);
    EXPECT_EQ(makeManager()->count, 0);
    // The static accessor must agree with the manager's corrected count, not with the -500 still
    // put in the store above.
    EXPECT_EQ(CurrencyManager::currentCount(), 0);
}

}  // namespace
