// What the hexagon level starts: the hexagon family's game manager derives from this, so the level can
// start it and copy the family's character template without knowing the family.
#pragma once

#include "engine/scene/component.h"

class HexaGameHost : public engine::Behaviour {
    PP_TYPE(HexaGameHost, engine::Behaviour)
  public:
    // Builds the board of the current level and fills the piece holder.
    virtual void playGame() = 0;
    // Lets the board take touches.
    virtual void enterPlaying() = 0;
    // True when the family's own home screen starts the board: the level's start then leaves it alone.
    virtual bool startsFromHome() const { return false; }
    // The template the level copies for each marching character, nullptr when there is none.
    virtual const engine::GameObject* characterTemplate() const { return nullptr; }
    // Plays the family's board `board` as one level of a sequence the family does not own (the main road):
    // the home screen is left, the screens show `shownLevel`, the family's stored level stays as it is, and
    // the board's end goes to HexaLevel::handleBoardEnded instead of the family's own result popups.
    virtual void playBoardOfSequence(int board, int shownLevel) = 0;
};
