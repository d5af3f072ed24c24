#include "game/guidepoints/ik/IKBoneOrientationCache.h"

#include "game/util/TransformUtils.h"

void IKBoneOrientationCache::describe(engine::TypeBuilder<IKBoneOrientationCache>& t) {
    t.field("ik", &IKBoneOrientationCache::ik)
        .field("orientations", &IKBoneOrientationCache::orientations)
        .field("headOrientation", &IKBoneOrientationCache::headOrientation)
        .field("previouslyDestroyed", &IKBoneOrientationCache::previouslyDestroyed);
}

void IKBoneOrientationCache::generate() {
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, true);
    orientations.clear();
    headOrientation = nullptr;
    engine::FullBodyIK* body = ik.get();
    engine::Transform* head = body ? body->references.head.get() : nullptr;
    for (IKBoneOrientation* orientation : found) {
        orientations.emplace_back(orientation);
        if (head && orientation->bone.get() == head) headOrientation = orientation;
    }
}
