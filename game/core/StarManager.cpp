/*
 * Reads and changes the star count through a PersistedInt asset, or through a plain member when
 * the asset does not resolve. Reading and adding both ask stored() for the asset, so they choose
 * the same place for the count.
 */
#include "game/core/StarManager.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/util/StoredCounters.h"

void StarManager::describe(engine::TypeBuilder<StarManager>& t) {
    t.field("starCount", &StarManager::starCount);
}

PersistedInt* StarManager::stored() {
    PersistedInt* value = starCount.get();
    if (!value && !reportedMissing_) {
        // Set before logging, so later calls that find no asset stay silent.
        reportedMissing_ = true;
        engine::Log::error("StarManager \"" + gameObject().name() +
                               "\": field \"starCount\" names no PersistedInt asset" +
                               (starCount.empty() ? std::string() : " (\"" + starCount.path() + "\")") +
                               "; stars are not kept",
                           this);
    }
    return value;
}

int StarManager::getStarCount() {
    PersistedInt* value = stored();
    // A negative stored value is only hidden here; it stays in the asset until addStars writes a
    // new count.
    return std::max(0, value ? int(value->getValue()) : unstoredCount_);
}

void StarManager::addStars(int count) {
    // With 3 stars, a count of -5 gives -2, which is kept as 0. A payment that is too large is not
    // refused, so a caller that must not overspend has to compare with getStarCount() first.
    const int32_t next = std::max<int32_t>(0, StoredCounters::saturatingAdd(getStarCount(), count));
    if (PersistedInt* value = stored())
        value->setValue(next);
    else
        unstoredCount_ = next;
}

PP_TYPE_IMPL(StarManager)
