/*
 * Switches the settings store to background writing and hooks its flush to the application's pause
 * and quit events. The connections live in a static, so later calls can tell whether they still
 * hold.
 */
#include "engine/app/background_settings.h"

#include "engine/app/application.h"
#include "engine/settings/settings.h"

namespace engine {
namespace {

struct FlushConnections {
    Connection onPause;
    Connection onQuit;
};

FlushConnections& connections() {
    static FlushConnections c;
    return c;
}

}  // namespace

void writeSettingsInBackground() {
    Settings::instance().setWriteInBackground(true);
    FlushConnections& c = connections();
    if (!c.onPause.connected()) {
        c.onPause = Application::pauseChanged().connect([](bool paused) {
            // The event also fires with false on resume, which needs no flush.
            if (paused) Settings::instance().flush();
        });
    }
    if (!c.onQuit.connected())
        c.onQuit = Application::quitting().connect([] { Settings::instance().flush(); });
}

}  // namespace engine
