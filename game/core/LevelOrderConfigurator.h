// Turns a short swap string into a new order of a level list. The string is read in pairs of characters,
// each pair a move of the entry at the first position to the second (A-Z 0-25, a-z 26-51, 0-9 52-61, the
// characters ':' to '@' 62-68). A string of odd length, a character outside that alphabet or a position
// outside the list rejects the whole string: nothing is applied.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class LevelDefinitionList;

class LevelOrderConfigurator : public engine::Behaviour {
    PP_TYPE(LevelOrderConfigurator, engine::Behaviour)
  public:
    struct LevelOrderSwap {
        int fromIndex = 0;
        int toIndex = 0;
    };

    static void configureLevelOrder(LevelDefinitionList& list, const std::string& levelOrderString);
    // The 0-based position a character stands for, -1 for any other character.
    static int asciiToLevelIndex(char ascii);
    // Starts from the identity order of the list and applies the moves in turn, then hands the order to
    // the list. Moves outside the list are refused whole (logged).
    static void performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps, LevelDefinitionList& list);
};
