// The balance family's level HUD. This much is what the level reaches: on success it switches its
// buttons off.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/ui/LevelUI.h"

namespace BalanceScale {

class BalanceScaleLevelUI : public LevelUI {
    PP_TYPE_NAMED(BalanceScaleLevelUI, LevelUI, "BalanceScale.BalanceScaleLevelUI")
  public:
    // Deactivates every button of the HUD.
    void handleLevelCompleted() override;
    // A short message anchored at a scene object (a refused move). The HUD keeps the latest one.
    void showInfoMessage(const std::string& message, engine::Transform* anchor);

    std::string infoMessage;
    engine::Handle<engine::Transform> infoMessageAnchor;
};

}  // namespace BalanceScale
