/*
 * Clones a tree of scene objects in two passes: objects and components are built under an inactive
 * root, then field values are copied through the field tables. A map from template object to copy
 * is filled in the first pass and read in the second, so a reference between two parts of the
 * template leads to their copies. A requested pose is set after that, and the root is activated
 * last, so hooks see a finished tree.
 */
#include "engine/scene/instantiate.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"

namespace engine {

// Both objects must have the very same TypeInfo, compared by address; on a mismatch nothing is
// written. onFieldsChanged runs once, after the last field, so it sees the complete new state.
void copyFields(const Object& from, Object& to, const CloneContext& ctx) {
    const TypeInfo& type = from.type();
    if (&type != &to.type()) {
        Log::error("Fields cannot be copied from a " + type.name() + " to a " + to.type().name(), &to);
        return;
    }
    for (const FieldInfo* f : type.fieldTable())
        f->codec->copy(f->address(&to), f->addressOf(&from), ctx);
    to.onFieldsChanged();
}

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// The template's objects in depth-first order, each with the index of its parent in the list (-1 for
// the root). Taken before anything is created, so a copy placed inside the template's own subtree is
// not walked into.
struct TemplateNode {
    const GameObject* object;
    int parent;
};

std::vector<TemplateNode> snapshotTree(const GameObject& original) {
    // Pre-order, siblings in their order: the order fields are copied in.
    std::vector<TemplateNode> nodes;
    std::vector<TemplateNode> stack{{&original, -1}};
    // Children are pushed in reverse so that the first child is popped first. For a root R with
    // children A and B, where A has a child C, the list is R, A, C, B with parents -1, 0, 1, 0.
    while (!stack.empty()) {
        TemplateNode node = stack.back();
        stack.pop_back();
        const int index = int(nodes.size());
        nodes.push_back(node);
        const auto& children = node.object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({&(*it)->gameObject(), index});
    }
    return nodes;
}

// Copies tag, layer and components of `original` onto `copy`, with no hooks yet: the caller keeps the
// root inactive until fields are copied.
void cloneObject(const GameObject& original, GameObject& copy, CloneMap& map,
                 std::vector<std::pair<const Object*, Object*>>& pairs) {
    copy.tag = original.tag;
    SceneAccess::setLayerQuiet(copy, original.layer());
    map[&original] = &copy;
    // The copy already has its Transform, so that is paired here and the loop below starts at 1.
    map[&original.transform()] = &copy.transform();
    pairs.emplace_back(&original.transform(), &copy.transform());
    const auto& components = original.components();
    for (size_t k = 1; k < components.size(); ++k) {
        const Component& c = *components[k];
        std::unique_ptr<Object> made = c.type().create();
        auto* clone = dynamic_cast<Component*>(made.get());
        // A class without its own PP_TYPE reports its base's type, so create() yields a base
        // object; comparing typeid catches this. On the continue, made still owns the rejected
        // object and frees it.
        if (!clone || typeid(*clone) != typeid(c)) {
            Log::error("A " + std::string(typeid(c).name()) + " on '" + original.name() +
                           "' cannot be cloned: its class needs PP_TYPE and a default constructor",
                       &original);
            continue;
        }
        // Ownership passes from the Object pointer to a Component pointer, which attach takes
        // over.
        made.release();
        SceneAccess::attach(copy, std::unique_ptr<Component>(clone));
        map[&c] = clone;
        pairs.emplace_back(&c, clone);
    }
}

GameObject* cloneInactive(const GameObject& original, Transform* parent, CloneMap& map) {
    const std::vector<TemplateNode> nodes = snapshotTree(original);
    GameObject* root = GameObject::createInactive(original.name() + "(Clone)", parent);
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    std::vector<std::pair<const Object*, Object*>> pairs;
    // A parent precedes its children in the list, so copies already holds the parent's copy when a
    // child needs it. Children can be created active because the inactive root above them keeps
    // them inactive in the hierarchy.
    for (size_t k = 0; k < nodes.size(); ++k) {
        const GameObject& o = *nodes[k].object;
        GameObject* c = root;
        if (k > 0) {
            c = GameObject::create(o.name(), &copies[size_t(nodes[k].parent)]->transform());
            SceneAccess::setActiveSelfQuiet(*c, o.activeSelf());
        }
        copies[k] = c;
        cloneObject(o, *c, map, pairs);
    }
    CloneContext ctx;
    ctx.remap = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Copying waits until the map is complete: a field on the first object may refer to a
    // component of the last one. Objects not in the map are returned by remap as they are.
    for (auto& [from, to] : pairs)
        copyFields(*from, *to, ctx);
    return root;
}

// Uses the template's own flag, not its state in the hierarchy, so a template that is active
// itself but under an inactive parent still gives a copy with its flag set.
GameObject* finish(const GameObject& original, GameObject* root) {
    if (original.activeSelf()) root->setActive(true);
    return root;
}

}  // namespace

GameObject* instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (!alive(&original)) {
        Log::error("instantiate was given a destroyed object");
        return nullptr;
    }
    CloneMap map;
    GameObject* root = cloneInactive(original, parent, map);
    // Without this step the copy keeps the local pose copied from the template, now relative to
    // its new parent.
    if (worldPositionStays) {
        const Transform& t = original.transform();
        SceneAccess::setWorldPose(root->transform(), t.position(), t.rotation(), t.lossyScale());
    }
    return finish(original, root);
}

GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!alive(&original)) {
        Log::error("instantiate was given a destroyed object");
        return nullptr;
    }
    CloneMap map;
    GameObject* root = cloneInactive(original, parent, map);
    root->transform().setPositionAndRotation(position, rotation);
    return finish(original, root);
}

namespace detail {

Component* instantiateComponent(const Component& component, Transform* parent) {
    if (!alive(&component)) {
        Log::error("instantiate was given a destroyed component");
        return nullptr;
    }
    const GameObject& original = component.gameObject();
    CloneMap map;
    GameObject* root = cloneInactive(original, parent, map);
    auto* copy = static_cast<Component*>(map.count(&component) ? map[&component] : nullptr);
    // Activation in finish may run hooks that destroy the copy, so its id is kept across the call
    // instead of the pointer, and resolving it afterwards gives nullptr if the copy is gone.
    const ObjectId id = copy ? copy->id() : ObjectId{};
    finish(original, root);
    return static_cast<Component*>(Object::resolve(id));
}

}  // namespace detail

}  // namespace engine
