// Installs this folder's services as GameServices, for the game flow and the A/B tests of game/core. The
// app calls it once at start-up, before the boot scene loads; tests that need the services call it in their
// set-up. Calling it again installs a fresh copy.
#pragma once

void registerGameServices();
