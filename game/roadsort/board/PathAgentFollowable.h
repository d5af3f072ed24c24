// Something that moves along a road's vertex path and can be trailed: path agents and their followers.
#pragma once

namespace engine {
class Transform;
class VertexPath;
}  // namespace engine

namespace RoadSort {

class PathAgentFollowable {
  public:
    virtual ~PathAgentFollowable() = default;
    virtual engine::Transform* getFollowableTransform() = 0;
    // Distance along the path moved by the latest change.
    virtual float getLastDistanceDelta() const = 0;
    virtual float getRadius() const = 0;
    // None while it has no path.
    virtual const engine::VertexPath* getPath() const = 0;
};

}  // namespace RoadSort
