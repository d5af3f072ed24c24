// Chooses a share of the players once per installation: the first isChosen() draws with `probability`
// and keeps the answer in the stored settings under `persistenceKey` (1 chosen, 2 not chosen).
#pragma once

#include <string>

class RandomPlayerSampler {
  public:
    float probability = 0.0f;
    std::string persistenceKey;
    bool randomChosenPlayerWithoutHalloweenABTest = false;

    RandomPlayerSampler(std::string persistenceKey, float probability)
        : probability(probability), persistenceKey(std::move(persistenceKey)) {}

    // Draws on first use (stored without saving the settings), then answers what is stored.
    bool isChosen();
    // Stores the choice and saves the settings.
    void setChosen(bool chosen);
    static int chosenAsIndex(bool chosen) { return chosen ? 1 : 2; }
};
