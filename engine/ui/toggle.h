// An on/off control. Clicking flips isOn (in a group that does not allow switching off, a toggle that
// is on stays on); every change fires onValueChanged(isOn). The check-mark graphic is enabled exactly
// while on. In a ToggleGroup, turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
    PP_TYPE(Toggle, Selectable)
  public:
    static void describe(TypeBuilder<Toggle>& t);

    Handle<Graphic> graphic;
    PersistentEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;

  protected:
    void onEnable() override;
    void onDestroy() override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = true;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
    PP_TYPE(ToggleGroup, Behaviour)
  public:
    static void describe(TypeBuilder<ToggleGroup>& t);
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff();

  private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    void turnedOn(Toggle& t);
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
