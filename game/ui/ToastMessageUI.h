// A toast: a short message with an optional icon that hides and destroys itself after `duration`
// seconds (plus the 0.4 s fade). A colour other than opaque black tints its background. Its text is the
// shared palette's panel text on the panel colour and white on any other background.
#pragma once

#include <memory>
#include <string>

#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIStyle.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

class ToastMessageUI : public UIManager {
    PP_TYPE(ToastMessageUI, UIManager)
  public:
    enum class ToastType { Success = 0, Failure = 1, Info = 2 };
    struct ToastMessage {
        std::string message;
        engine::LocalizedString localizedMessage;
        ToastType type = ToastType::Info;
        std::shared_ptr<engine::Sprite> icon;
    };

    engine::Handle<engine::RichText> text;
    float duration = 3;
    std::string message;
    engine::LocalizedString localizedMessage;
    // Opaque black keeps the template's background colour.
    engine::Color color{0, 0, 0, 1};
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> icon;
    std::shared_ptr<engine::Sprite> iconSprite;
    engine::Color successColor = UIStyle::kSuccess;
    engine::Color failColor = UIStyle::kDanger;
    engine::Color infoColor = UIStyle::shared().panel;

    static void describe(engine::TypeBuilder<ToastMessageUI>& t);

    // The colour of the type; transparent black for a value that is none of them.
    engine::Color getColor(ToastType type) const;

  protected:
    void start() override;
};
