/*
 * Turns live objects into content JSON and saves such JSON to disk. Scenes and templates go
 * through TreeWriter, which first collects the objects and components of its roots and then writes
 * nodes, while data assets go straight to the field writer. All of them leave out fields equal to
 * those of a default instance and turn object references into JSON through a callback in
 * WriteContext. saveContent is a separate last step that takes any finished document.
 */
#include "engine/content/content_writer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "engine/content/content_ids.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// One default instance per type, to leave out fields at their defaults.
class Defaults {
  public:
    const Object* of(const TypeInfo& type) {
        auto it = made_.find(&type);
        // A null from create() is cached like any other result; writeFields then has nothing to
        // compare with and writes every field.
        if (it == made_.end()) it = made_.emplace(&type, type.create()).first;
        return it->second.get();
    }

  private:
    std::map<const TypeInfo*, std::unique_ptr<Object>> made_;
};

nlohmann::json writeFields(const Object& object, Defaults& defaults, const WriteContext& ctx) {
    nlohmann::json fields = nlohmann::json::object();
    const TypeInfo& type = object.type();
    const Object* def = defaults.of(type);
    for (const FieldInfo* f : type.allFields()) {
        if (def && f->codec->equals(f->addressOf(&object), f->addressOf(def))) continue;
        nlohmann::json value;
        f->codec->write(f->addressOf(&object), value, ctx);
        fields[f->name] = std::move(value);
    }
    return fields;
}

// One writer serves one document: its ids are shared by all roots, so a reference from one root's
// tree into another's resolves to a plain id.
class TreeWriter {
  public:
    explicit TreeWriter(std::string what) : what_(std::move(what)) {}

    // Every root must be added before write(), because membership decides whether a reference
    // becomes an id or counts as outside. The const_cast only satisfies visit; the callback
    // records addresses and changes nothing.
    void add(const GameObject& root) {
        const_cast<GameObject&>(root).visit([this](GameObject& o) {
            members_.insert(&o);
            for (auto& c : o.components())
                members_.insert(c.get());
        });
        roots_.push_back(&root);
    }

    // Writes the roots twice: the first time finds what is referred to, so that the second can give
    // those objects their ids (and write a Transform entry that carries only an id).
    std::vector<nlohmann::json> write() {
        // Ids from the file are reserved before any new one is handed out. With 1 and 3
        // remembered, the first newly referenced object gets 2 and the next gets 4.
        for (const Object* m : members_)
            if (auto id = ContentIds::find(*m)) {
                ids_[m] = *id;
                taken_.insert(*id);
            }
        for (int pass = 0; pass < 2; ++pass) {
            // Both passes meet the same outside references, so only the second one logs them.
            reportOutside_ = pass == 1;
            out_.clear();
            for (const GameObject* r : roots_)
                out_.push_back(writeObject(*r));
        }
        return out_;
    }

  private:
    // Tried in order: null, an object of this document, a loaded resource, and last an outside
    // object, which is saved as null. New ids are given in the order references are met, not in
    // the address order of the member set.
    nlohmann::json reference(const Object* o) {
        if (!o) return nullptr;
        if (members_.count(o)) {
            auto it = ids_.find(o);
            if (it == ids_.end()) {
                while (taken_.count(next_))
                    ++next_;
                // next_ stays where it is; putting the number in taken_ makes the next search step
                // past it.
                it = ids_.emplace(o, next_).first;
                taken_.insert(next_);
            }
            return nlohmann::json{{"ref", it->second}};
        }
        std::string path = Resources::pathOf(o);
        if (!path.empty()) return nlohmann::json{{"asset", path}};
        if (reportOutside_)
            Log::error("Writing " + what_ + ": a reference to \"" + o->name() +
                       "\", which is outside the written content, is saved as null");
        return nullptr;
    }

    void putId(nlohmann::json& node, const Object& o) {
        if (auto it = ids_.find(&o); it != ids_.end()) node["id"] = it->second;
    }

    nlohmann::json writeObject(const GameObject& o) {
        WriteContext ctx;
        ctx.reference = [this](const Object* target) { return reference(target); };
        nlohmann::json node = nlohmann::json::object();
        node["name"] = o.name();
        if (o.tag != "Untagged") node["tag"] = o.tag.str();
        if (o.layer() != 0) node["layer"] = o.layer();
        if (!o.activeSelf()) node["active"] = false;
        putId(node, o);
        nlohmann::json components = nlohmann::json::array();
        for (auto& c : o.components()) {
            if (!alive(c.get())) continue;
            nlohmann::json entry = nlohmann::json::object();
            entry["type"] = c->type().name();
            nlohmann::json fields = writeFields(*c, defaults_, ctx);
            const bool isTransform = c.get() == &o.transform();
            // A Transform left out in the first pass can appear in the second, once a reference
            // met in between has given it an id.
            if (isTransform && fields.empty() && !ids_.count(c.get())) continue;
            if (!fields.empty()) entry["fields"] = std::move(fields);
            putId(entry, *c);
            components.push_back(std::move(entry));
        }
        if (!components.empty()) node["components"] = std::move(components);
        nlohmann::json children = nlohmann::json::array();
        // Children keep their sibling order, and one that is no longer alive is skipped along with
        // everything below it.
        for (Transform* child : o.transform().children())
            if (alive(&child->gameObject())) children.push_back(writeObject(child->gameObject()));
        if (!children.empty()) node["children"] = std::move(children);
        return node;
    }

    std::string what_;
    std::set<const Object*> members_;
    std::vector<const GameObject*> roots_;
    std::map<const Object*, int64_t> ids_;
    std::set<int64_t> taken_;
    int64_t next_ = 1;
    bool reportOutside_ = false;
    Defaults defaults_;
    std::vector<nlohmann::json> out_;
};

}  // namespace

nlohmann::json writeTemplate(const GameObject& root) {
    TreeWriter writer("template \"" + root.name() + "\"");
    writer.add(root);
    // One root was added, so the list holds exactly one node.
    return writer.write().front();
}

nlohmann::json writeScene(const Scene& scene) {
    TreeWriter writer("scene \"" + scene.name() + "\"");
    for (GameObject* r : scene.rootObjects())
        writer.add(*r);
    nlohmann::json doc = nlohmann::json::object();
    doc["objects"] = writer.write();
    return doc;
}

nlohmann::json writeDataAsset(const DataAsset& asset) {
    Defaults defaults;
    WriteContext ctx;
    // A data asset has no tree around it, so {"ref"} is never written here; a target without a
    // resource path becomes null.
    ctx.reference = [&asset](const Object* o) -> nlohmann::json {
        if (!o) return nullptr;
        std::string path = Resources::pathOf(o);
        if (!path.empty()) return nlohmann::json{{"asset", path}};
        Log::error("Writing data asset \"" + asset.name() + "\": a reference to \"" + o->name() +
                   "\", which is not a loaded resource, is saved as null");
        return nullptr;
    };
    nlohmann::json doc = nlohmann::json::object();
    doc["type"] = asset.type().name();
    nlohmann::json fields = writeFields(asset, defaults, ctx);
    if (!fields.empty()) doc["fields"] = std::move(fields);
    return doc;
}

std::string formatContent(const nlohmann::json& document) {
    // The replace handler swaps invalid UTF-8 for U+FFFD where the default would throw; the false
    // leaves non-ASCII text unescaped.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool saveContent(std::string_view resourcePath, const nlohmann::json& document, std::string* error) {
    std::string why;
    if (!isValidResourcePath(resourcePath, &why)) {
        if (error) *error = "resource path \"" + std::string(resourcePath) + "\" refused: " + why;
        return false;
    }
    const std::filesystem::path file = ContentRoot::fileFor(resourcePath);
    std::error_code ec;
    // The result in ec is not examined: if the folder could not be made, the stream fails to open
    // and the check at the end reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Binary mode keeps line ends as "\n" on every platform, so the same document gives the same
    // bytes.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string text = formatContent(document);
    out.write(text.data(), std::streamsize(text.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // tested next.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
