/*
 * Keeps a localized text up to date on its object while the component is enabled. Enabling
 * connects to the locale change event and resolves once; disabling disconnects. The setters, the
 * locale event and the "refreshString" operation all lead to refreshString(), which resolves the
 * reference, stores the result and passes it on.
 */
#include "engine/localization/localized_text.h"

#include <nlohmann/json.hpp>

#include "engine/localization/localization_settings.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::describe(TypeBuilder<LocalizedText>& t) {
    t.field("stringReference", &LocalizedText::stringReference_)
        .field("onUpdateString", &LocalizedText::onUpdateString)
        .field("writeToText", &LocalizedText::writeToText)
        .operation("refreshString", [](LocalizedText& self, const OperationArg&) { self.refreshString(); });
}

void LocalizedText::onEnable() {
    localeConnection_ = LocalizationSettings::selectedLocaleChanged().connect(
        [this](const Locale&) { guardedCall(this, [this] { refreshString(); }); }, this);
    refreshString();
}

void LocalizedText::onDisable() {
    localeConnection_.disconnect();
}

void LocalizedText::setStringReference(LocalizedString reference) {
    stringReference_ = std::move(reference);
    // While disabled, the setters only store the value; onEnable() resolves it later.
    if (isActiveAndEnabled()) refreshString();
}

void LocalizedText::setTable(std::string table) {
    stringReference_.tableReference = std::move(table);
    if (isActiveAndEnabled()) refreshString();
}

void LocalizedText::setEntry(int64_t keyId) {
    stringReference_.tableEntryReference = keyId;
    if (isActiveAndEnabled()) refreshString();
}

void LocalizedText::setArguments(std::vector<std::string> arguments) {
    stringReference_.arguments = std::move(arguments);
    if (isActiveAndEnabled()) refreshString();
}

// Changes made through the mutable stringReference() show only after this is called. When nothing
// is found, the previous text, the labels and the listeners are left alone.
bool LocalizedText::refreshString() {
    if (!isActiveAndEnabled() || stringReference_.isEmpty()) return false;
    const auto r = stringReference_.resolve();
    // Updated even when the lookup fails, so the key can be empty while resolvedText_ still holds
    // an earlier text.
    resolvedEntryKey_ = r.entryKey;
    if (!r.found) return false;
    resolvedText_ = r.text;
    if (writeToText)
        for (TextGraphic* t : getComponents<TextGraphic>())
            t->text = resolvedText_;
    // Runs after the labels are written, so listeners find them already updated.
    onUpdateString.invoke(resolvedText_);
    return true;
}

}  // namespace engine

PP_TYPE_IMPL(engine::LocalizedText)
