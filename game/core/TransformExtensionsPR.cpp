/*
 * Looks up, changes and tests a transform's place in the hierarchy, mostly by handing the search
 * to TransformUtils. The level lookup only searches from the transform upwards; falling back to
 * the game manager's level happens in setLevelParent alone, so a caller of findLevelParent has to
 * handle null itself.
 */
#include "game/core/TransformExtensionsPR.h"

#include "engine/log/log.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

Level* TransformExtensionsPR::findLevelParent(engine::Transform* trans) {
    return TransformUtils::findParent<Level>(trans, true);
}

void TransformExtensionsPR::setLevelParent(engine::Transform* trans) {
    Level* level = findLevelParent(trans);
    // The manager is asked only when the search found nothing, so an object already inside a level
    // stays with that level even if the manager holds another one. With no manager, or a manager
    // without a level, `level` stays null and the error below is logged.
    if (!level)
        if (GameManager* manager = GameManager::Instance()) level = manager->level.get();
    if (!level) {
        engine::Log::error("setLevelParent: no level to parent " + trans->gameObject().name() + " under",
                           &trans->gameObject());
        return;
    }
    trans->setParent(&level->transform(), true);
}

bool TransformExtensionsPR::isParent(const engine::Transform* transform,
                                     const engine::Transform* possibleParent, bool includeSelf) {
    // A null transform never counts as its own parent here: two null pointers compare equal but
    // fail the middle test and go on to TransformUtils.
    if (includeSelf && transform && transform == possibleParent) return true;
    return TransformUtils::isParent(transform, possibleParent);
}

std::vector<engine::Transform*> TransformExtensionsPR::getChildren(engine::Transform* transform) {
    return transform->children();
}

GameManager* TransformExtensionsPR::getGameManager(engine::Transform*) {
    return GameManager::Instance();
}

void TransformExtensionsPR::setPositionY(engine::Transform* transform, float y) {
    // Works on a copy of the world position and writes the whole vector back, which is what
    // carries x and z over unchanged.
    engine::Vector3 p = transform->position();
    p.y = y;
    transform->setPosition(p);
}
