#include "game/ui/LevelUI.h"

#include "engine/ui/event_system.h"
#include "game/ui/StopInputManagerTouch.h"

bool LevelUI::isButtonAtScreenPosition(engine::Vector2 touchPosition) {
    for (const engine::RaycastResult& hit : engine::EventSystem::current().raycastAll(touchPosition)) {
        engine::GameObject* object = hit.gameObject.get();
        if (object && object->getComponent<StopInputManagerTouch>()) return true;
    }
    return false;
}

PP_REGISTER_TYPE(LevelUI)
