// Field support for lists of booleans: std::vector<bool> packs its bits, so the generic list support
// (which reads each element through a reference) cannot hold it; its elements go through values here.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

template <>
struct FieldTraits<std::vector<bool>> : PlainTraitsBase<std::vector<bool>> {
    static const char* kind() { return "list"; }
    static void write(const std::vector<bool>& v, nlohmann::json& o, const WriteContext&) {
        json_access::makeArray(o);
        for (bool e : v)
            json_access::setBool(json_access::append(o), e);
    }
    static void read(std::vector<bool>& v, const nlohmann::json& i, ReadContext& c) {
        if (!json_access::isArray(i)) {
            c.fail("a list");
            return;
        }
        const size_t n = json_access::size(i);
        v.assign(n, false);
        std::string base = c.path;
        for (size_t k = 0; k < n; ++k) {
            c.path = base + "/" + std::to_string(k);
            if (json_access::isBool(json_access::at(i, k)))
                v[k] = json_access::getBool(json_access::at(i, k));
            else
                c.fail("a boolean");
        }
        c.path = base;
    }
};
}  // namespace engine
