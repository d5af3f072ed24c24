// Layer helpers of the character code. Characters keep the layers of their templates: the hook that would
// move a character's parts to the character layers leaves every layer as it is.
#pragma once

namespace engine {
class Transform;
}

class StickerUtils {
  public:
    static void setLayerRecursively(engine::Transform* /*root*/, int /*layer*/,
                                    bool /*avoidChangingStickers*/) {}
};
