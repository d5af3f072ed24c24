/*
 * Maps live objects to their content ids in one process-wide table, where remember sweeps out dead
 * entries before it stores, so destroying an object needs no call here.
 */
#include "engine/content/content_ids.h"

#include <unordered_map>

namespace engine {
namespace {

uint64_t keyOf(ObjectId id) {
    // Index 3 with generation 5 packs to 0x300000005; the same index under another generation gets
    // a different key and finds no old id.
    return (uint64_t(id.index) << 32) | id.generation;
}

struct Table {
    std::unordered_map<uint64_t, int64_t> ids;
    size_t pruneAt = 1024;

    // Entries of destroyed objects are dropped now and then, so the table follows the live objects.
    void prune() {
        if (ids.size() < pruneAt) return;
        for (auto it = ids.begin(); it != ids.end();) {
            ObjectId id{uint32_t(it->first >> 32), uint32_t(it->first)};
            it = Object::isAlive(id) ? std::next(it) : ids.erase(it);
        }
        // 1500 survivors put the next sweep at 3000 entries.
        pruneAt = std::max<size_t>(1024, ids.size() * 2);
    }
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

void ContentIds::remember(const Object& object, int64_t id) {
    table().prune();
    table().ids[keyOf(object.id())] = id;
}

std::optional<int64_t> ContentIds::find(const Object& object) {
    auto& ids = table().ids;
    auto it = ids.find(keyOf(object.id()));
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

void ContentIds::forget(const Object& object) {
    table().ids.erase(keyOf(object.id()));
}

}  // namespace engine
