// Moves the objects that were added by hand to one character (props, effects, extra colliders on its
// animated body, its ragdoll and its behaviours) onto another character, by comparing the character with
// a clean template of itself. An editor-time tool: nothing calls it during play.
//
// Comparing two trees (traverseAndIdentifyDifferences): when the names differ (the top pair may be
// excused) the branch logs "Names don't match! <from> != <to>" and stops; otherwise the children of
// `from` beyond the child count of `to` are handed to the action, in order, and the children below both
// counts are compared pairwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class PuppetObjectTransfer {
  public:
    using Action =
        std::function<void(engine::Transform& from, engine::Transform& to, engine::Transform& child)>;

    engine::Handle<engine::Ragdoll> puppet;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Transform> behaviors;  // the character's behaviours object
    std::vector<engine::Handle<engine::Transform>> differencesInPuppet;
    std::vector<engine::Handle<engine::Transform>> differencesInAnimator;

    // The first ragdoll and the first animator at most 2 levels below `puppetRoot` (inactive ones
    // included), and the root's first child as the behaviours object.
    static PuppetObjectTransfer createFromPuppetRoot(engine::Transform& puppetRoot);

    // Moves what this character has and `clean` (a clean copy of the same character) has not onto
    // `target`: extra children of the behaviours object under the matching objects of the target's;
    // objects added to a bone of the animated body onto the target's bone of the same humanoid id (the
    // one before it when the target lacks it, else the target animator's own object); objects added to a
    // ragdoll muscle onto the target's muscle of the same bone. Moved objects keep their local position
    // and rotation. A ragdoll object whose bone the target lacks logs "Target bone not found!"; one that
    // could not be moved logs "Bone not found!".
    void transferUnrecognizedObjects(PuppetObjectTransfer& target, const PuppetObjectTransfer& clean);

    static void traverseAndIdentifyDifferences(engine::Transform& from, engine::Transform& to,
                                               bool ignoreName, const Action& action);
    // UpperChest gives Spine; any other bone the id before it.
    static int getPreviousBone(int bone);

    void registerPuppetDifference(engine::Transform&, engine::Transform&, engine::Transform& obj) {
        differencesInPuppet.emplace_back(&obj);
    }
    void registerAnimatorDifference(engine::Transform&, engine::Transform&, engine::Transform& obj) {
        differencesInAnimator.emplace_back(&obj);
    }
    // Re-parents `child` under `to`, keeping its world pose.
    static void moveObject(engine::Transform& from, engine::Transform& to, engine::Transform& child);

  private:
    void moveAnimatorObject(engine::Transform& object, PuppetObjectTransfer& target);
    void movePuppetObject(engine::Transform& object, PuppetObjectTransfer& target);
};
