/*
 * Moves a two-armed, two-legged rig so that its hands, feet, shoulders, thighs and pelvis go
 * towards weighted targets. The references name the bones, the solver holds settings in lists
 * indexed by enum value, and the component joins the two in prepare(), which runs first in both
 * solve() and restorePose(). A solve works from the pelvis outwards: it shifts the body, moves
 * limb roots, bends the spine and then turns the limbs, because each step moves the start of the
 * next. The pose saved by prepare() is what restorePose() writes back.
 */
#include "engine/ik/full_body_ik.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ik/head_effector.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// Both counts must match the enums in the header: they size the lists in normalize() and bound the
// index checks below.
constexpr int kEffectors = 9;
constexpr int kChains = 4;

// One NaN or infinite component is enough to fail the whole value. The weight calculations use
// this to give a bad target a weight of 0.
bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The hand or foot effector at the end of a chain, and the shoulder or thigh effector at its start.
int endEffectorOf(int chain) {
    // This works because the hands and feet are declared last among the effectors and in the same
    // order as the chains. RightLeg is 3 and LeftHand is 5, so it gives 8, RightFoot. Reordering
    // either enum breaks it.
    return int(FullBodyBipedEffector::LeftHand) + chain;
}

// Raw pointers taken from the handles by limbOf() for use within one call. The members are in
// root-to-tip order, which limbOf() relies on when it fills them by position.
struct LimbBones {
    Transform* upper = nullptr;
    Transform* mid = nullptr;
    Transform* end = nullptr;
    bool valid() const { return upper && mid && end; }
};

LimbBones limbOf(const BipedReferences& r, int chain) {
    switch (FullBodyBipedChain(chain)) {
        case FullBodyBipedChain::LeftArm:
            return {r.leftUpperArm.get(), r.leftForearm.get(), r.leftHand.get()};
        case FullBodyBipedChain::RightArm:
            return {r.rightUpperArm.get(), r.rightForearm.get(), r.rightHand.get()};
        case FullBodyBipedChain::LeftLeg:
            return {r.leftThigh.get(), r.leftCalf.get(), r.leftFoot.get()};
        case FullBodyBipedChain::RightLeg:
            return {r.rightThigh.get(), r.rightCalf.get(), r.rightFoot.get()};
    }
    // Reached only for a value outside the enum; all three pointers are then null.
    return {};
}

// Shoulder and thigh effectors share their bone with the start of an arm or leg: the LeftShoulder
// effector and the upper bone of the LeftArm chain are the same transform.
Transform* effectorBone(const BipedReferences& r, int effector) {
    switch (FullBodyBipedEffector(effector)) {
        case FullBodyBipedEffector::Body:
            return r.pelvis.get();
        case FullBodyBipedEffector::LeftShoulder:
            return r.leftUpperArm.get();
        case FullBodyBipedEffector::RightShoulder:
            return r.rightUpperArm.get();
        case FullBodyBipedEffector::LeftThigh:
            return r.leftThigh.get();
        case FullBodyBipedEffector::RightThigh:
            return r.rightThigh.get();
        case FullBodyBipedEffector::LeftHand:
            return r.leftHand.get();
        case FullBodyBipedEffector::RightHand:
            return r.rightHand.get();
        case FullBodyBipedEffector::LeftFoot:
            return r.leftFoot.get();
        case FullBodyBipedEffector::RightFoot:
            return r.rightFoot.get();
    }
    return nullptr;
}

// The length of the limb when pulled straight, so the farthest its end can get from its root. It
// is measured between world positions in the current pose, so scale is included.
float limbLength(const LimbBones& l) {
    return Vector3::distance(l.upper->position(), l.mid->position()) +
           Vector3::distance(l.mid->position(), l.end->position());
}

// The part of v at right angles to the unit direction d.
Vector3 across(Vector3 v, Vector3 d) {
    // Only right for a unit d. With v = (1, 2, 0) and d = (1, 0, 0) the dot product is 1 and the
    // result is (0, 2, 0); a v parallel to d gives zero.
    return v - d * Vector3::dot(v, d);
}

}  // namespace

// ---- references

bool BipedReferences::isFilled() const {
    const Handle<Transform>* required[] = {
        &root,      &pelvis,       &leftThigh,   &leftCalf, &leftFoot,      &rightThigh,   &rightCalf,
        &rightFoot, &leftUpperArm, &leftForearm, &leftHand, &rightUpperArm, &rightForearm, &rightHand};
    // solve() uses the limb and pelvis pointers without null checks once this has returned true,
    // so a bone that solve() starts to need must join the list above.
    for (const auto* h : required)
        if (!h->get()) return false;
    return true;
}

BipedReferences BipedReferences::fromAnimator(const Animator& a) {
    BipedReferences r;
    r.root = &a.transform();
    auto bone = [&](HumanBodyBones b) { return Handle<Transform>(a.getBoneTransform(b)); };
    r.pelvis = bone(HumanBodyBones::Hips);
    r.leftThigh = bone(HumanBodyBones::LeftUpperLeg);
    r.leftCalf = bone(HumanBodyBones::LeftLowerLeg);
    r.leftFoot = bone(HumanBodyBones::LeftFoot);
    r.rightThigh = bone(HumanBodyBones::RightUpperLeg);
    r.rightCalf = bone(HumanBodyBones::RightLowerLeg);
    r.rightFoot = bone(HumanBodyBones::RightFoot);
    r.leftUpperArm = bone(HumanBodyBones::LeftUpperArm);
    r.leftForearm = bone(HumanBodyBones::LeftLowerArm);
    r.leftHand = bone(HumanBodyBones::LeftHand);
    r.rightUpperArm = bone(HumanBodyBones::RightUpperArm);
    r.rightForearm = bone(HumanBodyBones::RightLowerArm);
    r.rightHand = bone(HumanBodyBones::RightHand);
    r.head = bone(HumanBodyBones::Head);
    // The order runs up the body, and bones the avatar lacks are left out, so spine.back() is the
    // highest one present. solve() bends that bone for the shoulder effectors.
    for (HumanBodyBones b : {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::UpperChest})
        if (Transform* t = a.getBoneTransform(b)) r.spine.push_back(t);
    for (HumanBodyBones b : {HumanBodyBones::LeftEye, HumanBodyBones::RightEye})
        if (Transform* t = a.getBoneTransform(b)) r.eyes.push_back(t);
    return r;
}

void BipedReferences::describe(StructBuilder<BipedReferences>& b) {
    b.field("root", &BipedReferences::root)
        .field("pelvis", &BipedReferences::pelvis)
        .field("leftThigh", &BipedReferences::leftThigh)
        .field("leftCalf", &BipedReferences::leftCalf)
        .field("leftFoot", &BipedReferences::leftFoot)
        .field("rightThigh", &BipedReferences::rightThigh)
        .field("rightCalf", &BipedReferences::rightCalf)
        .field("rightFoot", &BipedReferences::rightFoot)
        .field("leftUpperArm", &BipedReferences::leftUpperArm)
        .field("leftForearm", &BipedReferences::leftForearm)
        .field("leftHand", &BipedReferences::leftHand)
        .field("rightUpperArm", &BipedReferences::rightUpperArm)
        .field("rightForearm", &BipedReferences::rightForearm)
        .field("rightHand", &BipedReferences::rightHand)
        .field("head", &BipedReferences::head)
        .field("spine", &BipedReferences::spine)
        .field("eyes", &BipedReferences::eyes);
}

// ---- effectors, chains, mappings

void IKEffector::pinToBone(float newPositionWeight, float newRotationWeight) {
    // Without a bone the old target stays and only the weights change. The bone is handed out by
    // prepare(), so references must be set first. If `target` is set, the next full solve
    // overwrites the position and rotation stored here.
    if (const Transform* b = bone.get()) {
        position = b->position();
        rotation = b->rotation();
    }
    positionWeight = newPositionWeight;
    rotationWeight = newRotationWeight;
}

// `bone` is not listed as a field because prepare() derives it from the references.
void IKEffector::describe(StructBuilder<IKEffector>& b) {
    b.field("target", &IKEffector::target)
        .field("position", &IKEffector::position)
        .field("rotation", &IKEffector::rotation)
        .field("positionWeight", &IKEffector::positionWeight)
        .field("rotationWeight", &IKEffector::rotationWeight);
}

void FBIKChain::describe(StructBuilder<FBIKChain>& b) {
    b.field("pull", &FBIKChain::pull)
        .field("reach", &FBIKChain::reach)
        .field("bendGoal", &FBIKChain::bendGoal)
        .field("bendGoalWeight", &FBIKChain::bendGoalWeight);
}

void IKMappingLimb::describe(StructBuilder<IKMappingLimb>& b) {
    b.field("weight", &IKMappingLimb::weight)
        .field("maintainRotationWeight", &IKMappingLimb::maintainRotationWeight);
}

// ---- solver settings

FullBodyIKSolver::FullBodyIKSolver() {
    normalize();
}

// Resizing keeps the existing entries, fills a short list with default ones and cuts a long one.
// solve() indexes these lists without bounds checks, so this has to run before it.
void FullBodyIKSolver::normalize() {
    effectors.resize(kEffectors);
    chains.resize(kChains);
    limbMappings.resize(kChains);
}

void FullBodyIKSolver::setIKPositionWeight(float weight) {
    // NaN and both infinities become 0, which turns the solver off; positive infinity does not
    // count as full weight.
    ikPositionWeight_ = std::isfinite(weight) ? mathf::clamp01(weight) : 0.f;
}

IKEffector& FullBodyIKSolver::getEffector(FullBodyBipedEffector effector) {
    const int i = int(effector);
    // A value outside the enum falls back to entry 0, the body effector. The reference points into
    // the vector, so it must not be kept across a change of the list's size.
    return effectors.at(size_t(i >= 0 && i < kEffectors ? i : 0));
}

const IKEffector& FullBodyIKSolver::getEffector(FullBodyBipedEffector effector) const {
    const int i = int(effector);
    return effectors.at(size_t(i >= 0 && i < kEffectors ? i : 0));
}

FBIKChain& FullBodyIKSolver::getChain(FullBodyBipedChain chain) {
    const int i = int(chain);
    return chains.at(size_t(i >= 0 && i < kChains ? i : 0));
}

FBIKChain& FullBodyIKSolver::getChain(FullBodyBipedEffector effector) {
    // LeftHand gives 0 and RightFoot gives 3. Body gives -5, which is out of range and falls back
    // to chain 0.
    const int i = int(effector) - int(FullBodyBipedEffector::LeftHand);
    return getChain(FullBodyBipedChain(i >= 0 && i < kChains ? i : 0));
}

IKMappingLimb& FullBodyIKSolver::getLimbMapping(FullBodyBipedChain chain) {
    const int i = int(chain);
    return limbMappings.at(size_t(i >= 0 && i < kChains ? i : 0));
}

IKMappingLimb* FullBodyIKSolver::getLimbMapping(FullBodyBipedEffector effector) {
    const int i = int(effector) - int(FullBodyBipedEffector::LeftHand);
    // Unlike getChain(), this has no fallback, so callers must check the result for null.
    if (i < 0 || i >= kChains) return nullptr;
    return &limbMappings.at(size_t(i));
}

void FullBodyIKSolver::describe(StructBuilder<FullBodyIKSolver>& b) {
    b.field("ikPositionWeight", &FullBodyIKSolver::ikPositionWeight_)
        .field("iterations", &FullBodyIKSolver::iterations)
        .field("effectors", &FullBodyIKSolver::effectors)
        .field("chains", &FullBodyIKSolver::chains)
        .field("limbMappings", &FullBodyIKSolver::limbMappings);
}

// ---- component

void FullBodyIK::describe(TypeBuilder<FullBodyIK>& t) {
    t.field("references", &FullBodyIK::references).field("solver", &FullBodyIK::solver);
}

void FullBodyIK::onFieldsChanged() {
    solver.normalize();
}

void FullBodyIK::setReferences(const BipedReferences& refs) {
    references = refs;
    // Lets a new set of references log its own warning if it is incomplete.
    warned_ = false;
    prepare();
}

// The bones whose pose is saved: the pelvis first, then three per limb, then the spine. Unset
// bones stay in as null so that the positions in the list are fixed; with three spine bones there
// are 16 entries. A bone that a new solving step moves must be added here, or restorePose() will
// not reset it.
std::vector<Transform*> FullBodyIK::drivenBones() const {
    std::vector<Transform*> out{references.pelvis.get()};
    for (int c = 0; c < kChains; ++c) {
        const LimbBones l = limbOf(references, c);
        out.insert(out.end(), {l.upper, l.mid, l.end});
    }
    for (const auto& s : references.spine)
        out.push_back(s.get());
    return out;
}

// Brings the derived state up to date: list sizes, effector bones and the saved pose. It must run
// before any bone is moved, because the pose it saves is the one the bones have at that moment.
void FullBodyIK::prepare() {
    solver.normalize();
    for (int i = 0; i < kEffectors; ++i)
        solver.effectors[size_t(i)].bone = effectorBone(references, i);
    const std::vector<Transform*> bones = drivenBones();
    std::vector<ObjectId> ids;
    for (Transform* t : bones)
        ids.push_back(t ? t->id() : ObjectId{});
    // The pose is saved once for a given set of bones. Saving it at each call would turn the last
    // solved pose into the default. A null bone counts as an empty id, so setting or clearing one
    // also leads to a new save.
    if (ids == defaultsFor_) return;
    defaultsFor_ = ids;
    defaults_.clear();
    for (Transform* t : bones)
        if (t) defaults_.push_back({t, t->localPosition(), t->localRotation()});
}

// Local values are independent of the parent's pose, so the bones can be written in any order. On
// the first call for a set of bones, prepare() has just saved the current pose and nothing visibly
// changes.
void FullBodyIK::restorePose() {
    prepare();
    for (const Saved& s : defaults_)
        if (Transform* t = s.bone.get()) {
            t->setLocalPosition(s.localPosition);
            t->setLocalRotation(s.localRotation);
        }
}

void FullBodyIK::solve() {
    prepare();
    if (!references.isFilled()) {
        // Logged once, not every frame; setReferences() clears the flag.
        if (!warned_) Log::warning("FullBodyIK: the bone references are not all set", this);
        warned_ = true;
        return;
    }
    const float W = solver.getIKPositionWeight();
    // Written as a negated test so that a NaN weight also stops here.
    if (!(W > 0.f)) return;

    // The target's pose is copied into the effector itself, so the last values remain there after
    // `target` is cleared. This comes before the weights are worked out, as they check these
    // values.
    for (IKEffector& e : solver.effectors)
        if (const Transform* t = e.target.get()) {
            e.position = t->position();
            e.rotation = t->rotation();
        }
    // The effective weight after clamping and solver scaling: 0.5 with a solver weight of 0.5
    // gives 0.25. An unusable target or weight gives 0, which the steps below treat as an inactive
    // effector.
    auto positionWeight = [&](int i) {
        const IKEffector& e = solver.effectors[size_t(i)];
        return finite(e.position) && std::isfinite(e.positionWeight) ? mathf::clamp01(e.positionWeight) * W
                                                                     : 0.f;
    };
    auto rotationWeight = [&](int i) {
        const IKEffector& e = solver.effectors[size_t(i)];
        return finite(e.rotation) && std::isfinite(e.rotationWeight) ? mathf::clamp01(e.rotationWeight) * W
                                                                     : 0.f;
    };

    // Taken before anything moves, since shifting and turning the pelvis or bending the spine can
    // turn the hands and feet too. solveLimb() needs these for maintainRotationWeight.
    std::array<Quaternion, kChains> endRotations;
    for (int c = 0; c < kChains; ++c)
        endRotations[size_t(c)] = limbOf(references, c).end->rotation();

    // 1. Body.
    Transform* pelvis = references.pelvis.get();
    const Vector3 pelvisStart = pelvis->position();
    Vector3 offset;
    // The passes move no bones. They read the unmoved positions and add the offset found so far,
    // and the pelvis is written once afterwards. At least one pass runs even if iterations is 0 or
    // negative.
    for (int k = 0; k < std::max(1, solver.iterations); ++k) {
        Vector3 sum;
        float count = 0;
        for (int c = 0; c < kChains; ++c) {
            const int e = endEffectorOf(c);
            const float w = positionWeight(e);
            const float pull = mathf::clamp01(solver.chains[size_t(c)].pull);
            if (!(w > 0.f) || !(pull > 0.f)) continue;
            const LimbBones l = limbOf(references, c);
            const Vector3 root = l.upper->position() + offset;
            const Vector3 goal =
                Vector3::lerp(l.end->position() + offset, solver.effectors[size_t(e)].position, w);
            const Vector3 d = goal - root;
            const float dist = d.magnitude(), missing = dist - limbLength(l);
            // A limb within reach adds nothing to the sum or the count. A pinned foot therefore
            // starts to hold the body back only in the pass after a hand has pulled it out of
            // reach, which is why one pass may not be enough.
            if (missing > 0.f && dist > 1e-6f) {
                // Dividing by dist makes d a unit vector, so the added length is missing times
                // pull. For a limb of length 1, a goal 1.25 away and a pull of 1, the factor is
                // 0.2 and the added length 0.25.
                sum += d * (missing * pull / dist);
                count += pull;
            }
        }
        // The loop depends on the two shoulders and two thighs being neighbours in the enum.
        for (int e = int(FullBodyBipedEffector::LeftShoulder); e <= int(FullBodyBipedEffector::RightThigh);
             ++e) {
            const float w = positionWeight(e);
            if (!(w > 0.f)) continue;
            const Vector3 now = effectorBone(references, e)->position() + offset;
            sum += (solver.effectors[size_t(e)].position - now) * w;
            count += 1.f;
        }
        if (!(count > 0.f)) break;
        // The floor of 1 keeps a weak pull weak. A single chain with pull 0.5 and 0.25 missing
        // adds 0.125; dividing that by 0.5 would give the full 0.25 again.
        const Vector3 step = sum / std::max(1.f, count);
        offset += step;
        // The limit is on the squared length, so the passes end once a step is shorter than 1e-7.
        if (step.sqrMagnitude() < 1e-14f) break;
    }
    const int body = int(FullBodyBipedEffector::Body);
    // At full weight the body effector replaces the offset found above; at lower weights it mixes
    // with it.
    offset = Vector3::lerp(offset, solver.effectors[body].position - pelvisStart, positionWeight(body));
    if (finite(offset) && offset.sqrMagnitude() > 0.f) pelvis->setPosition(pelvisStart + offset);
    if (const float rw = rotationWeight(body); rw > 0.f)
        pelvis->setRotation(
            Quaternion::slerp(pelvis->rotation(), solver.effectors[body].rotation.normalized(), rw));

    // 2. Reach.
    for (int c = 0; c < kChains; ++c) {
        const int e = endEffectorOf(c);
        const float w = positionWeight(e);
        const float reach = mathf::clamp01(solver.chains[size_t(c)].reach);
        if (!(w > 0.f) || !(reach > 0.f)) continue;
        const LimbBones l = limbOf(references, c);
        // Read after the pelvis has moved, so only the distance the body step left over counts.
        // With 0.2 missing and a reach of 0.05 the limb's root moves 0.01.
        const Vector3 root = l.upper->position();
        const Vector3 d = Vector3::lerp(l.end->position(), solver.effectors[size_t(e)].position, w) - root;
        const float dist = d.magnitude(), missing = dist - limbLength(l);
        if (missing > 0.f && dist > 1e-6f) l.upper->setPosition(root + d * (missing * reach / dist));
    }

    // 3. Shoulders bend the top of the spine; head effectors bend the spine.
    if (!references.spine.empty())
        if (Transform* top = references.spine.back().get()) {
            // Weighted means of where the active shoulders are and where they should be. With
            // weights 1 and 0.5 the first counts twice as much. One turn of the spine bone then
            // serves both shoulders.
            Vector3 now, goal;
            float total = 0;
            for (int e :
                 {int(FullBodyBipedEffector::LeftShoulder), int(FullBodyBipedEffector::RightShoulder)}) {
                const float w = positionWeight(e);
                if (!(w > 0.f)) continue;
                const Vector3 b = effectorBone(references, e)->position();
                now += b * w;
                goal += Vector3::lerp(b, solver.effectors[size_t(e)].position, w) * w;
                total += w;
            }
            if (total > 0.f) {
                const Vector3 from = now / total - top->position(), to = goal / total - top->position();
                // A vector of almost no length has no direction to turn from or to, so the bend is
                // skipped.
                if (from.sqrMagnitude() > 1e-12f && to.sqrMagnitude() > 1e-12f)
                    top->setRotation((Quaternion::fromToRotation(from, to) * top->rotation()).normalized());
            }
        }
    // Runs before the limbs, because bending the spine can carry the arms along; the limbs then
    // solve from their final roots.
    for (HeadEffector* h : HeadEffector::effectorsOf(*this))
        guardedCall(h, [&] { h->bend(*this, W); });

    // 4. Limbs.
    for (int c = 0; c < kChains; ++c)
        solveLimb(c, W, endRotations[size_t(c)]);
}

// Places the middle joint by the law of cosines, turns the upper bone to it, turns the middle bone
// to the goal, and last sets the end bone's rotation. Bones are only turned here, never moved, so
// their lengths hold.
void FullBodyIK::solveLimb(int c, float W, Quaternion endBefore) {
    const LimbBones l = limbOf(references, c);
    const int ei = endEffectorOf(c);
    const IKEffector& e = solver.effectors[size_t(ei)];
    const FBIKChain& chain = solver.chains[size_t(c)];
    const IKMappingLimb& mapping = solver.limbMappings[size_t(c)];
    const float w =
        finite(e.position) && std::isfinite(e.positionWeight) ? mathf::clamp01(e.positionWeight) * W : 0.f;
    const float rw =
        finite(e.rotation) && std::isfinite(e.rotationWeight) ? mathf::clamp01(e.rotationWeight) * W : 0.f;
    const float mw = std::isfinite(mapping.maintainRotationWeight)
                         ? mathf::clamp01(mapping.maintainRotationWeight) * W
                         : 0.f;
    const Transform* goalBone = chain.bendGoal.get();
    const float gw =
        goalBone && std::isfinite(chain.bendGoalWeight) ? mathf::clamp01(chain.bendGoalWeight) * W : 0.f;
    // With no active weight the limb keeps the rotations it has, including what the body and spine
    // steps did to it.
    if (!(w > 0.f) && !(gw > 0.f) && !(rw > 0.f) && !(mw > 0.f)) return;

    // Local rotations, so the later blend by the mapping weight returns to the animated bend of
    // the limb whatever its parents did.
    const Quaternion upperBefore = l.upper->localRotation(), midBefore = l.mid->localRotation();
    if (w > 0.f || gw > 0.f) {
        const Vector3 root = l.upper->position(), mid = l.mid->position(), end = l.end->position();
        const float a = Vector3::distance(root, mid), b = Vector3::distance(mid, end);
        // A bone of no length has no direction, and a is a divisor below.
        if (a > 1e-6f && b > 1e-6f) {
            const Vector3 goal = Vector3::lerp(end, e.position, w);
            Vector3 dir = (goal - root).normalized();
            // Fallbacks for a goal that lies on the limb's root: first the line to the end bone,
            // then the line to the middle joint.
            if (dir == Vector3::zero()) dir = (end - root).normalized();
            if (dir == Vector3::zero()) dir = (mid - root).normalized();
            // Which way the middle joint points: as now, else the rig's facing (knees forward, elbows back).
            Vector3 pole = across(mid - root, dir).normalized();
            // A straight limb shows no bend direction. If the facing is parallel to the limb as
            // well, up and then right are tried; these two are at right angles, so the limb cannot
            // be parallel to both.
            if (pole == Vector3::zero()) {
                const Transform* r = references.root.get();
                const Vector3 facing = r ? r->forward() : Vector3::forward();
                // Relies on both arms coming before the legs in the chain enum.
                const bool leg = c >= int(FullBodyBipedChain::LeftLeg);
                pole = across(leg ? facing : -facing, dir).normalized();
                if (pole == Vector3::zero()) pole = across(Vector3::up(), dir).normalized();
                if (pole == Vector3::zero()) pole = across(Vector3::right(), dir).normalized();
            }
            if (gw > 0.f) {
                const Vector3 toGoal = across(goalBone->position() - root, dir).normalized();
                // A bend goal on the line from root to target gives no direction, and the pole
                // stays as it was.
                if (toGoal != Vector3::zero()) {
                    const Vector3 blended = Vector3::lerp(pole, toGoal, gw).normalized();
                    // Opposite directions cancel out at a weight of 0.5; the goal's side is then
                    // taken.
                    pole = blended == Vector3::zero() ? toGoal : blended;
                }
            }
            // Limits the distance to what the two bones can span. With a = 0.3 and b = 0.25 that
            // is 0.05001 to 0.55. The small extra keeps d above zero for equal bones, as it is a
            // divisor in the next line.
            const float d = mathf::clamp(Vector3::distance(root, goal), std::fabs(a - b) + 1e-5f, a + b);
            // For a = 3, b = 4 and d = 5 the cosine is 18 / 30 = 0.6 and the sine 0.8. The middle
            // joint then lies 1.8 along dir and 2.4 along the pole, which is 3 from the root and 4
            // from the end goal. At d = a + b the cosine is 1 and the limb is straight.
            const float cosA = mathf::clamp((a * a + d * d - b * b) / (2.f * a * d), -1.f, 1.f);
            const float sinA = std::sqrt(std::max(0.f, 1.f - cosA * cosA));
            const Vector3 midGoal = root + dir * (a * cosA) + pole * (a * sinA);
            l.upper->setRotation(
                (Quaternion::fromToRotation(mid - root, midGoal - root) * l.upper->rotation()).normalized());
            // Read again because turning the upper bone has moved both joints.
            const Vector3 midNow = l.mid->position(), endNow = l.end->position();
            // Uses the limited distance, so a target out of reach gives a point on the line to it
            // that the limb can touch.
            const Vector3 endGoal = root + dir * d;
            l.mid->setRotation(
                (Quaternion::fromToRotation(endNow - midNow, endGoal - midNow) * l.mid->rotation())
                    .normalized());
        }
        // Not multiplied by W, since the rotations being blended already include it. A non-finite
        // weight counts as 1, and 0 puts both bones back to their earlier local rotations.
        const float keep = std::isfinite(mapping.weight) ? mathf::clamp01(mapping.weight) : 1.f;
        if (keep < 1.f) {
            l.upper->setLocalRotation(Quaternion::slerp(upperBefore, l.upper->localRotation(), keep));
            l.mid->setLocalRotation(Quaternion::slerp(midBefore, l.mid->localRotation(), keep));
        }
    }
    // Read after the limb has turned, as that carries the end bone along. The earlier rotation is
    // blended in first and the effector's second, so an effector rotation weight of 1 overrides
    // maintainRotationWeight.
    Quaternion r = l.end->rotation();
    if (mw > 0.f) r = Quaternion::slerp(r, endBefore, mw);
    if (rw > 0.f) r = Quaternion::slerp(r, e.rotation.normalized(), rw);
    if (mw > 0.f || rw > 0.f) l.end->setRotation(r);
}

}  // namespace engine

PP_TYPE_IMPL(engine::FullBodyIK)
