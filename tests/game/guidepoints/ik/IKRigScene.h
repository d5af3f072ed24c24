// The guide-point test level with a bare biped rig in it: a "Character" whose pelvis holds only the bones a
// test names, each at its own position. The rig's IK is disabled, so the tests move the bones themselves.
#pragma once

#include <initializer_list>

#include "engine/ik/full_body_ik.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace gametest {

class IKRigScene : public GuidePointScene {
  protected:
    // Where a bone goes in the rig's references, its object's name and its position.
    struct RigBone {
        engine::Handle<engine::Transform> engine::BipedReferences::*slot;
        const char* name;
        engine::Vector3 position;
    };

    // Sets `rig` and returns it.
    engine::FullBodyIK* addRig(std::initializer_list<RigBone> bones) {
        rig = engine::GameObject::create("Character", &root->transform())->addComponent<engine::FullBodyIK>();
        rig->setEnabled(false);
        engine::BipedReferences refs;
        refs.root = &rig->transform();
        refs.pelvis = &engine::GameObject::create("Pelvis", refs.root.get())->transform();
        for (const RigBone& bone : bones) {
            engine::Transform* t = &engine::GameObject::create(bone.name, refs.pelvis.get())->transform();
            t->setPosition(bone.position);
            refs.*bone.slot = t;
        }
        rig->setReferences(refs);
        return rig;
    }
    engine::Transform* bone(engine::Handle<engine::Transform> engine::BipedReferences::*slot) const {
        return (rig->references.*slot).get();
    }

    engine::FullBodyIK* rig = nullptr;
};

}  // namespace gametest
