/*
 * Turns parsed JSON into live objects in two stages: createTree walks the nodes, building objects
 * and components at once while queueing their field values and active flags, and finish then
 * drains both queues. The id tables filled during the walk are what resolve reads later, so all
 * trees that refer to each other must be created before finish runs. Bad parts are reported with
 * their JSON path and left out, while a repeated id marks the whole file as refused. Assets named
 * by fields are loaded through Resources, and their pins collect in dependencies_.
 */
#include "engine/content/content_builder.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/content/content_file.h"
#include "engine/content/content_ids.h"
#include "engine/content/resource_path.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

bool readInt64(const nlohmann::json& v, int64_t& out) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t(INT64_MAX)) {
        out = int64_t(v.get<uint64_t>());
        return true;
    }
    return false;
}

std::string quoteName(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

ContentBuilder::ContentBuilder(std::string file) : file_(std::move(file)) {
    // The two callbacks below capture this, so the builder must stay at one address; deleting the
    // copy operations also rules out moves.
    ctx_.file = file_;
    ctx_.error = [this](const std::string& message) {
        // Codecs report through ReadContext::fail with the file and path in front; a bare message gets them.
        if (message.rfind(file_ + ": ", 0) == 0)
            Log::error(message);
        else
            error(ctx_.path, message);
    };
    ctx_.resolve = [this](const nlohmann::json& value, ReadContext& ctx) { return resolve(value, ctx); };
}

void ContentBuilder::error(const std::string& path, const std::string& message) const {
    reportContentError(file_, path, message);
}

// Objects and components share one set of ids per file, and idPaths_ also holds the ids of skipped
// entries, so a clash with either is caught. The first holder keeps a repeated id; the second
// object stays in the tree but cannot be referred to by it.
void ContentBuilder::registerId(const nlohmann::json& id, const std::string& path, Object* object) {
    int64_t value = 0;
    if (!readInt64(id, value)) {
        error(path, "expected an integer id, found " + jsonTypeName(id));
        return;
    }
    if (auto first = idPaths_.find(value); first != idPaths_.end()) {
        // Which of the two a reference means cannot be known: the file is refused.
        error(path, "expected an id used once in this file (id " + std::to_string(value) + " is also at " +
                        first->second + "; the file is refused)");
        refused_ = true;
        return;
    }
    idPaths_[value] = path;
    ids_[value] = Handle<Object>(object);
    ContentIds::remember(*object, value);
}

// Reserves the id of a component entry that was not built. Without this, a reference to it would
// be reported as an unknown id on top of the error already logged for the entry. A missing or
// non-integer id is passed over silently, since no reference could name it.
void ContentBuilder::markSkipped(const nlohmann::json& entry, const std::string& path) {
    int64_t value = 0;
    if (!entry.is_object()) return;
    auto it = entry.find("id");
    if (it == entry.end() || !readInt64(*it, value)) return;
    if (auto first = idPaths_.find(value); first != idPaths_.end()) {
        error(jsonPathAppend(path, "id"), "expected an id used once in this file (id " +
                                              std::to_string(value) + " is also at " + first->second +
                                              "; the file is refused)");
        refused_ = true;
        return;
    }
    idPaths_[value] = jsonPathAppend(path, "id");
    skipped_.insert(value);
}

// Recurses depth first, so a parent is created and its id and active flag recorded before its
// children. A bad key or value is reported and the default kept, so one mistake does not cost the
// object.
GameObject* ContentBuilder::createTree(const nlohmann::json& node, const std::string& path,
                                       Transform* parent) {
    if (!node.is_object()) {
        error(path, "expected an object (a scene object), found " + jsonTypeName(node));
        return nullptr;
    }
    std::string name = "GameObject", tag = "Untagged";
    int layer = 0;
    bool active = true;
    // These point into the caller's JSON. The library iterates object keys in sorted order, so
    // "children" and "components" turn up before "name"; nothing can be created until the loop has
    // seen every key.
    const nlohmann::json *id = nullptr, *components = nullptr, *children = nullptr;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        const std::string at = jsonPathAppend(path, key);
        if (key == "name") {
            if (v.is_string())
                name = v.get<std::string>();
            else
                error(at, "expected a string, found " + jsonTypeName(v));
        } else if (key == "tag") {
            if (v.is_string())
                tag = v.get<std::string>();
            else
                error(at, "expected a string, found " + jsonTypeName(v));
        } else if (key == "layer") {
            int64_t l = 0;
            if (v.is_string()) {
                // A layer by name: names are set at boot, before any content loads.
                int named = Layers::nameToLayer(v.get<std::string>());
                if (named >= 0)
                    layer = named;
                else
                    error(at, "no layer is named \"" + v.get<std::string>() + "\"");
            } else if (readInt64(v, l) && l >= 0 && l < 32) {
                // Only 0 to 31 get here, so the narrowing loses nothing. 32, -1 and 3.0 go to the
                // error below and leave the layer at 0.
                layer = int(l);
            } else {
                error(at, "expected a layer name or a number from 0 to 31, found " +
                              (v.is_number() ? v.dump() : jsonTypeName(v)));
            }
        } else if (key == "active") {
            if (v.is_boolean())
                active = v.get<bool>();
            else
                error(at, "expected a boolean, found " + jsonTypeName(v));
        } else if (key == "id") {
            id = &v;
        } else if (key == "components") {
            if (v.is_array())
                components = &v;
            else
                error(at, "expected a list of components, found " + jsonTypeName(v));
        } else if (key == "children") {
            if (v.is_array())
                children = &v;
            else
                error(at, "expected a list of child objects, found " + jsonTypeName(v));
        } else {
            error(
                at,
                "expected one of the keys name, tag, layer, active, id, components, children (unknown key " +
                    quoteName(key) + ")");
        }
    }
    GameObject* object = GameObject::createInactive(name, parent);
    object->tag = tag;
    if (layer != 0) object->setLayer(layer);
    if (id) registerId(*id, jsonPathAppend(path, "id"), object);
    // The queue holds a parent before its children, and finish relies on handles rather than raw
    // pointers to notice an object that is gone by then.
    pendingActive_.push_back({Handle<GameObject>(object), active});
    if (components) createComponents(*object, *components, jsonPathAppend(path, "components"));
    if (children) {
        // The index is the position in the file's list, so /children/2 stays right in messages
        // even when child 1 was rejected. The nullptr for a rejected child is ignored and its
        // siblings still load.
        for (size_t i = 0; i < children->size(); ++i)
            createTree((*children)[i], jsonPathAppend(jsonPathAppend(path, "children"), i),
                       &object->transform());
    }
    return object;
}

// An entry must pass every type check before anything is built from it. Rejected entries go
// through markSkipped and the loop carries on. An unknown key or a bad "fields" value is reported
// but does not reject the entry.
void ContentBuilder::createComponents(GameObject& object, const nlohmann::json& list,
                                      const std::string& path) {
    bool transformSeen = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string at = jsonPathAppend(path, i);
        if (!entry.is_object()) {
            error(at, "expected an object (a component), found " + jsonTypeName(entry));
            continue;
        }
        const nlohmann::json *typeName = nullptr, *id = nullptr, *fields = nullptr;
        bool bad = false;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "type")
                typeName = &it.value();
            else if (it.key() == "id")
                id = &it.value();
            else if (it.key() == "fields")
                fields = &it.value();
            else
                error(jsonPathAppend(at, it.key()),
                      "expected one of the keys type, id, fields (unknown key " + quoteName(it.key()) + ")");
        }
        const TypeInfo* type = nullptr;
        if (!typeName || !typeName->is_string()) {
            error(typeName ? jsonPathAppend(at, "type") : at,
                  "expected \"type\": the name of a component type" +
                      (typeName ? ", found " + jsonTypeName(*typeName) : std::string()));
            bad = true;
        } else {
            const std::string n = typeName->get<std::string>();
            type = TypeRegistry::instance().find(n);
            const std::string typeAt = jsonPathAppend(at, "type");
            if (!type) {
                error(typeAt, "expected a registered component type (no type " + quoteName(n) + ")");
                bad = true;
            } else if (!type->isA(typeOf<Component>())) {
                error(typeAt, "expected a component type (" + quoteName(n) + " is not a component)");
                bad = true;
            } else if (type != &typeOf<Transform>() && type->isAbstract()) {
                error(typeAt, "expected a concrete component type (" + quoteName(n) + " is abstract)");
                bad = true;
            } else if (type == &typeOf<Transform>() && transformSeen) {
                // With two Transform entries of ids 5 and 6, id 5 names the object's transform,
                // while 6 is marked skipped and a reference to it resolves to null.
                error(typeAt, "expected at most one Transform per object");
                bad = true;
            }
        }
        if (fields && !fields->is_object()) {
            error(jsonPathAppend(at, "fields"),
                  "expected an object of field values, found " + jsonTypeName(*fields));
            // Dropping the pointer keeps the component and its id; just the field values are lost.
            fields = nullptr;
        }
        if (bad) {
            markSkipped(entry, at);
            continue;
        }
        Component* component = nullptr;
        // The object already has its transform, so the entry configures that one instead of adding
        // another. This is also why the abstract test above can let Transform through.
        if (type == &typeOf<Transform>()) {
            transformSeen = true;
            component = &object.transform();
        } else {
            component = object.addComponent(*type);
        }
        if (!component) {
            error(jsonPathAppend(at, "type"),
                  "expected a component that can be added to " + quoteName(object.name()));
            markSkipped(entry, at);
            continue;
        }
        // An entry reaches either registerId or markSkipped, so no id is ever in both ids_ and
        // skipped_. An entry without "fields" is not queued, and finish therefore does not call
        // onFieldsChanged for it.
        if (id) registerId(*id, jsonPathAppend(at, "id"), component);
        if (fields)
            pendingFields_.push_back({Handle<Object>(component), type, fields, jsonPathAppend(at, "fields")});
    }
}

// Errors stay with their field: after an unknown name or a failed read the remaining fields are
// still read, and onFieldsChanged runs once at the end. It does not run when fields is not an
// object. Values are applied in the sorted order of their keys, not in file order.
void ContentBuilder::readFields(Object& target, const TypeInfo& type, const nlohmann::json& fields,
                                const std::string& path) {
    if (!fields.is_object()) {
        error(path, "expected an object of field values, found " + jsonTypeName(fields));
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string at = jsonPathAppend(path, it.key());
        const FieldInfo* field = type.findField(it.key());
        if (!field) {
            error(at, "expected a field of " + type.name() + " (no field " + quoteName(it.key()) + ")");
            continue;
        }
        // The error callback reads ctx_.path, so it must name this field before the codec runs.
        // Setting it on each turn also discards whatever a codec left there.
        ctx_.path = at;
        try {
            field->codec->read(field->address(&target), it.value(), ctx_);
        } catch (const nlohmann::json::exception& e) {
            // A codec that asked the JSON library for what the value is not: one error at the field.
            error(ctx_.path, std::string("expected a value of the field's kind (") + e.what() + ")");
        }
    }
    // Otherwise a later message sent through ctx_ would be blamed on the last field read here.
    ctx_.path.clear();
    target.onFieldsChanged();
}

// All field values are read before the first activation, since activation may run hooks that use
// them. Both queues are emptied, so a second call does nothing unless more trees were created.
void ContentBuilder::finish() {
    // Pass 2: field values, now that every local id is known.
    for (auto& p : pendingFields_)
        if (Object* target = p.target.get()) readFields(*target, *p.type, *p.fields, p.path);
    pendingFields_.clear();
    // Pass 3: children's flags first, while their roots are still inactive, then the roots in order.
    for (auto& a : pendingActive_)
        if (GameObject* o = a.object.get(); o && o->parentObject() && a.active) o->setActive(true);
    // For a root A with children B and C the calls are B, C, then A, so activating A finds the
    // flags below it already set. A false flag needs no call because objects are created inactive.
    for (auto& a : pendingActive_)
        if (GameObject* o = a.object.get(); o && !o->parentObject() && a.active) o->setActive(true);
    // Roots under a holder (templates) keep their own flag while the holder stays inactive.
    pendingActive_.clear();
}

// JSON null is a valid reference and gives nullptr without an error, so the result alone does not
// tell it from a failure. An object must hold exactly one key: {"ref": 1, "asset": "a"} falls
// through to the last error.
Object* ContentBuilder::resolve(const nlohmann::json& value, ReadContext& ctx) {
    if (value.is_null()) return nullptr;
    if (value.is_object() && value.size() == 1 && value.contains("ref")) {
        int64_t id = 0;
        if (!readInt64(value["ref"], id)) {
            ctx.fail("{\"ref\": <integer id>}");
            return nullptr;
        }
        if (skipped_.count(id)) return nullptr;  // its entry was left out with an error already
        auto it = ids_.find(id);
        if (it == ids_.end()) {
            ctx.fail("the id of an object or component in this file (nothing has id " + std::to_string(id) +
                     ")");
            return nullptr;
        }
        return it->second.get();
    }
    if (value.is_object() && value.size() == 1 && value.contains("asset"))
        return resolveAssetReference(value["asset"], ctx, dependencies_);
    ctx.fail("a reference: {\"ref\": <id>}, {\"asset\": \"<resource path>\"} or null; found " +
             jsonTypeName(value));
    return nullptr;
}

// The path is validated before any load is tried, and the pin is taken after the load, so a failed
// reference adds no dependency.
Object* resolveAssetReference(const nlohmann::json& path, ReadContext& ctx,
                              std::vector<ResourcePin>& dependencies) {
    if (!path.is_string()) {
        ctx.fail("{\"asset\": \"<resource path>\"} with a string path");
        return nullptr;
    }
    const std::string p = path.get<std::string>();
    std::string why;
    if (!isValidResourcePath(p, &why)) {
        ctx.fail("a safe resource path (" + quoteName(p) + ": " + why + ")");
        return nullptr;
    }
    Object* object = Resources::loadObject(p, LoadMode::Optional);
    if (!object) {
        std::error_code ec;
        // With an error code, exists does not throw and answers false on an error, so a path that
        // cannot be examined is reported like a missing file.
        if (!std::filesystem::exists(ContentRoot::fileFor(p), ec))
            ctx.fail("an existing resource (no file " + contentFileName(p) + ")");
        // Otherwise the file itself was bad, and its own errors were reported.
        return nullptr;
    }
    // Each reference that resolves adds its own pin, so a resource named twice can appear twice in
    // the list. If no pin is obtained, the object is still returned.
    if (ResourcePin pin = Resources::pin(p)) dependencies.push_back(std::move(pin));
    return object;
}

}  // namespace engine
