/*
 * Holds the shared generator, created on first use, and the trimming of decimal text.
 */
#include "game/util/CollectionUtils.h"

engine::Random& CollectionUtils::rand() {
    static engine::Random shared;
    return shared;
}

std::string CollectionUtils::normalizeDecimal(std::string_view value) {
    const size_t point = value.find('.');
    // Without a point the zeros are significant: "100" stays "100".
    if (point == std::string_view::npos) return std::string(value);
    size_t end = value.size();
    while (end > point + 1 && value[end - 1] == '0')
        --end;
    // No fractional digit is left, so the point goes too: "2.000" becomes "2".
    if (end == point + 1) end = point;
    const std::string_view kept = value.substr(0, end);
    // "-0.00" is trimmed to "-0", which loses its sign here.
    return kept == "-0" ? std::string("0") : std::string(kept);
}
