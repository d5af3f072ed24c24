/*
 * Keeps the choice as one stored integer, where 0 means not drawn yet; a refusal is therefore
 * stored as 2.
 */
#include "game/util/RandomPlayerSampler.h"

#include "engine/random/rand.h"
#include "engine/settings/settings.h"

bool RandomPlayerSampler::isChosen() {
    engine::Settings& store = engine::Settings::instance();
    int stored = store.getInt(persistenceKey, 0);
    if (stored == 0) {
        // A draw of 25 becomes 0.25 and is chosen at probability 0.3; probability 0 chooses
        // nobody.
        stored = chosenAsIndex(engine::Rand::range(0.0f, 100.0f) / 100.0f < probability);
        store.setInt(persistenceKey, stored);
    }
    return stored == 1;
}

void RandomPlayerSampler::setChosen(bool chosen) {
    engine::Settings& store = engine::Settings::instance();
    store.setInt(persistenceKey, chosenAsIndex(chosen));
    store.save();
}
