// The progress system's designer-bound event: one float argument (a progress value or its change).
#pragma once

#include "engine/content/persistent_event.h"

using ProgressListenerEvent = engine::PersistentEvent<float>;
