/*
 * Keeps a cache of loaded resources per engine, keyed by path, and builds entries on demand.
 * loadObject answers from the cache or calls build, which picks a code factory, a document read
 * ahead or the file itself, and then the builder for that kind. An entry goes into the map before
 * its fields are read, so references back to it find it instead of building it again. Asynchronous
 * jobs only read files over several frames; their last step is an ordinary loadObject. Unloading
 * takes entries out of the map first and runs their callbacks afterwards.
 */
#include "engine/content/resources.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/content/content_builder.h"
#include "engine/content/content_file.h"
#include "engine/content/resource_path.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Resources that load resources (a template whose field names an asset) nest; a chain this long is a
// content mistake, and the limit keeps the stack bounded.
constexpr int kMaxNesting = 16;

// One cached path. A template entry refers to its root through a handle only, while a data asset
// entry also owns the asset. A Failed entry has no object and stays in the map to stop further
// attempts.
struct Entry {
    enum class State { Loading, Loaded, Failed };
    State state = State::Loading;
    bool isTemplate = false;
    Handle<Object> object;
    std::unique_ptr<DataAsset> asset;
    // Only the reference count and the address matter, not the number stored. Copies of this
    // pointer are the tokens that pin() hands out, and usedPaths counts them.
    std::shared_ptr<int> pin = std::make_shared<int>(0);
    std::vector<ResourcePin> dependencies;
};

// One asynchronous load. Paths wait in queue, seen keeps a path from being queued twice (so files
// that refer to each other do not loop), and documents holds what was read until the build takes
// it.
struct AsyncJob {
    std::shared_ptr<AsyncResource> request;
    std::deque<std::string> queue;
    std::set<std::string, std::less<>> seen;
    std::map<std::string, ContentDocument, std::less<>> documents;
    size_t read = 0;
};

// Gives the object's name: "templates/car" becomes "car", and a path without a slash is returned
// whole.
std::string lastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Collects the {"asset": path} references of a document, for reading ahead.
void collectAssetPaths(const nlohmann::json& v, std::vector<std::string>& out) {
    if (v.is_object()) {
        // Only an object whose sole key is "asset" counts as a reference. One with further keys is
        // searched like any other object.
        if (v.size() == 1 && v.contains("asset") && v["asset"].is_string()) {
            out.push_back(v["asset"].get<std::string>());
            return;
        }
        for (auto& [key, child] : v.items())
            collectAssetPaths(child, out);
    } else if (v.is_array()) {
        for (auto& child : v)
            collectAssetPaths(child, out);
    }
}

}  // namespace

// Advances the asynchronous loads in the Tasks phase of the engine that runs them.
struct ResourceLoads final : Subsystem {
    explicit ResourceLoads(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Tasks, [] { Resources::update(); }, phase_order::kResourceLoads);
    }
};

// Code factories are registered for the whole program, like types.
std::map<std::string, Resources::TemplateFactory, std::less<>>& factories() {
    // A function-local static is constructed on first use, so a factory can be registered from
    // another file's static initializer whatever the initialization order.
    static std::map<std::string, Resources::TemplateFactory, std::less<>> registered;
    return registered;
}

// What one engine has loaded (or, outside any engine, the stand-alone loader has).
struct ResourcesState {
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<AsyncJob> jobs;
    // Set only while update builds a finished job. It points at a local map there, so it must be
    // put back before that map goes away.
    std::map<std::string, ContentDocument, std::less<>>* readAhead =
        nullptr;  // documents of the job building
    std::map<int, std::vector<ResourcePin>> scenePins;
    Handle<GameObject> holder;
    int filesPerFrame = 1;
    // How many builds are on the stack now; loadObject compares it with kMaxNesting.
    int nesting = 0;

    static ResourcesState& get();
    // Frees everything: pending loads end as done without a result (unloadAll, the engine's end).
    void releaseAll();

    // Returns the parent of the loaded templates, creating it on first use. The handle reads as
    // none once the holder is destroyed, so a new one is then made; without a current engine the
    // result is null.
    GameObject* holderObject() {
        if (GameObject* h = holder.get()) return h;
        if (!Engine::tryCurrent()) return nullptr;
        GameObject* h = GameObject::createInactive("[Resources]");
        hideFromLookups(h);
        holder = h;
        return h;
    }

    // Makes the current engine advance asynchronous loads (its ResourceLoads subsystem).
    static void ensureTick();

    // Frees one resource taken out of the map: onUnloaded for a data asset, the tree for a template.
    static void release(Entry& e) {
        // The entry must already be out of the map, or replaced there, because onUnloaded can call
        // back into Resources. The callback is skipped when the asset is no longer registered as
        // alive, but its memory is freed either way.
        if (e.asset) {
            if (Object::isAlive(e.asset->id())) {
                DataAsset* asset = e.asset.get();
                guardedCall(asset, [asset] { asset->onUnloaded(); });
            }
            e.asset.reset();
        } else if (e.isTemplate) {
            // A tree that is already gone gives a null root, and without a current engine nothing
            // is destroyed.
            if (GameObject* root = e.object.as<GameObject>().get(); root && Engine::tryCurrent())
                destroyImmediate(root);
        }
        e.dependencies.clear();
    }

    Object* build(const std::string& path, LoadMode mode);
    Object* buildTemplate(const std::string& path, const ContentDocument& doc);
    Object* buildDataAsset(const std::string& path, const ContentDocument& doc);
    Object* buildFromFactory(const std::string& path, const Resources::TemplateFactory& factory);
    // Inserts the entry when there is none, so a file that never got as far as an object is
    // remembered too.
    void fail(const std::string& path) { entries[path].state = Entry::State::Failed; }
};

// An engine's loaded resources, freed with the engine (after its objects: templates are gone by then,
// data assets get onUnloaded).
struct EngineResources final : Subsystem {
    ResourcesState state;
    explicit EngineResources(Engine&) {}
    // Works on its own state directly, without asking ResourcesState::get for the current
    // engine's.
    ~EngineResources() override { state.releaseAll(); }
};

// Picks the cache by the current engine at the time of the call, so the same path can be loaded
// separately in two engines.
ResourcesState& ResourcesState::get() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<EngineResources>().state;
    // Never destroyed: assets must not outlive the object registry at exit.
    static ResourcesState* standAlone = new ResourcesState;
    return *standAlone;
}

// Ends pending jobs first: their requests read as done with no result, and their completed
// callbacks do not run.
void ResourcesState::releaseAll() {
    scenePins.clear();
    for (auto& job : jobs) {
        job.request->done_ = true;
        job.request->progress_ = 1;
    }
    jobs.clear();
    // Repeats until the map stays empty, since an onUnloaded callback may load something again.
    // Entries are moved out before any is released, so such a load cannot disturb the iteration.
    while (!entries.empty()) {
        std::vector<Entry> all;
        for (auto& [path, e] : entries)
            all.push_back(std::move(e));
        entries.clear();
        for (auto& e : all)
            release(e);
    }
}

void ResourcesState::ensureTick() {
    if (Engine* engine = Engine::tryCurrent()) engine->subsystem<ResourceLoads>();
}

Object* AsyncResource::object() const {
    // The id is resolved on each call, so a request kept after its resource was unloaded gives
    // nullptr and not a dangling pointer.
    return done_ ? Object::resolve(result_) : nullptr;
}

// Validates the path, answers from the cache where it can, and otherwise builds. Callers can get
// an object that is still loading: when A refers to B and B back to A, B receives A's unfinished
// object.
Object* Resources::loadObject(std::string_view pathView, LoadMode mode) {
    std::string why;
    if (!isValidResourcePath(pathView, &why)) {
        Log::error("Resource path \"" + std::string(pathView) + "\" refused: " + why);
        return nullptr;
    }
    auto& s = ResourcesState::get();
    const std::string path(pathView);
    if (auto it = s.entries.find(path); it != s.entries.end()) {
        Entry& e = it->second;
        // A failed path stays silent here; its errors were logged when it failed, and unload
        // clears the mark.
        if (e.state == Entry::State::Failed) return nullptr;
        if (Object* o = e.object.get()) return o;
        // Loading without a live object means that the object was destroyed during its own build.
        // Building it again from inside that build is avoided.
        if (e.state == Entry::State::Loading) return nullptr;
        // Gone with its engine, or destroyed by someone: load it anew.
        Entry stale = std::move(e);
        // Erased before release, so a callback that asks for this path does not meet the stale
        // entry.
        s.entries.erase(it);
        ResourcesState::release(stale);
    }
    // The count is 0 for an outermost load, so sixteen builds can be nested and the seventeenth is
    // refused. The refused path is not marked as failed and can still load from a shallower place.
    if (s.nesting >= kMaxNesting) {
        reportContentError(
            contentFileName(path), "/",
            "expected references nested at most " + std::to_string(kMaxNesting) + " files deep");
        return nullptr;
    }
    ++s.nesting;
    Object* result = s.build(path, mode);
    --s.nesting;
    return result;
}

Object* ResourcesState::build(const std::string& path, LoadMode mode) {
    if (auto f = factories().find(path); f != factories().end()) {
        Resources::TemplateFactory factory = f->second;  // the factory may register others
        return buildFromFactory(path, factory);
    }
    ContentDocument doc;
    if (readAhead && readAhead->count(path)) {
        // Extracting hands each document out once. If the path is unloaded and asked for again
        // during the same job, it is read from disk.
        auto node = readAhead->extract(path);
        doc = std::move(node.mapped());
    } else {
        switch (readContent(path, doc, mode == LoadMode::Required)) {
            case ContentReadResult::Ok:
                break;
            case ContentReadResult::Missing:
                return nullptr;  // not remembered: the file may come later
            case ContentReadResult::Invalid:
                fail(path);
                return nullptr;
        }
    }
    // Only templates and data assets become entries here. A scene file is marked as failed, so
    // asking for it again does not repeat the error.
    switch (doc.kind) {
        case ContentKind::Template:
            return buildTemplate(path, doc);
        case ContentKind::DataAsset:
            return buildDataAsset(path, doc);
        case ContentKind::Scene:
            reportContentError(
                doc.file, "/",
                "expected an object template or a data asset, found a scene (scenes load by name "
                "through the scene manager)");
            fail(path);
            return nullptr;
    }
    return nullptr;
}

// Builds the tree first and fills in its fields second, with the entry registered in between. The
// dependencies collected by the builder are stored last, once the fields have been read.
Object* ResourcesState::buildTemplate(const std::string& path, const ContentDocument& doc) {
    GameObject* holderObj = holderObject();
    if (!holderObj) {
        reportContentError(doc.file, "/", "expected a running engine to hold object templates");
        // Not marked as failed: the same path can load later, when an engine is running.
        return nullptr;
    }
    ContentBuilder builder(doc.file);
    GameObject* root = builder.createTree(doc.root, "", &holderObj->transform());
    if (!root || builder.refused()) {
        if (root) destroyImmediate(root);  // never woken: built inactive, under the inactive holder
        fail(path);
        return nullptr;
    }
    {
        Entry& e = entries[path];
        e.isTemplate = true;
        e.object = Handle<Object>(root);
    }
    // Fields may load other resources, which may refer back to this one: it is found as loading.
    builder.finish();
    // Looked up again because loading the fields can run code that unloads this path. The entry is
    // then gone and the load gives nullptr.
    auto it = entries.find(path);
    if (it == entries.end()) return nullptr;
    it->second.state = Entry::State::Loaded;
    it->second.dependencies = builder.dependencies();
    return it->second.object.get();
}

// Checks the type by steps, creates the asset, registers it, reads its fields and then calls
// onLoaded. Unknown keys are reported but do not stop the load, while an unusable type marks the
// path as failed.
Object* ResourcesState::buildDataAsset(const std::string& path, const ContentDocument& doc) {
    const nlohmann::json& root = doc.root;
    const nlohmann::json* fields = nullptr;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == "fields")
            fields = &it.value();
        else if (it.key() != "type")
            reportContentError(doc.file, jsonPathAppend("", it.key()),
                               "expected one of the keys type, fields (unknown key \"" + it.key() + "\")");
    }
    const nlohmann::json& typeName = root["type"];
    const TypeInfo* type = nullptr;
    if (!typeName.is_string()) {
        reportContentError(doc.file, "/type",
                           "expected the name of a data asset type, found " + jsonTypeName(typeName));
    } else {
        const std::string n = typeName.get<std::string>();
        type = TypeRegistry::instance().find(n);
        if (!type) {
            reportContentError(doc.file, "/type",
                               "expected a registered data asset type (no type \"" + n + "\")");
        } else if (!type->isA(typeOf<DataAsset>())) {
            reportContentError(doc.file, "/type",
                               "expected a data asset type (\"" + n + "\" is not a data asset)");
            type = nullptr;
        } else if (type->isAbstract()) {
            reportContentError(doc.file, "/type",
                               "expected a concrete data asset type (\"" + n + "\" is abstract)");
            type = nullptr;
        }
    }
    if (!type) {
        fail(path);
        return nullptr;
    }
    std::unique_ptr<Object> created = type->create();
    // The cast is tested while created still owns the object, so an object of the wrong type is
    // freed on return. Ownership passes to the entry only after that.
    auto* asset = dynamic_cast<DataAsset*>(created.get());
    if (!asset) {
        reportContentError(doc.file, "/type", "expected a data asset type that can be created");
        fail(path);
        return nullptr;
    }
    created.release();
    asset->resourcePath_ = path;
    asset->setName(lastPart(path));
    {
        Entry& e = entries[path];
        e.object = Handle<Object>(asset);
        e.asset.reset(asset);
    }
    ContentBuilder builder(doc.file);
    // Without a "fields" key there is nothing to read, so the change notification is given
    // directly.
    if (fields)
        builder.readFields(*asset, *type, *fields, "/fields");
    else
        asset->onFieldsChanged();
    auto it = entries.find(path);
    // Reading fields may have unloaded this path, or unloaded it and loaded it anew. Comparing the
    // pointers tells a replacement from our own asset; the old pointer is only compared, not
    // followed.
    if (it == entries.end() || it->second.asset.get() != asset) return nullptr;
    it->second.state = Entry::State::Loaded;
    it->second.dependencies = builder.dependencies();
    // The id is taken before onLoaded runs, because that callback may unload the asset. Resolving
    // the id afterwards gives nullptr in that case.
    const ObjectId id = asset->id();
    guardedCall(asset, [asset] { asset->onLoaded(); });
    return Object::resolve(id);
}

// Hands an empty root to the factory and keeps whatever it adds. An exception turns the entry into
// a failed one, and the half-built tree is destroyed. No dependencies are recorded for such a
// template, so reachableFrom does not go beyond it.
Object* ResourcesState::buildFromFactory(const std::string& path, const Resources::TemplateFactory& factory) {
    GameObject* holderObj = holderObject();
    if (!holderObj) {
        Log::error("Template \"" + path + "\" needs a running engine to be built");
        return nullptr;
    }
    GameObject* root = GameObject::createInactive(lastPart(path), &holderObj->transform());
    root->setActive(true);  // still inactive in the hierarchy: the holder is
    {
        Entry& e = entries[path];
        e.isTemplate = true;
        e.object = Handle<Object>(root);
    }
    bool ok = true;
    try {
        factory(*root);
    } catch (const std::exception& ex) {
        logGuardedException(root, &ex);
        ok = false;
    } catch (...) {
        logGuardedException(root, nullptr);
        ok = false;
    }
    auto it = entries.find(path);
    if (it == entries.end()) return nullptr;
    if (!ok) {
        Log::error("Template factory for \"" + path + "\" failed; the template is left out");
        Entry e = std::move(it->second);
        // The failed mark is in place before the tree is destroyed, so code that runs during the
        // destruction and asks for this path gets nullptr and does not start the factory again. A
        // fresh Entry also replaces the pin that was moved away.
        it->second = Entry{};
        it->second.state = Entry::State::Failed;
        release(e);
        return nullptr;
    }
    it->second.state = Entry::State::Loaded;
    return it->second.object.get();
}

bool Resources::isLoaded(std::string_view path) {
    auto& s = ResourcesState::get();
    auto it = s.entries.find(path);
    // An entry still loading counts as not loaded, although loadObject may already return its
    // object.
    return it != s.entries.end() && it->second.state == Entry::State::Loaded && it->second.object.get();
}

bool Resources::unload(std::string_view path) {
    auto& s = ResourcesState::get();
    auto it = s.entries.find(path);
    if (it == s.entries.end()) return false;
    // A failed entry is erased as well, which lets the next load try the file again, but the
    // result is false.
    const bool wasLoaded = it->second.state != Entry::State::Failed && it->second.object.get();
    Entry e = std::move(it->second);
    s.entries.erase(it);
    ResourcesState::release(e);
    return wasLoaded;
}

namespace {

// The paths in use: pinned from outside the resources (AssetRefs, pin tokens, loaded scenes), loading, or
// reachable from such a resource through dependencies. Scenes that are no longer loaded stop holding
// what they referred to.
std::set<std::string, std::less<>> usedPaths(ResourcesState& s) {
    if (Engine* engine = Engine::tryCurrent()) {
        std::set<int> loaded;
        for (Scene* scene : engine->scenes().allScenes())
            loaded.insert(scene->handle());
        // Stale scene pins go before anything is counted, otherwise they would still show up in
        // the use counts below. Outside an engine there are no scenes, so all of them go.
        for (auto it = s.scenePins.begin(); it != s.scenePins.end();)
            it = loaded.count(it->first) ? std::next(it) : s.scenePins.erase(it);
    } else {
        s.scenePins.clear();
    }
    // Dependencies are matched to entries by pin address. A dependency keeps its pin alive, so
    // that address cannot be reused by a newer entry, and a pin whose entry was unloaded simply
    // finds no match.
    std::unordered_map<const void*, long> internal;
    std::unordered_map<const void*, std::string> byPin;
    for (auto& [path, e] : s.entries) {
        byPin[e.pin.get()] = path;
        for (auto& d : e.dependencies)
            ++internal[d.get()];
    }
    std::set<std::string, std::less<>> used;
    std::vector<std::string> stack;
    for (auto& [path, e] : s.entries) {
        const bool alive = e.object.get() != nullptr;
        // Takes away the entry's own reference and those from dependency lists. With a count of 4,
        // two of them in dependency lists, 4 - 1 - 2 leaves 1 outside holder. Two entries that
        // only list each other have a count of 2 each, which gives 0, so a cycle does not keep
        // itself loaded.
        const long outside = e.pin.use_count() - 1 - internal[e.pin.get()];
        // Loading entries are kept even when unpinned, so a sweep started during a build does not
        // remove what is being built.
        if ((e.state == Entry::State::Loading) || (alive && outside > 0)) stack.push_back(path);
    }
    while (!stack.empty()) {
        std::string path = std::move(stack.back());
        stack.pop_back();
        // A path can be pushed more than once before it is visited; the insert makes sure it is
        // expanded once, which also ends cycles.
        if (!used.insert(path).second) continue;
        for (auto& d : s.entries[path].dependencies)
            if (auto b = byPin.find(d.get()); b != byPin.end() && !used.count(b->second))
                stack.push_back(b->second);
    }
    return used;
}

// The path and every path its dependencies reach.
std::set<std::string, std::less<>> reachableFrom(ResourcesState& s, std::string_view root) {
    std::unordered_map<const void*, std::string> byPin;
    for (auto& [path, e] : s.entries)
        byPin[e.pin.get()] = path;
    std::set<std::string, std::less<>> reached;
    std::vector<std::string> stack{std::string(root)};
    while (!stack.empty()) {
        std::string path = std::move(stack.back());
        stack.pop_back();
        auto it = s.entries.find(path);
        // Paths without an entry are passed over, so an unknown root gives an empty set.
        if (it == s.entries.end() || !reached.insert(path).second) continue;
        for (auto& d : it->second.dependencies)
            if (auto b = byPin.find(d.get()); b != byPin.end() && !reached.count(b->second))
                stack.push_back(b->second);
    }
    return reached;
}

// Frees the entries among `candidates` (every entry when none are given) that are not in use, until
// nothing more is freed (freeing one resource drops the pins its own fields held); how many were loaded.
size_t freeUnused(ResourcesState& s, const std::set<std::string, std::less<>>* candidates) {
    size_t freed = 0;
    // Each pass works out the used set afresh. Say B is held by A's dependency list and by a pin
    // in one of A's fields: its count of 3 gives 3 - 1 - 1 = 1, so the first pass frees only A.
    // Then B's count is 1, which gives 0, and the second pass frees it.
    for (bool changed = true; changed;) {
        changed = false;
        const std::set<std::string, std::less<>> used = usedPaths(s);
        std::vector<Entry> unusedEntries;
        for (auto it = s.entries.begin(); it != s.entries.end();) {
            if (used.count(it->first) || (candidates && !candidates->count(it->first))) {
                ++it;
                continue;
            }
            // Failed entries and entries whose object is gone are swept too, but not counted. A
            // swept failure is forgotten, so the next load reads the file again.
            if (it->second.state == Entry::State::Loaded && it->second.object.get()) ++freed;
            unusedEntries.push_back(std::move(it->second));
            it = s.entries.erase(it);
            changed = true;
        }
        // Released only after the sweep, because callbacks may change the map that was being
        // iterated.
        for (auto& e : unusedEntries)
            ResourcesState::release(e);
    }
    return freed;
}

}  // namespace

size_t Resources::unloadUnused() {
    return freeUnused(ResourcesState::get(), nullptr);
}

size_t Resources::unloadIfUnused(std::string_view path) {
    auto& s = ResourcesState::get();
    if (!s.entries.count(path)) return 0;
    // The candidates are fixed before anything is freed, since the dependency lists that lead to
    // them disappear with their entries.
    const std::set<std::string, std::less<>> candidates = reachableFrom(s, path);
    return freeUnused(s, &candidates);
}

void Resources::unloadAll() {
    ResourcesState::get().releaseAll();
}

size_t Resources::loadedCount() {
    size_t n = 0;
    for (auto& [path, e] : ResourcesState::get().entries)
        if (e.state == Entry::State::Loaded && e.object.get()) ++n;
    return n;
}

void Resources::registerTemplateFactory(std::string path, TemplateFactory build) {
    std::string why;
    if (!isValidResourcePath(path, &why)) {
        Log::error("Template factory path \"" + path + "\" refused: " + why);
        return;
    }
    // Replaces an earlier factory for the path. An entry already cached, loaded or failed, still
    // answers first, so the new factory takes effect only after an unload.
    factories()[std::move(path)] = std::move(build);
}

void Resources::unregisterTemplateFactory(std::string_view path) {
    auto& f = factories();
    // A template that the factory has already built stays loaded.
    if (auto it = f.find(path); it != f.end()) f.erase(it);
}

std::string Resources::pathOf(const Object* object) {
    if (!object) return {};
    // A linear search over the cache. Entries still loading are included, so an object can be
    // traced to its path during its own build.
    for (auto& [path, e] : ResourcesState::get().entries)
        if (e.state != Entry::State::Failed && e.object.get() == object) return path;
    return {};
}

ResourcePin Resources::pin(std::string_view path) {
    auto& s = ResourcesState::get();
    auto it = s.entries.find(path);
    // An entry that is still loading does give a token, provided that its object exists.
    if (it == s.entries.end() || it->second.state == Entry::State::Failed || !it->second.object.get())
        return nullptr;
    return it->second.pin;
}

void Resources::holdForScene(int sceneHandle, std::vector<ResourcePin> pins) {
    // Replaces the scene's earlier pins. They are dropped when usedPaths finds the scene no longer
    // loaded, or by releaseAll.
    auto& list = ResourcesState::get().scenePins[sceneHandle];
    list = std::move(pins);
}

void Resources::setAsyncFilesPerFrame(int files) {
    // At least 1, because update stops reading when its budget equals 0: zero would never read a
    // file, and a negative number would never reach the stop.
    ResourcesState::get().filesPerFrame = files < 1 ? 1 : files;
}

void Resources::startAsync(std::shared_ptr<AsyncResource> request, std::string_view path) {
    auto& s = ResourcesState::get();
    request->path_ = std::string(path);
    AsyncJob job;
    job.request = std::move(request);
    std::string why;
    if (isValidResourcePath(path, &why)) {
        job.queue.push_back(std::string(path));
        job.seen.insert(std::string(path));
    } else {
        Log::error("Resource path \"" + std::string(path) + "\" refused: " + why);
    }
    // A refused path is still queued, with nothing to read, so the request ends as done without a
    // result in a later update and a caller that polls it does not wait forever.
    s.jobs.push_back(std::move(job));
    s.ensureTick();
}

// Spends one file budget over the jobs in order, so earlier requests finish first. A job whose
// queue runs empty is built in the same call, and the completed callbacks run at the very end.
void Resources::update() {
    auto& s = ResourcesState::get();
    int budget = s.filesPerFrame;
    std::vector<std::shared_ptr<AsyncResource>> finished;
    for (size_t j = 0; j < s.jobs.size();) {
        AsyncJob& job = s.jobs[j];
        while (!job.queue.empty()) {
            // This reference stays valid while references are pushed below, since push_back on a
            // deque does not move its elements; it ends with pop_front.
            const std::string& next = job.queue.front();
            // Loaded, built in code, or already found unusable (and reported): nothing to read.
            auto known = s.entries.find(next);
            const bool ready = isLoaded(next) || factories().count(next) ||
                               (known != s.entries.end() && known->second.state == Entry::State::Failed);
            if (!ready) {
                // Tested only for paths that need reading, so ready ones pass through even when
                // the budget is spent.
                if (budget == 0) break;
                --budget;
                ContentDocument doc;
                switch (readContent(next, doc, false)) {
                    case ContentReadResult::Ok: {
                        std::vector<std::string> refs;
                        collectAssetPaths(doc.root, refs);
                        for (auto& r : refs)
                            if (isValidResourcePath(r) && job.seen.insert(r).second) job.queue.push_back(r);
                        job.documents[next] = std::move(doc);
                        break;
                    }
                    case ContentReadResult::Invalid:
                        s.fail(next);  // reported now; the build must not read and report it again
                        break;
                    case ContentReadResult::Missing:
                        // Leaves neither a document nor a failed mark, so the build looks for the
                        // file once more.
                        break;
                }
            }
            job.queue.pop_front();
            ++job.read;
        }
        if (!job.queue.empty()) {
            // Reading covers the first 0.9 and building the rest: with one file read and three
            // queued, this is 0.9 * 1 / 4 = 0.225.
            job.request->progress_ = 0.9f * float(job.read) / float(job.read + job.queue.size());
            ++j;
            continue;
        }
        // Everything read: build from the documents read ahead (errors are reported now).
        std::shared_ptr<AsyncResource> request = job.request;
        // Taken out of the job before it is erased, because building can start new requests or
        // unload everything, and either changes the job list. The index stays as it is, since the
        // next job moves into this place.
        auto documents = std::move(job.documents);
        s.jobs.erase(s.jobs.begin() + std::ptrdiff_t(j));
        Object* result = nullptr;
        if (!request->path_.empty() && isValidResourcePath(request->path_)) {
            // Saved and restored because a build can itself call update, which sets its own
            // documents for a while.
            auto* previous = s.readAhead;
            s.readAhead = &documents;
            result = loadObject(request->path_, LoadMode::Optional);
            s.readAhead = previous;
        }
        request->result_ = result ? result->id() : ObjectId{};
        request->progress_ = 1;
        request->done_ = true;
        finished.push_back(std::move(request));
    }
    // Callbacks wait until the loop is over, so they can start loads or call unloadAll without
    // changing the list during iteration. The local list keeps each request alive during its
    // callback.
    for (auto& request : finished)
        if (request->completed) guardedCall(nullptr, [&request] { request->completed(); });
}

void Resources::reportWrongType(std::string_view path, const char* wanted, const Object& found) {
    reportContentError(contentFileName(path), "/",
                       std::string("expected ") + wanted + ", found " + found.type().name());
}

}  // namespace engine
