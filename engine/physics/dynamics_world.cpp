#include "engine/physics/dynamics_world.h"

namespace engine::detail {

void DynamicsWorld::noteAdded(btRigidBody* body, int sizeBefore) {
    // Bullet appends moving bodies (not static ones) to its list.
    if (m_nonStaticRigidBodies.size() > sizeBefore) slots_[body] = m_nonStaticRigidBodies.size() - 1;
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    const int before = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body);
    noteAdded(body, before);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    const int before = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    noteAdded(body, before);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    const auto it = slots_.find(body);
    if (it == slots_.end() || it->second >= m_nonStaticRigidBodies.size() ||
        m_nonStaticRigidBodies[it->second] != body) {
        // Not in the list as remembered: Bullet's own search.
        if (it != slots_.end()) slots_.erase(it);
        btDiscreteDynamicsWorld::removeRigidBody(body);
        return;
    }
    // As Bullet's removal: the last body takes the leaving one's place.
    const int slot = it->second;
    const int last = m_nonStaticRigidBodies.size() - 1;
    slots_.erase(it);
    if (slot != last) {
        m_nonStaticRigidBodies.swap(slot, last);
        slots_[m_nonStaticRigidBodies[slot]] = slot;
    }
    m_nonStaticRigidBodies.pop_back();
    btCollisionWorld::removeCollisionObject(body);
}

}  // namespace engine::detail
