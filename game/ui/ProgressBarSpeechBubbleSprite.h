// A bubble with a title and a progress bar fed by a progress provider: the fill shrinks from full to empty
// as the progress goes from 0 to 1 (clamped).
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine
class ProgressProvider;

class ProgressBarSpeechBubbleSprite : public OverheadSpeechSprite {
    PP_TYPE(ProgressBarSpeechBubbleSprite, OverheadSpeechSprite)
  public:
    engine::Handle<engine::RectTransform> progressBarContainer;
    engine::Handle<engine::RectTransform> progressBarFill;
    float progressBarWidth = 0;  // the full fill, measured when created
    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::LocalizedText> localizeStringEvent;
    engine::Color color = engine::Color::white();
    std::string title;

    static void describe(engine::TypeBuilder<ProgressBarSpeechBubbleSprite>& t);

    // From the "Levels" table.
    void setMessage(int64_t keyId, const std::string& fallback);
    // keyId 0 shows the fallback; otherwise the entry's text once it arrives.
    void setMessage(const std::string& table, int64_t keyId, const std::string& fallback);
    void onUpdateString(const std::string& s);
    void updateText();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection updateConnection_;
};
