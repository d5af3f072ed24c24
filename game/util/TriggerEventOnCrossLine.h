// Despite its name, exactly a TriggerEventOnDisable: it invokes its listeners each time it is disabled.
#pragma once

#include "game/util/TriggerEventOnDisable.h"

class TriggerEventOnCrossLine : public TriggerEventOnDisable {
    PP_TYPE(TriggerEventOnCrossLine, TriggerEventOnDisable)
};
