/*
 * Builds the ordered sequence of levels and answers 1-based lookups in it. Building is a fixed
 * chain over one shared vector: collect, hide, exclude, register items, number. The steps that
 * drop or move levels run before those that write indexes, so the numbers written match the
 * finished order. Lookups build on first use, while the counting methods read whatever is there.
 */
#include "game/core/LevelDefinitionList.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/MoveLevelWhenSztuczka.h"
#include "game/core/ObjectionableContent.h"
#include "game/core/UnlockableItemLevel.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kMaxStepsToUnlock = 5;

std::string nameOf(const engine::Handle<LevelDefinition>& definition) {
    const LevelDefinition* d = definition.get();
    return d ? d->gameObject().name() : "null";
}

}  // namespace

// Registration appends to the items, so they are emptied here or a rebuild would list them twice.
// The emptied sequence and the cleared flag each let lazyInitialize run again.
void LevelDefinitionList::initialize() {
    engine::Log::info("Initializing level definition list: " + gameObject().name(), this);
    levelDefinitions.clear();
    levelOrder.clear();
    unlockableItems = {};
    lazyInitialized = false;
    lazyInitialize();
}

void LevelDefinitionList::lazyInitialize() {
    if (!levelDefinitions.empty() && lazyInitialized) return;
    lazyInitialized = true;

    std::vector<LevelDefinition*> found;
    TransformUtils::findAll<LevelDefinition>(&transform(), found, 1, false);
    levelDefinitions.assign(found.begin(), found.end());

    // Hiding runs first, so the positions tested by the exclusion step are those left after hidden
    // levels were dropped or moved.
    if (GameManager::shouldHideObjectionableContent()) hideObjectionableContent();
    removeExcludedLevels();
    registerUnlockableItems();
    numberPlayableLevels();
}

void LevelDefinitionList::hideObjectionableContent() {
    // The loop walks a copy because it erases from and inserts into the live vector.
    const std::vector<engine::Handle<LevelDefinition>> snapshot = levelDefinitions;
    for (const engine::Handle<LevelDefinition>& handle : snapshot) {
        LevelDefinition* definition = handle.get();
        if (!definition) continue;
        const auto* content = definition->getComponent<ObjectionableContent>();
        // Mild content without wip stays while sztuczka() is false; other marked content is taken
        // out.
        if (!content || !(GameManager::sztuczka() || !content->mild || content->wip)) continue;
        auto at = std::find(levelDefinitions.begin(), levelDefinitions.end(), handle);
        if (at == levelDefinitions.end()) continue;
        const auto position = at - levelDefinitions.begin();
        levelDefinitions.erase(at);
        // The move counts from the old position in the shortened vector: with five levels, the one
        // at position 1 and a count of 2 lands at position 3. A negative count moves it earlier,
        // to the front at most. Without this component the level stays out.
        if (const auto* move = definition->getComponent<MoveLevelWhenSztuczka>()) {
            // A target past the end puts the level last.
            const auto target =
                std::clamp<std::ptrdiff_t>(position + move->moveLevelCount, 0, std::ssize(levelDefinitions));
            levelDefinitions.insert(levelDefinitions.begin() + target, handle);
        }
    }
}

void LevelDefinitionList::removeExcludedLevels() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    if (!flags || !flags->isAnyLevelExcluded()) return;
    // Exclusions name positions of the sequence as collected, before any removal.
    const std::vector<engine::Handle<LevelDefinition>> snapshot = levelDefinitions;
    for (size_t k = 0; k < snapshot.size(); ++k) {
        // Position k is tested as k + 1, and the level is then found by handle because earlier
        // removals shift the live vector.
        if (!flags->isLevelExcluded(static_cast<int>(k) + 1)) continue;
        auto at = std::find(levelDefinitions.begin(), levelDefinitions.end(), snapshot[k]);
        if (at != levelDefinitions.end()) levelDefinitions.erase(at);
    }
}

void LevelDefinitionList::registerUnlockableItems() {
    int levelsSinceLastItem = 0;
    for (size_t k = 0; k < levelDefinitions.size(); ++k) {
        LevelDefinition* definition = levelDefinitions[k].get();
        if (!definition) continue;
        definition->localLevelIndex = static_cast<int>(k) + 1;
        const auto* carrier = definition->getComponent<UnlockableItemLevel>();
        UnlockableItemModel* item = carrier ? carrier->unlockableItem.get() : nullptr;
        // An item on the first level is not registered, since no level precedes it. With items on
        // the fourth and sixth levels, the first gets index 3 and 3 steps; the counter restarts at
        // 1, the fifth level makes it 2, and the second gets index 5 and 2 steps. An eight-level
        // gap still gives 5 steps.
        if (levelsSinceLastItem >= 1 && item) {
            unlockableItems.emplace_back(item);
            item->levelIndexAtWhichItsUnlocked = static_cast<int>(k);
            item->numberOfStepsToUnlock = std::min(kMaxStepsToUnlock, levelsSinceLastItem);
            levelsSinceLastItem = 1;
        } else {
            ++levelsSinceLastItem;
        }
    }
}

void LevelDefinitionList::numberPlayableLevels() {
    int playable = 1;
    for (const engine::Handle<LevelDefinition>& handle : levelDefinitions) {
        LevelDefinition* definition = handle.get();
        if (!definition) continue;
        // The number is assigned before it may rise, so regular, transition, regular gives 1, 2,
        // 2.
        definition->playableLocalLevelIndex = playable;
        if (!definition->isTransitionLevel) ++playable;
    }
}

const std::vector<engine::Handle<LevelDefinition>>& LevelDefinitionList::getLevels() {
    lazyInitialize();
    return levelDefinitions;
}

LevelDefinition* LevelDefinitionList::getLevelDefinition(int indexToLoad) {
    lazyInitialize();
    const int count = getLevelCount();
    if (count == 0) return nullptr;
    int i = indexToLoad - 1;
    // With five levels, index 7 becomes 6 and wraps to 1, the second level, or gives the fifth
    // when looping is off. A C++ remainder keeps its sign, so index 0 yields -1 and must be turned
    // away before the cast to size_t.
    if (i >= count && loadLastLevelInsteadOfLooping) return levelDefinitions.back().get();
    i %= count;
    if (i < 0) return nullptr;
    return levelDefinitions[static_cast<size_t>(i)].get();
}

Level* LevelDefinitionList::getLevel(int indexToLoad) {
    LevelDefinition* definition = getLevelDefinition(indexToLoad);
    return definition ? definition->getLevelPrefab() : nullptr;
}

int LevelDefinitionList::getTransitionLevelCount() const {
    return static_cast<int>(std::count_if(levelDefinitions.begin(), levelDefinitions.end(),
                                          [](const auto& d) { return d && d->isTransitionLevel; }));
}

int LevelDefinitionList::getLocalLevelIndex(int indexToLoad) const {
    const int count = getLevelCount();
    // Avoids a remainder by zero. The result is 0-based: with five levels, index 7 gives 1.
    if (count == 0) return indexToLoad - 1;
    return (indexToLoad - 1) % count;
}

void LevelDefinitionList::disableLevel(int index) {
    lazyInitialize();
    if (index < 1 || index > getLevelCount()) return;
    const auto at = levelDefinitions.begin() + (index - 1);
    // Deactivation comes before the erase, which invalidates the iterator; the levels behind then
    // move up one place.
    if (LevelDefinition* definition = at->get()) definition->gameObject().setActive(false);
    levelDefinitions.erase(at);
}

void LevelDefinitionList::setLevelOrder(std::vector<int> order) {
    lazyInitialize();
    levelOrder = std::move(order);
    std::string original = "Original level order:";
    for (size_t k = 0; k < levelDefinitions.size(); ++k)
        original += "\n" + std::to_string(k) + ". " + nameOf(levelDefinitions[k]);
    engine::Log::info(original, this);
    std::string overriding = "Overriding level order:";
    const int count = getLevelCount();
    // The listing counts from 0 but the lookup takes 1-based indexes, hence k + 1.
    for (int k = 0; k < count; ++k)
        overriding += "\n" + std::to_string(k) + ". " +
                      nameOf(engine::Handle<LevelDefinition>(getLevelDefinition(k + 1)));
    engine::Log::info(overriding, this);
}

PP_TYPE_IMPL(LevelDefinitionList)
