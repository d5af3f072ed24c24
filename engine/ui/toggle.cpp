/*
 * Keeps an on/off control, its graphic and its group in step. Clicks, submits and both public
 * setters end in set(), which decides whether the change is allowed, stores it, and then tells the
 * group, the graphic and the listeners in that order. The group holds handles to its members and
 * switches the others off itself in turnedOn(), writing their state directly instead of going
 * through set().
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    t.field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("group", &Toggle::group_)
        .field("onValueChanged", &Toggle::onValueChanged)
        .operation("setIsOn", &Toggle::setIsOn);
}

// Enabling again is harmless because add() skips a toggle already listed. Nothing here leaves the
// group on disable, so activeToggles() has to filter out disabled members.
void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->add(*this);
        if (isOn_) g->turnedOn(*this);
    }
    showGraphic();
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->remove(*this);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = group;
    if (group) {
        group->add(*this);
        if (isOn_) group->turnedOn(*this);
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The guard holds only for an active, enabled toggle; a disabled one can always be switched
    // off.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        // The last one on in a group stays on.
        const auto on2 = g->activeToggles();
        if (on2.size() == 1 && on2[0] == this) return;
    }
    isOn_ = on;
    // The others go off and fire their events before this toggle fires its own, and they do so
    // even when notify is false.
    if (on && g) g->turnedOn(*this);
    showGraphic();
    if (notify) onValueChanged.invoke(on);
}

void Toggle::showGraphic() {
    if (Graphic* gr = graphic.get()) gr->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onSubmit(BaseEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void ToggleGroup::describe(TypeBuilder<ToggleGroup>& t) {
    t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::add(Toggle& t) {
    for (auto& h : toggles_)
        if (h.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
    // Expired handles are swept out in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Handle<Toggle>& h) { return !h || h.get() == &t; }),
                   toggles_.end());
}

void ToggleGroup::turnedOn(Toggle& on) {
    // Walks a copy, since a listener may call setGroup() and change toggles_ during the loop.
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get(); t && t != &on && t->isOn()) {
            t->isOn_ = false;
            t->showGraphic();
            t->onValueChanged.invoke(false);
        }
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn() && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff() {
    const bool allow = allowSwitchOff;
    // Lifted for the loop, otherwise set() would refuse to switch off the last active toggle.
    allowSwitchOff = true;
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get()) t->setIsOn(false);
    allowSwitchOff = allow;
}

}  // namespace engine

PP_TYPE_IMPL(engine::Toggle)
PP_TYPE_IMPL(engine::ToggleGroup)
