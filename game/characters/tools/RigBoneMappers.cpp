/*
 * Copies bone assignments from one rig to another by way of bone names. In both mappers mapFromIk
 * turns the source's handles into strings in the name fields, and applyToIk looks those strings up
 * below the target and hands it a newly built set of references. The name fields are all that
 * passes between the two steps, so mapping has to come first unless the fields are already filled.
 * Constant tables pair each single name field with its bone handle, and describe, mapFromIk and
 * applyToIk loop over the same table.
 */
#include "game/characters/tools/RigBoneMappers.h"

#include <array>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

namespace {

using IkName = std::string FullBodyIKBoneMapper::*;
using IkBone = engine::Handle<engine::Transform> engine::BipedReferences::*;
// Each row ties a name field of the mapper to the handle it stands for, so a wrong pairing would
// be read and applied consistently but to the wrong bone. Spine and eyes are lists of varying
// length and are handled apart. The size is fixed at 15: an extra row does not compile, while a
// removed row leaves null member pointers at the end that the loops would dereference.
constexpr std::array<std::pair<IkName, IkBone>, 15> kIkBones{{
    {&FullBodyIKBoneMapper::root, &engine::BipedReferences::root},
    {&FullBodyIKBoneMapper::pelvis, &engine::BipedReferences::pelvis},
    {&FullBodyIKBoneMapper::leftThigh, &engine::BipedReferences::leftThigh},
    {&FullBodyIKBoneMapper::leftCalf, &engine::BipedReferences::leftCalf},
    {&FullBodyIKBoneMapper::leftFoot, &engine::BipedReferences::leftFoot},
    {&FullBodyIKBoneMapper::rightThigh, &engine::BipedReferences::rightThigh},
    {&FullBodyIKBoneMapper::rightCalf, &engine::BipedReferences::rightCalf},
    {&FullBodyIKBoneMapper::rightFoot, &engine::BipedReferences::rightFoot},
    {&FullBodyIKBoneMapper::leftUpperArm, &engine::BipedReferences::leftUpperArm},
    {&FullBodyIKBoneMapper::leftForearm, &engine::BipedReferences::leftForearm},
    {&FullBodyIKBoneMapper::leftHand, &engine::BipedReferences::leftHand},
    {&FullBodyIKBoneMapper::rightUpperArm, &engine::BipedReferences::rightUpperArm},
    {&FullBodyIKBoneMapper::rightForearm, &engine::BipedReferences::rightForearm},
    {&FullBodyIKBoneMapper::rightHand, &engine::BipedReferences::rightHand},
    {&FullBodyIKBoneMapper::head, &engine::BipedReferences::head},
}};

using RagdollName = std::string RagdollBoneMapper::*;
using RagdollBone = engine::Handle<engine::Transform> engine::BipedRagdollReferences::*;
// In the order of BipedRagdollReferences::all().
constexpr std::array<std::pair<RagdollName, RagdollBone>, engine::BipedRagdollReferences::kCount>
    kRagdollBones{{
        {&RagdollBoneMapper::root, &engine::BipedRagdollReferences::root},
        {&RagdollBoneMapper::hips, &engine::BipedRagdollReferences::hips},
        {&RagdollBoneMapper::spine, &engine::BipedRagdollReferences::spine},
        {&RagdollBoneMapper::chest, &engine::BipedRagdollReferences::chest},
        {&RagdollBoneMapper::head, &engine::BipedRagdollReferences::head},
        {&RagdollBoneMapper::leftUpperLeg, &engine::BipedRagdollReferences::leftUpperLeg},
        {&RagdollBoneMapper::leftLowerLeg, &engine::BipedRagdollReferences::leftLowerLeg},
        {&RagdollBoneMapper::leftFoot, &engine::BipedRagdollReferences::leftFoot},
        {&RagdollBoneMapper::rightUpperLeg, &engine::BipedRagdollReferences::rightUpperLeg},
        {&RagdollBoneMapper::rightLowerLeg, &engine::BipedRagdollReferences::rightLowerLeg},
        {&RagdollBoneMapper::rightFoot, &engine::BipedRagdollReferences::rightFoot},
        {&RagdollBoneMapper::leftUpperArm, &engine::BipedRagdollReferences::leftUpperArm},
        {&RagdollBoneMapper::leftLowerArm, &engine::BipedRagdollReferences::leftLowerArm},
        {&RagdollBoneMapper::leftHand, &engine::BipedRagdollReferences::leftHand},
        {&RagdollBoneMapper::rightUpperArm, &engine::BipedRagdollReferences::rightUpperArm},
        {&RagdollBoneMapper::rightLowerArm, &engine::BipedRagdollReferences::rightLowerArm},
        {&RagdollBoneMapper::rightHand, &engine::BipedRagdollReferences::rightHand},
    }};

// An unset bone becomes an empty string, which findBelow later turns back into no bone, so a gap
// in the source stays a gap in the target. The name is a copy: renaming the object afterwards does
// not change the mapper's field.
std::string nameOf(const engine::Handle<engine::Transform>& bone) {
    const engine::Transform* t = bone.get();
    return t ? t->gameObject().name() : std::string();
}

engine::Transform* findBelow(const engine::Component* holder, const std::string& name, int depth) {
    // Both cases end quietly here. A bone left unset in the source is normal, so an empty name is
    // not searched for and nothing is logged.
    if (!holder || name.empty()) return nullptr;
    // The cast lets the const findBoneByName methods reach the non-const transform() and return a
    // bone the caller may change. Since the first match wins, names have to be unique below the
    // target: if leftHand and rightHand both hold "Hand", both get the same transform.
    return TransformUtils::find<engine::Transform>(&const_cast<engine::Component*>(holder)->transform(), name,
                                                   depth);
}

// Returns void so that a caller can log and leave in one return statement.
void missing(const engine::Component& mapper, const char* what) {
    engine::Log::error(
        std::string(mapper.type().name()) + " on " + mapper.gameObject().name() + " has no " + what, &mapper);
}

}  // namespace

void FullBodyIKBoneMapper::describe(engine::TypeBuilder<FullBodyIKBoneMapper>& t) {
    t.field("sourceIk", &FullBodyIKBoneMapper::sourceIk).field("targetIk", &FullBodyIKBoneMapper::targetIk);
    // Runs parallel to kIkBones by index: entry 5, "rightThigh", names the member in row 5 of the
    // table. Reordering one without the other would register a field under another bone's name,
    // and a new row there needs a new string here, because the loop takes its bound from the table
    // alone.
    static constexpr const char* kNames[] = {"root",         "pelvis",      "leftThigh", "leftCalf",
                                             "leftFoot",     "rightThigh",  "rightCalf", "rightFoot",
                                             "leftUpperArm", "leftForearm", "leftHand",  "rightUpperArm",
                                             "rightForearm", "rightHand",   "head"};
    for (size_t i = 0; i < kIkBones.size(); ++i)
        t.field(kNames[i], kIkBones[i].first);
    t.field("spine", &FullBodyIKBoneMapper::spine).field("eyes", &FullBodyIKBoneMapper::eyes);
}

void FullBodyIKBoneMapper::mapFromIk() {
    const engine::FullBodyIK* source = sourceIk.get();
    // Leaving before any write keeps the names of an earlier mapping intact.
    if (!source) return missing(*this, "source IK rig");
    const engine::BipedReferences& refs = source->references;
    // Every single name is overwritten, also by an empty string where the source has no bone.
    for (const auto& [name, bone] : kIkBones)
        this->*name = nameOf(refs.*bone);
    // Without the clear a second mapping would append to the first: a spine of 3 bones would
    // become 6 names.
    spine.clear();
    for (const auto& bone : refs.spine)
        spine.push_back(nameOf(bone));
    eyes.clear();
    for (const auto& bone : refs.eyes)
        eyes.push_back(nameOf(bone));
}

engine::Transform* FullBodyIKBoneMapper::findBoneByName(const std::string& name) const {
    return findBelow(targetIk.get(), name, kSearchDepth);
}

void FullBodyIKBoneMapper::applyToIk() {
    engine::FullBodyIK* target = targetIk.get();
    if (!target) return missing(*this, "target IK rig");
    // Starts from an empty set rather than from the target's present one, so a name that is empty
    // or not found unsets that bone instead of keeping the old one. Applying while all names are
    // still empty therefore clears the rig's assignment.
    engine::BipedReferences refs;
    for (const auto& [name, bone] : kIkBones)
        refs.*bone = findBoneByName(this->*name);
    // A name that is not found still adds an empty handle, so positions are kept: "A", "Gone", "B"
    // gives three entries with the middle one unset.
    for (const std::string& name : spine)
        refs.spine.emplace_back(findBoneByName(name));
    for (const std::string& name : eyes)
        refs.eyes.emplace_back(findBoneByName(name));
    target->setReferences(refs);
}

void RagdollBoneMapper::describe(engine::TypeBuilder<RagdollBoneMapper>& t) {
    t.field("sourceRagdoll", &RagdollBoneMapper::sourceRagdoll)
        .field("targetRagdoll", &RagdollBoneMapper::targetRagdoll);
    // Must follow the row order of kRagdollBones, as index 11 here, "leftUpperArm", is registered
    // with the member in row 11.
    static constexpr const char* kNames[] = {
        "root",         "hips",     "spine",         "chest",         "head",      "leftUpperLeg",
        "leftLowerLeg", "leftFoot", "rightUpperLeg", "rightLowerLeg", "rightFoot", "leftUpperArm",
        "leftLowerArm", "leftHand", "rightUpperArm", "rightLowerArm", "rightHand"};
    for (size_t i = 0; i < kRagdollBones.size(); ++i)
        t.field(kNames[i], kRagdollBones[i].first);
}

void RagdollBoneMapper::mapFromIk() {
    const engine::HumanoidRagdollBuilder* source = sourceRagdoll.get();
    if (!source) return missing(*this, "source ragdoll builder");
    // One loop covers the whole ragdoll, since its spine is a single bone and not a list as in the
    // IK rig.
    for (const auto& [name, bone] : kRagdollBones)
        this->*name = nameOf(source->references.*bone);
}

engine::Transform* RagdollBoneMapper::findBoneByName(const std::string& name) const {
    return findBelow(targetRagdoll.get(), name, kSearchDepth);
}

void RagdollBoneMapper::applyToIk() {
    engine::HumanoidRagdollBuilder* target = targetRagdoll.get();
    if (!target) return missing(*this, "target ragdoll builder");
    engine::BipedRagdollReferences refs;
    for (const auto& [name, bone] : kRagdollBones)
        refs.*bone = findBoneByName(this->*name);
    // The set is complete before it is assigned, so the target is not left with a mixture of old
    // and new bones.
    target->references = refs;
}

PP_TYPE_IMPL(FullBodyIKBoneMapper)
PP_TYPE_IMPL(RagdollBoneMapper)
