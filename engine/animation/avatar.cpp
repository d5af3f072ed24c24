/*
 * Maps humanoid bones to rig bone names with a linear search over a short list, and turns bone
 * identifiers into text.
 */
#include "engine/animation/avatar.h"

#include <algorithm>

namespace engine {

const char* humanBodyBoneName(HumanBodyBones bone) {
    const auto& names = EnumNames<HumanBodyBones>::names();
    const int i = int(bone);
    // Checked before indexing, since the table is read by position: 13 gives "LeftUpperArm", while
    // -1 and 55 both stop here.
    if (i < 0 || i >= int(HumanBodyBones::LastBone)) return "LastBone";
    return names[size_t(i)].second;
}

void HumanBone::describe(StructBuilder<HumanBone>& b) {
    b.field("humanBone", &HumanBone::humanBone).field("boneName", &HumanBone::boneName);
}

void Avatar::describe(TypeBuilder<Avatar>& t) {
    t.field("isHuman", &Avatar::isHuman).field("human", &Avatar::human);
}

std::string_view Avatar::boneName(HumanBodyBones bone) const {
    for (const HumanBone& h : human)
        if (h.humanBone == bone) return h.boneName;
    return {};
}

void Avatar::setBone(HumanBodyBones bone, std::string name) {
    auto it =
        std::find_if(human.begin(), human.end(), [&](const HumanBone& h) { return h.humanBone == bone; });
    if (it != human.end())
        it->boneName = std::move(name);
    else
        human.push_back({bone, std::move(name)});
}

}  // namespace engine

PP_TYPE_IMPL(engine::Avatar)
