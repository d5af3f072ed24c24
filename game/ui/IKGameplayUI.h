// The character-puzzle HUD: keeps one on-screen sprite over each guide point of its level. The level HUD
// (LevelUI) derives from it with its own sprite template.
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/GuidePointSpriteHost.h"
#include "game/ui/UIManager.h"

class Level;

class IKGameplayUI : public UIManager, public GuidePointSpriteHost {
    PP_TYPE(IKGameplayUI, UIManager)
  public:
    // Template of the small guide-point sprites (an object in the HUD); its clones are activated.
    engine::Handle<GuidePointSprite> dynamicSmallGuidePointImage;

    static void describe(engine::TypeBuilder<IKGameplayUI>& t) {
        t.field("dynamicSmallGuidePointImage", &IKGameplayUI::dynamicSmallGuidePointImage);
    }

    virtual GuidePointSprite* getGuidePointSprite() { return dynamicSmallGuidePointImage.get(); }
    // Drops every sprite and message feedback text of the HUD and gives every active guide point of the
    // level (15 levels deep) a new sprite, unless the guide point hides its sprite.
    void updateGuidePoints(Level* level);
    // A clone of the small sprite template beside it, following the guide point's control point.
    GuidePointSprite* createGuidePointSprite(GuidePoint* guidePoint) override;
    // Destroys the HUD's sprites of that guide point.
    void destroyGuidePointSprite(GuidePoint* guidePoint) override;

  protected:
    // The template cloned at its own world position, without rotation, under `parent`, then set up.
    static GuidePointSprite* cloneSprite(GuidePointSprite* prefab, engine::Transform* parent,
                                         GuidePoint* guidePoint);
};
