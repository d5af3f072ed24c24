// Saves off the frame for the running game: turns the process-wide settings store's writer thread on
// (see settings.h) and flushes it whenever the application is paused (sent to the background) and when
// it quits, so the player's progress is on disk before the system may end the process. Calling it again
// connects nothing twice; after Application::reset() it connects anew.
#pragma once

namespace engine {

void writeSettingsInBackground();

}  // namespace engine
