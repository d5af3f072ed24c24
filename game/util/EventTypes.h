// The kit's typed designer-bound events, one argument each. They add nothing to the engine's event; the
// names say what a behaviour reports.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

using BoolEvent = engine::PersistentEvent<bool>;
using TransformEvent = engine::PersistentEvent<engine::Handle<engine::Transform>>;
using ToggleBooleanEvent = engine::PersistentEvent<bool>;
using FloatEaseValueEvent = engine::PersistentEvent<float>;
using EventColor = engine::PersistentEvent<engine::Color>;
using EventVector3 = engine::PersistentEvent<engine::Vector3>;
