// Local ids that objects and components had in the file they were built from, so that saving a loaded
// template or scene writes the same ids back (round trip).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/object.h"

namespace engine {

class ContentIds {
  public:
    static void remember(const Object& object, int64_t id);
    static std::optional<int64_t> find(const Object& object);
    static void forget(const Object& object);
};

}  // namespace engine
