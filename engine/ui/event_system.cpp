/*
 * Turns each frame's touches, or the mouse when there are none, into pointer, drag, click and
 * selection events for UI objects. Every pointer keeps a record in pointers_ between frames;
 * processPointer() moves it, casts it against the canvases and passes the top hit on to the hover,
 * press, drag or release step. The cast first brings layout up to date, then walks a flat copy of
 * the canvas hierarchies that is rebuilt when the scene revision moves, and sorts the hits top
 * first. Handlers run in the middle of these steps and may change the scene, so objects are held
 * by handle and fetched again between events.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// What one cast carries through the recursion over a root canvas. The point and camera stay fixed,
// the canvas and sorting order follow the nesting, and depth only counts up.
struct Walk {
    Vector2 point;
    const Camera* camera = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    Canvas* canvas = nullptr;
    std::vector<RaycastResult>* out = nullptr;
};

}  // namespace

// One active object under a root canvas, in drawing order, with the ranges of its UI components.
struct EventSystem::TargetTree {
    // Nodes lie in pre-order, so a subtree is the run from its node up to end. Each begin and end
    // pair marks this object's own components in the shared vectors below; an empty range means it
    // has none of that kind.
    struct Node {
        GameObject* object = nullptr;
        const RectTransform* rect = nullptr;
        uint32_t end = 0;  // one past the last node of its subtree
        uint32_t groups = 0, groupsEnd = 0;
        uint32_t canvases = 0, canvasesEnd = 0;
        uint32_t masks = 0, masksEnd = 0;
        uint32_t graphics = 0, graphicsEnd = 0;
    };
    struct Root {
        Canvas* canvas = nullptr;
        uint32_t node = 0;
    };
    std::vector<Node> nodes;
    std::vector<CanvasGroup*> groups;
    std::vector<Canvas*> canvases;
    std::vector<Behaviour*> masks;  // Mask and RectMask2D
    std::vector<Graphic*> graphics;
    std::vector<Root> roots;
    uint64_t revision = 0;
    bool filled = false;

    void clear() {
        nodes.clear();
        groups.clear();
        canvases.clear();
        masks.clear();
        graphics.clear();
        roots.clear();
    }

    // Gathers the tree of `t` (skipping inactive objects and their subtrees, as the cast does).
    void gather(const Transform& t) {
        GameObject& g = t.gameObject();
        if (!g.activeSelf()) return;
        // The slot is taken before the children are gathered, so a parent precedes its subtree.
        // The node itself is filled in a local, because the recursion grows the vector and a
        // reference into it could dangle.
        const size_t index = nodes.size();
        nodes.emplace_back();
        Node n;
        n.object = &g;
        n.groups = uint32_t(groups.size());
        n.canvases = uint32_t(canvases.size());
        n.masks = uint32_t(masks.size());
        n.graphics = uint32_t(graphics.size());
        for (auto& owned : g.components()) {
            // (A destroyed component leaves the list at once, and its destruction moves the revision.)
            Component* c = owned.get();
            if (auto* group = GameObject::componentAs<CanvasGroup>(c)) groups.push_back(group);
            if (auto* canvas = GameObject::componentAs<Canvas>(c)) canvases.push_back(canvas);
            if (auto* mask = GameObject::componentAs<Mask>(c)) masks.push_back(mask);
            if (auto* mask = GameObject::componentAs<RectMask2D>(c)) masks.push_back(mask);
            if (auto* graphic = GameObject::componentAs<Graphic>(c)) graphics.push_back(graphic);
            if (!n.rect)
                if (auto* rect = GameObject::componentAs<RectTransform>(c)) n.rect = rect;
        }
        // The ranges are closed before the children add their own components to the same vectors.
        n.groupsEnd = uint32_t(groups.size());
        n.canvasesEnd = uint32_t(canvases.size());
        n.masksEnd = uint32_t(masks.size());
        n.graphicsEnd = uint32_t(graphics.size());
        for (const Transform* child : t.children())
            gather(*child);
        n.end = uint32_t(nodes.size());
        nodes[index] = n;
    }

    // Walks the subtree of node `k` in drawing order, collecting hits. `blocks` and the mask list carry
    // what the ancestors impose.
    void walk(uint32_t k, Walk& w, bool blocks, std::vector<const RectTransform*>& masksOn) const {
        const Node& n = nodes[k];
        // Canvas groups on this object (ignoreParentGroups restarts from the group itself).
        for (uint32_t i = n.groups; i < n.groupsEnd; ++i) {
            const CanvasGroup* group = groups[i];
            if (!group->enabled()) continue;
            // A group that ignores its parents replaces the inherited value, so it can block again
            // under a group that does not. Otherwise one false on the way down is enough to let
            // the cast through.
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : (blocks && group->blocksRaycasts);
        }
        // Saved here and put back at the end, so a nested canvas affects its own subtree and not
        // the siblings that follow.
        const int savedOrder = w.sortingOrder;
        Canvas* savedCanvas = w.canvas;
        for (uint32_t i = n.canvases; i < n.canvasesEnd; ++i)
            if (Canvas* c = canvases[i]; c->enabled()) {
                w.canvas = c;
                if (c->overrideSorting) w.sortingOrder = c->sortingOrder;
            }
        bool masking = false;
        for (uint32_t i = n.masks; i < n.masksEnd && !masking; ++i)
            masking = masks[i]->enabled();
        // Pushed before the object's own graphics are tested, so a mask clips those as well as its
        // descendants. Several masks on one object add its rectangle once, and the pop below
        // relies on the same condition.
        if (masking && n.rect) masksOn.push_back(n.rect);

        for (uint32_t i = n.graphics; i < n.graphicsEnd; ++i) {
            Graphic* graphic = graphics[i];
            // Counted before any test, so a graphic that is disabled or missed still takes its
            // place in the drawing order.
            const int depth = w.depth++;
            if (!blocks || !graphic->enabled() || !graphic->raycastTarget) continue;
            Vector3 world;
            if (!RectTransformUtility::screenPointToWorldPointInRectangle(graphic->rectTransform(), w.point,
                                                                          w.camera, world))
                continue;
            if (!graphic->raycast(w.point)) continue;
            bool clipped = false;
            // The point has to lie inside every mask in force; one miss drops the hit.
            for (const RectTransform* m : masksOn)
                if (!RectTransformUtility::rectangleContainsScreenPoint(*m, w.point, w.camera)) {
                    clipped = true;
                    break;
                }
            if (clipped) continue;
            RaycastResult r;
            r.gameObject = n.object;
            r.graphic = graphic;
            r.canvas = w.canvas;
            r.screenPosition = w.point;
            r.worldPosition = world;
            r.sortingOrder = w.sortingOrder;
            r.depth = depth;
            w.out->push_back(r);
        }
        // Steps from child to child by jumping over whole subtrees. If node 0 has children 1 and
        // 3, and 1 has child 2, then nodes[1].end is 3 and nodes[3].end is 4, which equals the end
        // of node 0 and stops the loop.
        for (uint32_t child = k + 1; child < n.end; child = nodes[child].end)
            walk(child, w, blocks, masksOn);

        if (masking && n.rect) masksOn.pop_back();
        w.sortingOrder = savedOrder;
        w.canvas = savedCanvas;
    }
};

// Caches the hierarchy, not the verdicts: walk() reads the enabled flags, group values and
// raycastTarget afresh on each cast. The tree holds raw pointers, so it may be used only while the
// scene revision it was built at still stands.
const EventSystem::TargetTree& EventSystem::targets() const {
    if (!targets_) targets_ = std::make_shared<TargetTree>();
    TargetTree& tree = *targets_;
    const uint64_t revision = GameObject::sceneRevision();
    // A new tree starts with revision 0, which the scene could also report; filled keeps the empty
    // tree from passing as current.
    if (tree.filled && tree.revision == revision) return tree;
    tree.clear();
    // Roots in a stable order: the order they were enabled (the cast sorts by sorting order).
    for (Canvas* c : Canvas::allCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            const uint32_t node = uint32_t(tree.nodes.size());
            tree.gather(c->transform());
            // An inactive object adds no nodes, and then the index would point past the tree's
            // end.
            if (tree.nodes.size() > node) tree.roots.push_back({c, node});
        }
    tree.revision = revision;
    tree.filled = true;
    return tree;
}

namespace {}  // namespace

namespace {

// The engine's event system; it also lays the canvases out before drawing, so the renderer sees this
// frame's rectangles.
struct UISystem final : Subsystem {
    EventSystem events;
    explicit UISystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Input, [this] { events.processFrame(); }, phase_order::kUIEvents);
        phaseHandler(
            engine, FramePhase::Render, [] { Canvas::forceUpdateCanvases(); }, phase_order::kCanvasLayout);
    }
};

}  // namespace

EventSystem& EventSystem::current() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<UISystem>().events;
    // Without an engine nothing dispatches; queries still answer.
    static EventSystem outside;
    return outside;
}

void EventSystem::raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // Has to come before the hit tests, which read the rectangles that layout produces.
    Canvas::forceUpdateCanvases();
    const TargetTree& tree = targets();
    int canvasIndex = 0;
    struct Tagged {
        RaycastResult r;
        int canvasIndex;
    };
    std::vector<Tagged> tagged;
    std::vector<RaycastResult> hits;
    std::vector<const RectTransform*> masks;
    for (const TargetTree::Root& entry : tree.roots) {
        Canvas* root = entry.canvas;
        const Camera* camera = nullptr;
        if (!root->isScreenSpace()) {
            camera = root->worldCamera.get();
            if (!camera || !RectTransformUtility::cameraBridge().screenPointToRay) continue;
        }
        hits.clear();
        masks.clear();
        // A fresh Walk per root restarts depth at 0, so depths compare only within one root
        // canvas.
        Walk w;
        w.point = data.position;
        w.camera = camera;
        w.sortingOrder = root->sortingOrder;
        w.canvas = root;
        w.out = &hits;
        // Groups above the root canvas count too.
        bool blocks = true;
        if (const GameObject* parent = root->gameObject().parentObject())
            blocks = CanvasGroup::blocksRaycastsFor(*parent);
        tree.walk(entry.node, w, blocks, masks);
        for (auto& h : hits)
            tagged.push_back({h, canvasIndex});
        ++canvasIndex;
    }
    // Top element first: higher sorting order, then the root enabled later, then the graphic drawn
    // later. Within one root, hits of order 0 depth 7, order 5 depth 2 and order 0 depth 9 come
    // out as 5/2, 0/9, 0/7.
    std::stable_sort(tagged.begin(), tagged.end(), [](const Tagged& a, const Tagged& b) {
        if (a.r.sortingOrder != b.r.sortingOrder) return a.r.sortingOrder > b.r.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.r.depth > b.r.depth;
    });
    for (auto& t : tagged) {
        t.r.index = int(results.size());
        results.push_back(t.r);
    }
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    raycastAll(data, results);
    return results;
}

// Selecting the object that is already selected sends nothing. Deselect goes out while selected_
// still names the old object, Select once it names the new one.
void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    BaseEventData data;
    if (GameObject* old = selected_.get()) ExecuteEvents::execute(old, data, UIEvent::Deselect);
    selected_ = object;
    if (object) ExecuteEvents::execute(object, data, UIEvent::Select);
}

// Answers from the last processed frame. A pointer without a record, such as a finger already
// lifted, gives false.
bool EventSystem::isPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

// The result points into pointers_, so it must not be kept past the finger's release or a reset().
PointerEventData* EventSystem::pointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Drops all state silently: no exit, pointer-up or deselect events are sent.
void EventSystem::reset() {
    pointers_.clear();
    selected_.reset();
    mouseWasDown_ = false;
}

void EventSystem::processFrame() {
    if (!enabled) return;
    const auto touches = Input::touches();  // a copy: handlers may inject more input
    if (!touches.empty()) {
        for (const Touch& t : touches)
            processPointer(t.fingerId, t.position, t.phase, true);
    } else if (Input::mousePresent()) {
        const Vector2 pos = Input::mousePosition().xy();
        // A held button counts as Moved and a free one as Stationary. Both lead to the hover and
        // drag steps, so hovering works with no button down.
        TouchPhase phase = TouchPhase::Stationary;
        if (Input::getMouseButtonDown(0))
            phase = TouchPhase::Began;
        else if (Input::getMouseButtonUp(0))
            phase = TouchPhase::Ended;
        else if (Input::getMouseButton(0))
            phase = TouchPhase::Moved;
        processPointer(-1, pos, phase, false);
    }
    if (GameObject* sel = selected_.get()) {
        BaseEventData data;
        if (Input::getKeyDown(KeyCode::Return)) ExecuteEvents::executeHierarchy(sel, data, UIEvent::Submit);
        // The selection is read again because a Submit handler may have changed or destroyed it.
        if (Input::getKeyDown(KeyCode::Escape) && selected_.get())
            ExecuteEvents::executeHierarchy(selected_.get(), data, UIEvent::Cancel);
    }
}

void EventSystem::processPointer(int pointerId, Vector2 position, TouchPhase phase, bool removeWhenReleased) {
    // A pointer seen before keeps its record, and with it the press, hover and drag state of
    // earlier frames.
    auto [it, created] = pointers_.try_emplace(pointerId);
    PointerEventData& pd = it->second;
    if (created) {
        pd.pointerId = pointerId;
        pd.position = position;
    }
    pd.used = false;
    // A new record was just given the current position, so its first delta is zero. After that,
    // going from (100, 50) to (103, 54) gives (3, 4).
    pd.delta = phase == TouchPhase::Began ? Vector2{} : position - pd.position;
    pd.position = position;
    pd.button = PointerButton::Left;

    std::vector<RaycastResult> hits;
    raycastAll(pd, hits);
    pd.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = pd.pointerCurrentRaycast.gameObject.get();

    if (phase == TouchPhase::Began) {
        // Hover comes before the press, so an object gets its enter event ahead of pointer-down.
        enterExit(pd, current);
        press(pd, current);
        return;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        release(pd, current, phase == TouchPhase::Canceled);
        // A lifted finger is nowhere, so it leaves every object it was over. The record is erased
        // last because pd refers into it. The mouse stays on screen and goes on hovering.
        if (removeWhenReleased) {
            enterExit(pd, nullptr);
            pointers_.erase(pointerId);
        } else {
            enterExit(pd, current);
        }
        return;
    }
    enterExit(pd, current);
    drag(pd);
}

// Moving from Icon in Button in Panel to Label in Panel finds Panel as the common ancestor: Icon
// and then Button get an exit, Label gets an enter, and Panel hears nothing. With a null target
// the whole old chain is left.
void EventSystem::enterExit(PointerEventData& pd, GameObject* current) {
    GameObject* previous = pd.pointerEnter.get();
    if (previous == current) return;
    // Exit the old chain up to the common ancestor, enter the new one below it.
    auto chain = [](GameObject* g) {
        std::vector<GameObject*> c;
        for (; g; g = g->parentObject())
            c.push_back(g);
        return c;
    };
    const auto oldChain = chain(previous);
    const auto newChain = chain(current);
    GameObject* common = nullptr;
    for (GameObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
            common = o;
            break;
        }
    for (GameObject* o : oldChain) {
        if (o == common) break;
        Handle<GameObject> h(o);
        if (h) ExecuteEvents::execute(o, pd, UIEvent::PointerExit);
        pd.hovered.erase(std::remove(pd.hovered.begin(), pd.hovered.end(), h), pd.hovered.end());
    }
    // Changed between the two halves, so exit handlers still see the old element and enter
    // handlers see the new one.
    pd.pointerEnter = current;
    std::vector<GameObject*> entering;
    for (GameObject* o : newChain) {
        if (o == common) break;
        entering.push_back(o);
    }
    // Entering runs from the outermost object inwards, the reverse of leaving, so hovered ends
    // with the innermost object.
    for (auto itr = entering.rbegin(); itr != entering.rend(); ++itr) {
        Handle<GameObject> h(*itr);
        if (!h) continue;
        pd.hovered.push_back(h);
        ExecuteEvents::execute(*itr, pd, UIEvent::PointerEnter);
    }
}

void EventSystem::press(PointerEventData& pd, GameObject* current) {
    pd.eligibleForClick = true;
    pd.delta = {};
    pd.dragging = false;
    // Set again on every press and before InitializePotentialDrag, whose handler can turn it off
    // to let this one drag start without the distance.
    pd.useDragThreshold = true;
    pd.pressPosition = pd.position;
    pd.pointerPressRaycast = pd.pointerCurrentRaycast;

    // A press elsewhere than on the selected object clears the selection.
    if (ExecuteEvents::getEventHandler(current, UIEvent::Select) != selected_.get())
        setSelectedGameObject(nullptr);

    // The object that takes pointer-down becomes the pressed one. If none does, the nearest click
    // handler stands in, so a control that hears only clicks can still be clicked.
    GameObject* newPressed = ExecuteEvents::executeHierarchy(current, pd, UIEvent::PointerDown);
    if (!newPressed) newPressed = ExecuteEvents::getEventHandler(current, UIEvent::PointerClick);
    const float now = Time::unscaledTime();
    if (newPressed && newPressed == pd.pointerPress.get() && now - pd.clickTime < 0.3f)
        ++pd.clickCount;
    else
        pd.clickCount = 1;
    pd.clickTime = now;
    pd.pointerPress = newPressed;
    pd.rawPointerPress = current;
    // Looked up apart from the pressed object, so a press on a button inside a draggable list can
    // later become a drag of the list.
    pd.pointerDrag = ExecuteEvents::getEventHandler(current, UIEvent::Drag);
    if (GameObject* d = pd.pointerDrag.get()) ExecuteEvents::execute(d, pd, UIEvent::InitializePotentialDrag);
}

void EventSystem::drag(PointerEventData& pd) {
    GameObject* dragObject = pd.pointerDrag.get();
    if (!dragObject) return;
    if (!pd.dragging) {
        const float threshold = pixelDragThreshold;
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag.
        const bool far = (pd.position - pd.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (pd.useDragThreshold && !far) return;
        ExecuteEvents::execute(dragObject, pd, UIEvent::BeginDrag);
        pd.dragging = true;
        // Once another object drags, the pressed one gets its pointer-up now and loses the click,
        // so dragging a list by one of its buttons does not press the button.
        if (GameObject* pressed = pd.pointerPress.get(); pressed && pressed != dragObject) {
            ExecuteEvents::execute(pressed, pd, UIEvent::PointerUp);
            pd.eligibleForClick = false;
            pd.pointerPress.reset();
            pd.rawPointerPress.reset();
        }
    }
    // A pointer held still sends no Drag. The drag object is fetched again because the handlers
    // just run may have destroyed it.
    if (pd.dragging && pd.isPointerMoving()) {
        if (GameObject* d = pd.pointerDrag.get()) ExecuteEvents::execute(d, pd, UIEvent::Drag);
    }
}

// Sends pointer-up, then a click or a drop, then the end of the drag. A cancelled pointer gets the
// first and last but neither click nor drop.
void EventSystem::release(PointerEventData& pd, GameObject* current, bool canceled) {
    if (GameObject* pressed = pd.pointerPress.get()) ExecuteEvents::execute(pressed, pd, UIEvent::PointerUp);
    GameObject* clickHandler = ExecuteEvents::getEventHandler(current, UIEvent::PointerClick);
    // Read again because the pointer-up handler may have destroyed the object.
    GameObject* pressed = pd.pointerPress.get();
    // The handler is searched from the element now under the pointer, so letting go over a
    // button's label still clicks the button, while letting go elsewhere does not.
    if (!canceled && pressed && pressed == clickHandler && pd.eligibleForClick) {
        ExecuteEvents::execute(pressed, pd, UIEvent::PointerClick);
    } else if (!canceled && pd.dragging && current) {
        ExecuteEvents::executeHierarchy(current, pd, UIEvent::Drop);
    }
    if (pd.dragging)
        if (GameObject* d = pd.pointerDrag.get()) ExecuteEvents::execute(d, pd, UIEvent::EndDrag);
    // Cleared after the events, so their handlers can still read what was pressed and dragged.
    pd.eligibleForClick = false;
    pd.dragging = false;
    pd.pointerPress.reset();
    pd.rawPointerPress.reset();
    pd.pointerDrag.reset();
}

}  // namespace engine
