// A field that names a developer action of its owner: it holds no data; calling the owner's
// DebugActionButtonHolder::handleDebugButtonPressed with the field runs that action.
#pragma once

struct DebugActionButton {};
