// The few operations on content JSON that the field codecs need, compiled once in json_access.cpp, so
// the headers every component includes see only nlohmann/json_fwd.hpp. Each does what the nlohmann
// member of the same meaning does (getInt is get<int64_t>(), isInteger is is_number_integer(), ...).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::json_access {

using Json = nlohmann::json;

bool isNull(const Json& j);
bool isBool(const Json& j);
bool isInteger(const Json& j);
bool isUnsigned(const Json& j);
bool isNumber(const Json& j);
bool isString(const Json& j);
bool isArray(const Json& j);
bool isObject(const Json& j);

bool getBool(const Json& j);
int64_t getInt(const Json& j);
uint64_t getUnsigned(const Json& j);
float getFloat(const Json& j);
double getDouble(const Json& j);
// A number as a float or a double; false, leaving `out`, for a value beyond that type's range (1e39 as a
// float) or not finite.
bool getFinite(const Json& j, float& out);
bool getFinite(const Json& j, double& out);
const std::string& getString(const Json& j);  // throws like get_ref when j is not a string

// Elements of an array, members of an object.
size_t size(const Json& j);
const Json& at(const Json& array, size_t index);
bool contains(const Json& object, std::string_view key);
const Json& member(const Json& object, const std::string& key);
void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& fn);

void setNull(Json& j);
void setBool(Json& j, bool v);
void setInt(Json& j, int64_t v);
void setUnsigned(Json& j, uint64_t v);
void setDouble(Json& j, double v);
void setString(Json& j, std::string_view v);
void makeArray(Json& j);
Json& append(Json& array);  // a new null element
void makeObject(Json& j);
Json& member(Json& object, const std::string& key);  // made null when missing
void assign(Json& to, const Json& from);
std::string dump(const Json& j);  // compact JSON text

}  // namespace engine::json_access
