// A simple humanoid character built in code: a ConfigurableCharacter root, an animated rig ("Rig": a
// humanoid animator and a full-body IK over seventeen bones), a ragdoll built for it beside it ("Ragdoll")
// and an empty "Behaviours" object. Each bone shows a capsule limb (a round head, round hands) in the
// style's people colours. Registered as the character template at kTemplatePath, with its avatar read from
// kAvatarPath.
#pragma once

namespace engine {
class Avatar;
class GameObject;
}  // namespace engine

namespace CharacterTestRig {

constexpr const char* kTemplatePath = "characters/test_rig_prefab";
constexpr const char* kAvatarPath = "characters/test_rig_avatar";

// Builds the character on `root` with `avatar` (which names the bones by their humanoid names and
// outlives the character).
void build(engine::GameObject& root, engine::Avatar* avatar);
// Fills `avatar` with the rig's bones.
void describeBones(engine::Avatar& avatar);
// Registers the template factory at kTemplatePath (once).
void registerTemplate();

}  // namespace CharacterTestRig
