// An inspector button field: the level editor shows it as a button and, when pressed, calls its owner's
// DebugActionButtonHolder::handleDebugButtonPressed with the field. It carries no behaviour in the game.
#pragma once

struct DebugActionButton {};
