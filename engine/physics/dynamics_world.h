// Bullet's discrete dynamics world, with rigid bodies leaving it in constant time. Bullet finds a
// leaving body in its list of moving bodies by a search from the front, and the physics world takes a
// body out and puts it back whenever its shape changes (the body then sits at the back), so loading and
// unloading n bodies cost O(n^2). This world remembers where each body is in that list; the list
// itself changes exactly as Bullet changes it (a leaving body's place goes to the last one). Internal
// to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace engine::detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

  private:
    void noteAdded(btRigidBody* body, int sizeBefore);
    std::unordered_map<const btRigidBody*, int> slots_;  // index in m_nonStaticRigidBodies
};

}  // namespace engine::detail
