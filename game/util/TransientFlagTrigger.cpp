#include "game/util/TransientFlagTrigger.h"

std::map<std::string, bool, std::less<>>& TransientFlagTrigger::flags() {
    static std::map<std::string, bool, std::less<>> table;
    return table;
}

bool TransientFlagTrigger::getBool(std::string_view key, bool defaultValue) {
    auto& table = flags();
    auto it = table.find(key);
    return it == table.end() ? defaultValue : it->second;
}

void TransientFlagTrigger::setBool(std::string_view key, bool value) {
    flags().insert_or_assign(std::string(key), value);
}

void TransientFlagTrigger::describe(engine::TypeBuilder<TransientFlagTrigger>& t) {
    t.field("transientKey", &TransientFlagTrigger::transientKey)
        .field("defaultValue", &TransientFlagTrigger::defaultValue)
        .field("onTrue", &TransientFlagTrigger::onTrue)
        .field("onFalse", &TransientFlagTrigger::onFalse)
        .field("currentValue", &TransientFlagTrigger::currentValue)
        .operation("toggle", &TransientFlagTrigger::toggle)
        .operation("setValue", &TransientFlagTrigger::setValue);
}

void TransientFlagTrigger::onEnable() {
    currentValue = getBool(transientKey, defaultValue);
    announce();
}

void TransientFlagTrigger::toggle() {
    store(!currentValue);
    announce();
}

void TransientFlagTrigger::setValue(bool b) {
    if (b == currentValue) return;
    store(b);
    announce();
}

void TransientFlagTrigger::store(bool value) {
    currentValue = value;
    setBool(transientKey, value);
}

void TransientFlagTrigger::announce() {
    if (currentValue) {
        onTrue.invoke();
    } else {
        onFalse.invoke();
    }
}

PP_TYPE_IMPL(TransientFlagTrigger)
