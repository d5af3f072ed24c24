#include "game/util/CollectionUtils.h"

engine::Random& CollectionUtils::rand() {
    static engine::Random shared;
    return shared;
}

std::string CollectionUtils::normalizeDecimal(std::string_view value) {
    std::string text(value);
    const size_t point = text.find('.');
    if (point == std::string::npos) return text;
    size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0')
        --end;
    if (end == point + 1) end = point;
    text.erase(end);
    if (text == "-0") text = "0";
    return text;
}
