// The feature-flag console of a developer build: it lists the feature flags (or only those its
// `conditions` name) as lines that switch a flag when tapped, shows the app version, the network state and
// the A/B test state, and offers buttons that reset the haptics, open the ad and haptic debug screens,
// cycle the language and add coins. The forced A/B configuration it shows is ForcedABConfig's.
//
// Guarded buttons (a flag line, the ad statistics, the haptic panel) act only once a second of game time
// has passed since the console started and while its input is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/handle.h"
#include "game/core/FeatureFlagCondition.h"
#include "game/ui/UIManager.h"

namespace engine {
class GameObject;
class RectTransform;
class TextGraphic;
}  // namespace engine
class FeatureValue;

class FeatureFlagsDebugConsoleUI : public UIManager {
    PP_TYPE(FeatureFlagsDebugConsoleUI, UIManager)
  public:
    using Template = engine::AssetRef<engine::GameObject>;
    static constexpr float kLineHeight = 35;
    static constexpr float kGuardSeconds = 1;
    static constexpr int kAddedCoins = 300;
    static constexpr const char* kAnalyticsABLabel = "Analytics A/B: ";

    Template textPrefab;  // one flag line: a UI text that carries a button
    engine::Handle<engine::RectTransform> container;
    float startTimestamp = 0;
    Template adManagerDebugUIPrefab;
    Template hapticSensitivityDebugUIPrefab;
    engine::Handle<engine::TextGraphic> versionText;
    engine::Handle<engine::TextGraphic> levelCompatibilityVersionText;
    std::vector<engine::Handle<engine::TextGraphic>> featureFlagTexts;
    std::vector<FeatureValue*> featureFlags;
    std::vector<FeatureFlagCondition> conditions;

    static void describe(engine::TypeBuilder<FeatureFlagsDebugConsoleUI>& t);

    static void forceABConfig(const std::string& config);
    static std::string getABConfig(const std::string& name);

    // A second has passed since the console started and its input is enabled.
    bool validate() const;
    void handleFlagTap(size_t line);
    void handleHaptic_ReleaseAndInit();
    void handleHaptic_StopController();
    void handleHaptic_StopHapticsLibrary();
    void handleHaptic_Reset();
    void clickAddCoinsText();
    void showAdStats();
    void showHapticSensitivityDebugUIPrefab();
    void handleLocaleClick();
    void refreshText();

  protected:
    void start() override;

  private:
    bool listed(const FeatureValue& value) const;
};
