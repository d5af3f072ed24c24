// Two static settings of the touch hub's namespace: hapticsEnabled (toggled by the settings screen's haptics
// button) and touchScale (nothing sets or reads it).
#pragma once

namespace Vimbel {

class Constants {
  public:
    static inline bool hapticsEnabled = true;
    static inline float touchScale = 0;
};

}  // namespace Vimbel
