// Shared set-up of the level sequence tests: a running engine, a fresh settings store, and level list and
// single-level templates built in code under paths that are dropped again at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/ListBasedLevelStructureManager.h"
#include "game/core/SingleLevelStructureProvider.h"
#include "game/core/UnlockableItemLevel.h"
#include "tests/game/support/TempSettings.h"

namespace gametest {

// Describes one child of a list template. The constructor allows short forms such as {"T2", true};
// item and active have to be set afterwards.
struct LevelDescription {
    LevelDescription(std::string name, bool transition = false)
        : name(std::move(name)), transition(transition) {}
    std::string name;
    bool transition = false;
    // Resource path of an UnlockableItemModel the level carries; none when empty.
    std::string item;
    // An inactive level is still created in the template, with its object switched off.
    bool active = true;
};

// L1 .. Ln.
inline std::vector<LevelDescription> numberedLevels(int count, const std::string& prefix = "L") {
    std::vector<LevelDescription> levels;
    for (int k = 1; k <= count; ++k)
        levels.push_back({prefix + std::to_string(k)});
    return levels;
}

// Base class for tests that need level lists. The usual path is addList() or addDefinition() to
// register a template, listProvider() or singleProvider() to refer to it by path, and manager() to
// join the providers into one structure. The objects made here belong to the scene, so the
// returned pointers and references must not be deleted.
class LevelSequenceFixture : public ::testing::Test {
  protected:
    // Templates are registered through static calls and would outlive the fixture, while several
    // tests reuse the same paths. The body runs before the members are destroyed, so the engine
    // still exists during this clean-up.
    ~LevelSequenceFixture() override {
        for (const std::string& path : paths_)
            engine::Resources::unregisterTemplateFactory(path);
        engine::Resources::unloadAll();
    }

    // A list template at `path` with one child definition per spec.
    std::string addList(const std::string& path, std::vector<LevelDescription> levels,
                        bool loadLast = false) {
        // The factory is kept after addList() returns, so it captures its data by value;
        // references to the parameters would dangle.
        engine::Resources::registerTemplateFactory(path, [levels, loadLast](engine::GameObject& root) {
            root.addComponent<LevelDefinitionList>()->loadLastLevelInsteadOfLooping = loadLast;
            for (const LevelDescription& spec : levels) {
                engine::GameObject* child = engine::GameObject::create(spec.name, &root.transform());
                auto* definition = child->addComponent<LevelDefinition>();
                definition->isTransitionLevel = spec.transition;
                if (!spec.item.empty())
                    child->addComponent<UnlockableItemLevel>()->unlockableItem =
                        engine::AssetRef<UnlockableItemModel>(spec.item);
                child->setActive(spec.active);
            }
        });
        paths_.push_back(path);
        return path;
    }
    // A single-definition template at `path`.
    std::string addDefinition(const std::string& path, bool transition = false) {
        engine::Resources::registerTemplateFactory(path, [transition](engine::GameObject& root) {
            root.addComponent<LevelDefinition>()->isTransitionLevel = transition;
        });
        paths_.push_back(path);
        return path;
    }

    // A list built in the scene from a registered template (the way a provider makes one).
    LevelDefinitionList& listFrom(const std::string& path) {
        // The path must have been registered before, since the loaded prefab and its list
        // component are used without a check. The caller gets the component of a fresh instance,
        // so reordering or removing levels there does not touch the prefab.
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        return *engine::instantiate(*prefab->getComponent<LevelDefinitionList>());
    }

    // Stores only a reference by path and does not check it, which lets a test pass a path that
    // has no template.
    LevelDefinitionListStructureProvider* listProvider(const std::string& path) {
        auto* provider = engine::GameObject::create("Provider " + path)
                             ->addComponent<LevelDefinitionListStructureProvider>();
        provider->levelsPrefab = engine::AssetRef<engine::GameObject>(path);
        return provider;
    }
    SingleLevelStructureProvider* singleProvider(const std::string& path) {
        auto* provider =
            engine::GameObject::create("Single " + path)->addComponent<SingleLevelStructureProvider>();
        provider->levelDefinition = engine::AssetRef<engine::GameObject>(path);
        return provider;
    }
    // The order of the providers decides the level numbers: the first one's levels come first.
    // They are assigned before initialize() because that call counts their levels.
    ListBasedLevelStructureManager* manager(std::vector<LevelStructureProvider*> providers) {
        auto* structure =
            engine::GameObject::create("Structure")->addComponent<ListBasedLevelStructureManager>();
        structure->structureProviders.assign(providers.begin(), providers.end());
        structure->initialize();
        return structure;
    }

    // Accepts null and gives "none", so a failed lookup shows up as a readable mismatch instead of
    // a crash.
    static std::string nameOf(const LevelDefinition* definition) {
        return definition ? definition->gameObject().name() : "none";
    }
    static std::vector<std::string> namesOf(const std::vector<engine::Handle<LevelDefinition>>& levels) {
        std::vector<std::string> names;
        for (const auto& level : levels)
            names.push_back(nameOf(level.get()));
        return names;
    }

    // The log capture and the temporary settings are declared before the engine, so they are ready
    // when it is built and are still there while it shuts down.
    engine::LogCapture log;
    TempSettings settings;
    engine::Engine engine;

  private:
    // Filled by addList() and addDefinition(), and read by the destructor to unregister the
    // templates.
    std::vector<std::string> paths_;
};

}  // namespace gametest
