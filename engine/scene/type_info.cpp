/*
 * Serves look-ups in the type tables and the shared error path of field reading. Field and
 * operation searches climb from a type to its bases, while the registry knows types by the names
 * added to it.
 */
#include "engine/scene/type_info.h"

#include <nlohmann/json.hpp>

namespace engine {

// Stores pointers into fields_, so it must run after describe has added the last field; a later
// push_back could leave them dangling.
void TypeInfo::collectFields() {
    // The base is complete before its derived types are built.
    allFields_ = base_ ? base_->allFields_ : std::vector<const FieldInfo*>();
    for (auto& f : fields_)
        allFields_.push_back(&f);
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    // The most derived declaration wins when a name is declared twice.
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& op : t->operations_)
            if (op.name == name) return &op;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Comes out sorted by name, the map's order.
std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    out.reserve(byName_.size());
    for (auto& [name, info] : byName_)
        out.push_back(info);
    return out;
}

std::string ReadContext::message(const std::string& expected) const {
    std::string m;
    if (!file.empty()) m += file + ": ";
    m += (path.empty() ? std::string("/") : path) + ": expected " + expected;
    return m;
}

// With an error handler set, this can return and the caller reads on; without one it throws.
void ReadContext::fail(const std::string& expected) const {
    const std::string m = message(expected);
    if (error)
        error(m);
    else
        throw std::invalid_argument(m);
}

// No handler is set here, so a bad value or a reference ends in an exception.
void ValueCodec::readPlain(void* value, const nlohmann::json& in) const {
    ReadContext ctx;
    ctx.resolve = [](const nlohmann::json&, ReadContext& c) -> Object* {
        c.fail("a plain value (references cannot be passed here)");
        return nullptr;
    };
    read(value, in, ctx);
}

const std::string& detail::registeredTypeName(const Object& o) {
    return o.type().name();
}

// A null target and an unset callback both write JSON null.
void detail::writeReference(const Object* target, nlohmann::json& out, const WriteContext& c) {
    out = (target && c.reference) ? c.reference(target) : nlohmann::json();
}

}  // namespace engine
