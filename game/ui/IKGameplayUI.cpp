/*
 * Rebuilds and edits the HUD's guide-point sprites by searching the hierarchy each time, so no
 * list of sprites has to be kept in step. Creation runs through cloneSprite(), which ties a copy
 * to its guide point; removal finds the copies again by that tie.
 */
#include "game/ui/IKGameplayUI.h"

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kScreenDepth = 5;
constexpr int kLevelDepth = 15;

}  // namespace

void IKGameplayUI::updateGuidePoints(Level* level) {
    std::vector<GuidePointSprite*> sprites;
    // This search takes active objects only, so a template within its reach must stay inactive or
    // it would be destroyed along with its clones.
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kScreenDepth, false);
    for (GuidePointSprite* sprite : sprites)
        engine::destroy(&sprite->gameObject());
    std::vector<MessageFeedbackText*> feedback;
    TransformUtils::findAll<MessageFeedbackText>(&transform(), feedback, kScreenDepth, false);
    for (MessageFeedbackText* text : feedback)
        engine::destroy(&text->gameObject());
    // A null level just clears the HUD.
    if (!level) return;
    std::vector<GuidePoint*> guidePoints;
    TransformUtils::findAll<GuidePoint>(&level->transform(), guidePoints, kLevelDepth, false);
    for (GuidePoint* guidePoint : guidePoints)
        if (!guidePoint->hideGuidePointSprite) createGuidePointSprite(guidePoint);
}

// Does not look for an existing sprite, so two calls for one guide point give two sprites. Returns
// null when no template is set.
GuidePointSprite* IKGameplayUI::createGuidePointSprite(GuidePoint* guidePoint) {
    GuidePointSprite* prefab = dynamicSmallGuidePointImage.get();
    return prefab ? cloneSprite(prefab, prefab->transform().parent(), guidePoint) : nullptr;
}

GuidePointSprite* IKGameplayUI::cloneSprite(GuidePointSprite* prefab, engine::Transform* parent,
                                            GuidePoint* guidePoint) {
    if (!prefab || !guidePoint) return nullptr;
    engine::GameObject* copy = engine::instantiate(prefab->gameObject(), prefab->transform().position(),
                                                   engine::Quaternion::identity(), parent);
    GuidePointSprite* sprite = copy ? copy->getComponent<GuidePointSprite>() : nullptr;
    if (!sprite) return nullptr;
    sprite->followedTransform = guidePoint->controlPoint;
    sprite->guidePoint = guidePoint;
    // Activated last, so that the sprite already has its target when it wakes; a copy of an
    // inactive template starts inactive.
    copy->setActive(true);
    return sprite;
}

void IKGameplayUI::destroyGuidePointSprite(GuidePoint* guidePoint) {
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kScreenDepth, false);
    // Removes every active match, duplicates included. A null argument matches sprites whose guide
    // point reference is empty.
    for (GuidePointSprite* sprite : sprites)
        if (sprite->guidePoint.get() == guidePoint) engine::destroy(&sprite->gameObject());
}

PP_TYPE_IMPL(IKGameplayUI)
