/*
 * Thin wrappers over nlohmann::json that test, read, build and print values for code that sees
 * only the forward declaration. Reads of the wrong kind of value raise the library's exceptions,
 * so callers test the kind first.
 */
#include "engine/scene/json_access.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine::json_access {

bool isNull(const Json& j) {
    return j.is_null();
}
bool isBool(const Json& j) {
    return j.is_boolean();
}
// Also true for unsigned values: 5 parsed from text is both integer and unsigned, -5 is integer
// only. Test isUnsigned first where the difference matters.
bool isInteger(const Json& j) {
    return j.is_number_integer();
}
bool isUnsigned(const Json& j) {
    return j.is_number_unsigned();
}
bool isNumber(const Json& j) {
    return j.is_number();
}
bool isString(const Json& j) {
    return j.is_string();
}
bool isArray(const Json& j) {
    return j.is_array();
}
bool isObject(const Json& j) {
    return j.is_object();
}

bool getBool(const Json& j) {
    return j.get<bool>();
}
int64_t getInt(const Json& j) {
    return j.get<int64_t>();
}
// Converts without a range check: a stored -1 comes back as 18446744073709551615.
uint64_t getUnsigned(const Json& j) {
    return j.get<uint64_t>();
}
float getFloat(const Json& j) {
    return j.get<float>();
}
double getDouble(const Json& j) {
    return j.get<double>();
}
bool getFinite(const Json& j, float& out) {
    const double wide = j.get<double>();
    // A double past the largest float becomes an infinity here, which is how it is caught.
    const auto narrow = static_cast<float>(wide);
    if (!std::isfinite(wide) || !std::isfinite(narrow)) return false;
    out = narrow;
    return true;
}
bool getFinite(const Json& j, double& out) {
    const double wide = j.get<double>();
    if (!std::isfinite(wide)) return false;
    out = wide;
    return true;
}
// The reference points into j, so it lasts only while j lives and keeps that string.
const std::string& getString(const Json& j) {
    return j.get_ref<const std::string&>();
}

// Gives 0 for null and 1 for a string, number or bool, not the length of the text.
size_t size(const Json& j) {
    return j.size();
}
// The index is not checked and must be below size(array).
const Json& at(const Json& array, size_t index) {
    return array[index];
}
bool contains(const Json& object, std::string_view key) {
    return object.is_object() && object.contains(key);
}
// Throws when the key is missing, unlike the non-const overload below, which inserts it.
const Json& member(const Json& object, const std::string& key) {
    return object.at(key);
}
void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& fn) {
    for (auto it = object.begin(); it != object.end(); ++it)
        fn(it.key(), it.value());
}

void setNull(Json& j) {
    j = nullptr;
}
void setBool(Json& j, bool v) {
    j = v;
}
void setInt(Json& j, int64_t v) {
    j = v;
}
void setUnsigned(Json& j, uint64_t v) {
    j = v;
}
void setDouble(Json& j, double v) {
    j = v;
}
void setString(Json& j, std::string_view v) {
    j = std::string(v);
}
void makeArray(Json& j) {
    j = Json::array();
}
// A null value turns into an array on the first append. The returned reference may dangle after
// the next append, since the elements can move.
Json& append(Json& array) {
    array.push_back(nullptr);
    return array.back();
}
void makeObject(Json& j) {
    j = Json::object();
}
Json& member(Json& object, const std::string& key) {
    return object[key];
}
void assign(Json& to, const Json& from) {
    to = from;
}
// Throws if a string in j is not valid UTF-8.
std::string dump(const Json& j) {
    return j.dump();
}

}  // namespace engine::json_access
