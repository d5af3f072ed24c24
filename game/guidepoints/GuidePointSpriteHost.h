// What a guide point asks of the level HUD (which lives in a folder above this one): a sprite over its
// control point, and taking that sprite away again. The character-puzzle HUD implements it.
#pragma once

class GuidePoint;
class GuidePointSprite;

class GuidePointSpriteHost {
  public:
    virtual ~GuidePointSpriteHost() = default;
    // A sprite that follows the guide point's control point and knows the guide point; none when the HUD
    // has no sprite template.
    virtual GuidePointSprite* createGuidePointSprite(GuidePoint* guidePoint) = 0;
    // Destroys the HUD's sprites of that guide point.
    virtual void destroyGuidePointSprite(GuidePoint* guidePoint) = 0;
};
