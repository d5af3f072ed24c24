// The base of the hexagon family's full-screen views: a canvas group that fades the whole view in or out
// in 0.1 s. Shown, the view is opaque, interactive and blocks touches; hidden, it is transparent and lets
// touches through. A new fade replaces one still running. The scene binds buttons and events to the
// views' operations; no code of the family opens or closes a view.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas_group.h"

namespace Hexa {

class BaseView : public engine::Behaviour {
    PP_TYPE(BaseView, engine::Behaviour)
  public:
    static constexpr float kFadeSeconds = 0.1f;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool isShow = false;

    static void describe(engine::TypeBuilder<BaseView>& t);

    virtual void initView() = 0;
    virtual void showView();
    virtual void showView(std::string content);
    virtual void hideView();

  protected:
    // The fade is bound to the group, so a destroyed view ends it silently.
    void fade(float to, bool shown);
};

}  // namespace Hexa
