// The type information of this module's types whose headers have no source file of their own.
#include "game/services/camera/CameraFovDefinition.h"
#include "game/services/camera/CameraObject.h"

PP_TYPE_IMPL(CameraFovDefinition)
PP_TYPE_IMPL(CameraObject)
