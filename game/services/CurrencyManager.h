// The player's soft-currency balance (coins), one per game, kept in the stored settings under
// "CurrencyCount".
//
// The balance never leaves [0, INT32_MAX]: a sum is taken in 64 bits and saturates at either end, so a
// large reward never wraps it round, and spending more than the balance leaves 0. A stored value outside
// that range (a hand-edited or foreign file) is clamped when it is read. Every change is written to the
// store at once and handed to its writer, which coalesces the requests and never blocks the frame.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CurrencyManager : public engine::Behaviour {
    PP_TYPE(CurrencyManager, engine::Behaviour)
  public:
    static constexpr const char* CURRENCY_COUNT_CONFIG = "CurrencyCount";

    // The balance; read directly by the currency panel and the multipliers.
    std::int32_t count = 0;

    static void describe(engine::TypeBuilder<CurrencyManager>&) {}

    // The single instance (null before one woke or after it was destroyed).
    static CurrencyManager* Instance() { return instance_.get(); }
    // The balance of the instance, or the stored one when there is none.
    static std::int32_t currentCount();
    // The stored balance, clamped to [0, INT32_MAX]; 0 on a fresh install.
    static std::int32_t loadStoredCount();

    int getCurrencyCount() const { return count; }
    void addCurrency(int amount);
    void removeCurrency(int amount);
    // Adds to the instance's balance, or to the stored one while none runs (the developer console).
    static void addToBalance(int amount);

  protected:
    void awake() override;

  private:
    // Saturates `sum` into the balance, stores it and requests a save.
    void store(std::int64_t sum);

    static inline engine::Handle<CurrencyManager> instance_;
};
