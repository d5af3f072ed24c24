// Builds objects from content JSON through the field tables: object trees (templates and scenes) and
// the field values of any object. Used by Resources and the scene loader.
//
// An object tree is built in three passes, so that references may point anywhere in the file and no hook
// runs before the fields are set: (1) every object is created inactive with its components and local ids,
// (2) the field values are read, references resolved, (3) the objects get their "active" flags, the roots
// last (activating a root in a loaded scene runs awake and onEnable for its tree).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"

namespace engine {

class ContentBuilder {
  public:
    explicit ContentBuilder(std::string file);
    ContentBuilder(const ContentBuilder&) = delete;
    ContentBuilder& operator=(const ContentBuilder&) = delete;

    // Pass 1 for one tree whose JSON is `node` at JSON path `path` ("" for the document itself): creates
    // its objects inactive under `parent` (or at the root of the scene being built). nullptr when `node`
    // is not an object. `node` must outlive finish().
    GameObject* createTree(const nlohmann::json& node, const std::string& path, Transform* parent);
    // Passes 2 and 3.
    void finish();

    // Reads the keys of a "fields" object into `target` (of type `type`), reporting unknown fields and
    // bad values; then calls onFieldsChanged.
    void readFields(Object& target, const TypeInfo& type, const nlohmann::json& fields,
                    const std::string& path);

    ReadContext& context() { return ctx_; }
    const std::string& file() const { return file_; }
    // Resources this content refers to (kept pinned by the owner of the content).
    const std::vector<ResourcePin>& dependencies() const { return dependencies_; }
    void error(const std::string& path, const std::string& message) const;
    // True once the file cannot be used at all (an id given twice): the caller drops what was built.
    bool refused() const { return refused_; }

  private:
    struct PendingFields {
        Handle<Object> target;
        const TypeInfo* type;
        const nlohmann::json* fields;
        std::string path;
    };
    struct PendingActive {
        Handle<GameObject> object;
        bool active;
    };
    void registerId(const nlohmann::json& id, const std::string& path, Object* object);
    void markSkipped(const nlohmann::json& entry, const std::string& path);
    void createComponents(GameObject& object, const nlohmann::json& list, const std::string& path);
    Object* resolve(const nlohmann::json& value, ReadContext& ctx);

    std::string file_;
    ReadContext ctx_;
    std::map<int64_t, Handle<Object>> ids_;
    std::map<int64_t, std::string> idPaths_;  // where each id was given
    bool refused_ = false;
    std::set<int64_t> skipped_;  // ids of entries left out for an error already reported
    std::vector<PendingFields> pendingFields_;
    std::vector<PendingActive> pendingActive_;
    std::vector<ResourcePin> dependencies_;
};

// Resolves {"asset": path} for content: checks the path, loads the resource (a missing file is a dangling
// reference, reported at the field), and adds its pin to `dependencies`.
Object* resolveAssetReference(const nlohmann::json& path, ReadContext& ctx,
                              std::vector<ResourcePin>& dependencies);

}  // namespace engine
