// One column of weights on a scale plate (or in the spare box), index 0 at the bottom. It keeps its
// capacity, places arriving weights (directly, dealt into optional column bases, or through an optional
// packer), lets the weights above drop down when one is taken from inside it, hides the colours of black
// weights under the top run, and reports every change of content to its plate.
//
// A weight flying away still counts here (it is in lingeringWeights) until a third of its flight has
// passed; a weight flying in counts only from then on (it is animating until that point).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/TouchableCubeObject.h"
#include "game/util/ReleaseFlag.h"

namespace BalanceScale {

class Scale;
class Weight;
class WeightStackPacker;

class WeightStack : public engine::Behaviour {
    PP_TYPE_NAMED(WeightStack, engine::Behaviour, "BalanceScale.WeightStack")
  public:
    static constexpr float kCardGap = 0.05f;
    // Two colours are the same in a stack when the squared differences of their channels sum below this.
    static constexpr float kColorTolerance = 1e-10f;

    std::vector<engine::Handle<Weight>> weights;
    std::vector<engine::Handle<Weight>> lingeringWeights;
    engine::Handle<TouchableCubeObject> touchableCube;
    engine::Handle<engine::GameObject> placeholder;
    engine::Handle<Scale> scale;
    engine::Handle<ScalePlate> plate;
    engine::Handle<ScaleBox> box;
    bool blackWeights = false;
    engine::Handle<WeightStackPacker> optionalPacker;
    std::vector<engine::Handle<engine::Transform>> optionalStackPositions;
    bool isPhantom = false;
    bool isSorted = true;
    // 0 for no limit.
    int maxWeightCount = 0;

    static void describe(engine::TypeBuilder<WeightStack>& t);

    static bool sameColor(engine::Color a, engine::Color b);

    Scale* getScale() const { return scale.get(); }
    engine::Vector3 getStackBottomPosition() const;
    engine::Vector3 getStackTopPosition() const { return getWeightTargetPosition(nullptr); }
    Weight* getTopWeight() const;
    Weight* peekWeight() const { return getTopWeight(); }
    // Takes the top weight off without layout or report.
    Weight* popWeight();
    // The top run of one colour, top first.
    std::vector<Weight*> peekWeights() const;
    std::vector<Weight*> getWeights() const;
    // The weights, then the stack's own touch box.
    std::vector<TouchableObject*> getTouchables() const;
    int getTotalWeight(bool excludeAnimatingWeights) const;
    bool areAllWeightsSameColor() const;
    // False, with "Max N weight(s)" in message, when the stack is full; true with an empty message.
    bool canAddWeight(std::string& message) const;
    void addWeight(Weight* weight, bool animate, float animationDelay);
    // Nothing for a weight that is not in the stack.
    void removeWeight(Weight* weight, bool notifyChange);
    void addLingeringWeight(Weight* weight);
    void removeLingeringWeight(Weight* weight);
    // Where `weight` stands (none: the place above every weight), in world space or the stack's space.
    engine::Vector3 getWeightTargetPosition(const Weight* weight) const;
    engine::Vector3 getWeightTargetLocalPosition(const Weight* weight) const;
    void layoutWeight(Weight* weight);
    void layoutWeights();
    void refreshPlaceholder();
    void refreshText();
    void notifyWeightMoved();
    void refreshBlackWeights();
    // Destroys every weight at once.
    void clear();
    // The registry's hint hand on the level HUD's canvas, pointing half a unit below this stack until
    // the returned flag is released (no hand without a balance HUD; the flag still works).
    std::shared_ptr<ReleaseFlag> showHandPointer();

  protected:
    void start() override;

  private:
    int indexOf(const Weight* weight) const;
};

}  // namespace BalanceScale
