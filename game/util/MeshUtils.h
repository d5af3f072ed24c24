// Editor hook for saving generated meshes as assets; in the game it saves nothing and gives no path.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/mesh.h"

class MeshUtils {
  public:
    static std::optional<std::string> saveMesh(const std::shared_ptr<engine::Mesh>& mesh,
                                               const std::string& name, bool makeNewInstance,
                                               bool optimizeMesh, const std::string& path) {
        (void)mesh, (void)name, (void)makeNewInstance, (void)optimizeMesh, (void)path;
        return std::nullopt;
    }
};
