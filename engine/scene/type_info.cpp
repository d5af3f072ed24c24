#include "engine/scene/type_info.h"

namespace engine {

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_)
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields_)
            out.push_back(&f);
    return out;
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

void ReadContext::fail(const std::string& expected) const {
    const std::string m = message(expected);
    if (error)
        error(m);
    else
        throw std::invalid_argument(m);
}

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

}  // namespace engine
