#include "game/ui/UIModalTextDialog.h"

PP_REGISTER_TYPE(UIModalTextDialog)
