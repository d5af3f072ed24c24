/*
 * Builds one tappable text line per listed feature flag when it starts, then keeps the lines and a
 * details text current through refreshText(). featureFlagTexts and featureFlags are parallel
 * vectors, and a line's index in them is what its click listener passes to handleFlagTap(). A flag
 * tap goes through validate(), toggles the flag and rewrites the texts. The remaining operations
 * call the haptics, currency and locale services directly or open another debug screen from a
 * template.
 */
#include "game/ui/FeatureFlagsDebugConsoleUI.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/services/event_analytics.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/DebugConsole.h"
#include "game/core/FeatureFlagABTests.h"
#include "game/core/FeatureFlags.h"
#include "game/core/FeatureValue.h"
#include "game/core/ForcedABConfig.h"
#include "game/core/GameManager.h"
#include "game/services/CurrencyManager.h"
#include "game/ui/DeveloperScreens.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(FeatureFlagsDebugConsoleUI)

namespace {

const char* reachabilityName(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumerators handled above.
    return "NotReachable";
}

// Gives null when there is no registry, no A/B object or no active test key, so callers need a
// single check before they print the key and value.
const FeatureFlagABTests* activeTest() {
    FeatureFlags* flags = FeatureFlags::Instance();
    const FeatureFlagABTests* ab = flags ? flags->ab.get() : nullptr;
    return ab && !ab->activeTestKey.empty() ? ab : nullptr;
}

// An unset template gives null instead of a copy.
engine::GameObject* instantiateTemplate(FeatureFlagsDebugConsoleUI::Template& prefab) {
    engine::GameObject* original = prefab.get();
    return original ? engine::instantiate(*original) : nullptr;
}

}  // namespace

void FeatureFlagsDebugConsoleUI::describe(engine::TypeBuilder<FeatureFlagsDebugConsoleUI>& t) {
    t.field("textPrefab", &FeatureFlagsDebugConsoleUI::textPrefab)
        .field("container", &FeatureFlagsDebugConsoleUI::container)
        .field("adManagerDebugUIPrefab", &FeatureFlagsDebugConsoleUI::adManagerDebugUIPrefab)
        .field("hapticSensitivityDebugUIPrefab", &FeatureFlagsDebugConsoleUI::hapticSensitivityDebugUIPrefab)
        .field("versionText", &FeatureFlagsDebugConsoleUI::versionText)
        .field("levelCompatibilityVersionText", &FeatureFlagsDebugConsoleUI::levelCompatibilityVersionText)
        .field("conditions", &FeatureFlagsDebugConsoleUI::conditions)
        .operation("handleHaptic_ReleaseAndInit", &FeatureFlagsDebugConsoleUI::handleHaptic_ReleaseAndInit)
        .operation("handleHaptic_StopController", &FeatureFlagsDebugConsoleUI::handleHaptic_StopController)
        .operation("handleHaptic_StopHapticsLibrary",
                   &FeatureFlagsDebugConsoleUI::handleHaptic_StopHapticsLibrary)
        .operation("handleHaptic_Reset", &FeatureFlagsDebugConsoleUI::handleHaptic_Reset)
        .operation("clickAddCoinsText", &FeatureFlagsDebugConsoleUI::clickAddCoinsText)
        .operation("showAdStats", &FeatureFlagsDebugConsoleUI::showAdStats)
        .operation("showHapticSensitivityDebugUIPrefab",
                   &FeatureFlagsDebugConsoleUI::showHapticSensitivityDebugUIPrefab)
        .operation("handleLocaleClick", &FeatureFlagsDebugConsoleUI::handleLocaleClick);
}

void FeatureFlagsDebugConsoleUI::forceABConfig(const std::string& config) {
    ForcedABConfig::forceABConfig(config);
}

std::string FeatureFlagsDebugConsoleUI::getABConfig(const std::string& name) {
    return ForcedABConfig::getABConfig(name);
}

// An empty condition list means no filter; otherwise the flag's key must equal one of the named
// flags exactly.
bool FeatureFlagsDebugConsoleUI::listed(const FeatureValue& value) const {
    if (conditions.empty()) return true;
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const FeatureFlagCondition& c) { return c.featureFlagName == value.getKey(); });
}

void FeatureFlagsDebugConsoleUI::start() {
    // validate() measures its guard time from here.
    startTimestamp = engine::Time::time();
    engine::RectTransform* box = container.get();
    FeatureFlags* registry = FeatureFlags::Instance();
    engine::GameObject* line = textPrefab.get();
    if (registry && box && line) {
        // Walking backwards while putting each new line first keeps the registry's order on
        // screen: for flags A, B, C the lines are made as C, B, A and read A, B, C from the top.
        // The vectors keep the creation order, so index 0 is C.
        for (auto it = registry->flags.rbegin(); it != registry->flags.rend(); ++it) {
            FeatureValue* value = *it;
            if (!value || !listed(*value)) continue;
            engine::GameObject* instance = engine::instantiate(*line, &box->transform());
            instance->transform().setAsFirstSibling();
            engine::TextGraphic* text =
                TransformUtils::find<engine::TextGraphic>(&instance->transform(), 5, true);
            if (text) text->setText(value->getSummary());
            // Taken before the push below, so it is the position this flag is about to get. The
            // listener captures the index and not the flag, and the entries must therefore keep
            // their places while the lines exist.
            const size_t index = featureFlags.size();
            if (engine::Button* button =
                    TransformUtils::find<engine::Button>(&instance->transform(), 5, true))
                button->onClick.addListener([this, index] { handleFlagTap(index); }, this);
            // Added even when the line has no text, because skipping it would shift the later
            // texts against their flags; refreshText() passes over the empty handle.
            featureFlagTexts.emplace_back(text);
            featureFlags.push_back(value);
        }
    }
    refreshText();
    if (engine::TextGraphic* version = versionText.get()) {
        std::string text;
        // An active test named "x" with value 2 puts "AB Test: x (2)" on a line above the version;
        // without one the text is the version alone.
        if (const FeatureFlagABTests* ab = activeTest())
            text = "AB Test: " + ab->activeTestKey + " (" + std::to_string(ab->activeTestValue) + ")\n";
        version->setText(text + "v" + engine::Application::version());
    }
    // Counts every child of the container, including any that were there before the flag lines: 10
    // children give a height of 350.
    if (box)
        box->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       kLineHeight * float(box->transform().childCount()));
    UIManager::start();
}

// Rewrites every flag line, not just the tapped one, and then the details text. It can be called
// at any time after the lines are built, and a missing text is skipped without stopping the
// others.
void FeatureFlagsDebugConsoleUI::refreshText() {
    for (size_t i = 0; i < featureFlagTexts.size() && i < featureFlags.size(); ++i)
        if (engine::TextGraphic* text = featureFlagTexts[i].get())
            text->setText(featureFlags[i]->getSummary());
    engine::TextGraphic* details = levelCompatibilityVersionText.get();
    if (!details) return;
    std::string text = "App Version: " + engine::Application::version() +
                       " (prod Internet: " + reachabilityName(engine::Application::internetReachability()) +
                       ")";
    if (const FeatureFlagABTests* ab = activeTest())
        text += " Active A/B: " + ab->activeTestKey + "=" + std::to_string(ab->activeTestValue);
    // The variant is shown only together with a testing id; with an empty id the whole analytics
    // part is left out.
    const std::string testingId = engine::EventAnalytics::getABTestingId();
    if (!testingId.empty())
        text += std::string(" ") + kAnalyticsABLabel + testingId + " " +
                engine::EventAnalytics::getABTestingVariantId();
    const std::string forced = ForcedABConfig::stored();
    if (!forced.empty()) text += " Forced A/B: " + forced;
    details->setText(text);
}

// Uses game time, so the wait follows the time scale. A console started at 12.0 accepts input from
// 13.0 on, that moment included.
bool FeatureFlagsDebugConsoleUI::validate() const {
    return engine::Time::time() - startTimestamp >= kGuardSeconds && inputEnabled;
}

void FeatureFlagsDebugConsoleUI::handleFlagTap(size_t line) {
    // With three lines the valid indexes are 0 to 2, and 3 is ignored.
    if (!validate() || line >= featureFlags.size()) return;
    featureFlags[line]->toggle();
    refreshText();
}

void FeatureFlagsDebugConsoleUI::handleHaptic_ReleaseAndInit() {
    engine::Haptics::release();
    // The delayed call is scheduled on the GameManager and captures nothing, so it does not depend
    // on this console still being open. Without a GameManager only the release takes place.
    if (GameManager* game = GameManager::Instance())
        game->executeActionAfterDelay(0.25f, [] { engine::Haptics::initialize(); });
}

void FeatureFlagsDebugConsoleUI::handleHaptic_StopController() {
    engine::Haptics::stop();
}

void FeatureFlagsDebugConsoleUI::handleHaptic_StopHapticsLibrary() {
    engine::Haptics::stop();
}

void FeatureFlagsDebugConsoleUI::handleHaptic_Reset() {
    engine::Haptics::stop();
}

// Not held back by validate(), so it also works in the console's first second; each call adds 300
// coins.
void FeatureFlagsDebugConsoleUI::clickAddCoinsText() {
    CurrencyManager::addToBalance(kAddedCoins);
}

void FeatureFlagsDebugConsoleUI::showAdStats() {
    // A console filtered by conditions does not offer the ad statistics.
    if (!validate() || !conditions.empty()) return;
    // Keeps a single ad screen open: while one is found, another tap creates nothing.
    if (!engine::findObjectsOfType<AdManagerDebugUI>().empty()) return;
    instantiateTemplate(adManagerDebugUIPrefab);
}

// Allows one panel at a time like showAdStats(), but also works in a console filtered by
// conditions.
void FeatureFlagsDebugConsoleUI::showHapticSensitivityDebugUIPrefab() {
    if (!validate()) return;
    if (!engine::findObjectsOfType<HapticSensitivityDebugUI>().empty()) return;
    instantiateTemplate(hapticSensitivityDebugUIPrefab);
}

void FeatureFlagsDebugConsoleUI::handleLocaleClick() {
    DebugConsole::selectNextLocale();
    // Brings the flag summaries and details up to date after the locale switch.
    refreshText();
}
