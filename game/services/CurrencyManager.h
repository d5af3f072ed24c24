// The player's soft-currency balance (coins), kept in the stored settings under "CurrencyCount". The count
// never goes below 0 and saturates at the largest 32-bit value.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CurrencyManager : public engine::Behaviour {
    PP_TYPE(CurrencyManager, engine::Behaviour)
  public:
    static constexpr const char* kCurrencyCountConfig = "CurrencyCount";

    // The manager that woke last; none before one wakes or once it is destroyed.
    static CurrencyManager* Instance() { return instance_.get(); }

    int count = 0;

    int getCurrencyCount() const { return count; }
    // count + amount, at least 0, stored at once and handed to the settings' writer.
    void addCurrency(int amount);
    void removeCurrency(int amount) { addCurrency(amount == INT32_MIN ? INT32_MAX : -amount); }
    // The stored balance, read as at least 0.
    static int storedCount();
    // Adds to the running manager's balance, or to the stored one while none runs.
    static void addToBalance(int amount);

  protected:
    void awake() override;

  private:
    static inline engine::Handle<CurrencyManager> instance_;
};
