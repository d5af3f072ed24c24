// Tells the player that their progress could not be saved: a failure toast (the "templates/ui/toast"
// template, kept across scene loads until it has faded) over whatever is on screen, each time the settings
// store reports a failing save. The store reports a failure once and again only after a save has succeeded,
// so a full disk shows one toast, not one a level. Play goes on either way.
#pragma once

#include <string>

class ToastMessageUI;

namespace SaveFailureToast {

inline const std::string kMessage = "Could not save progress";
inline const std::string kTemplate = "templates/ui/toast";

// Listens to the settings store's save failures from now on (again after uninstall()).
void install();
void uninstall();
// Shows the toast; null when its template cannot be loaded (the content loader has said why).
ToastMessageUI* show();

}  // namespace SaveFailureToast
