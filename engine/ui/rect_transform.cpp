/*
 * Computes a UI element's rectangle from its parent's and keeps its anchored position and its
 * Transform in step. Local x and y equal the anchor reference plus the anchored position; each
 * sync remembers the local position and reference it used, and a refresh compares against them to
 * find which side moved. Setters refresh before they write, and changes go to LayoutQueue for the
 * next pass.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_queue.h"

namespace engine {

namespace {

// Vector2's == is approximate; layout changes compare exactly.
bool same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_);
}

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return *object.addComponent<RectTransform>();
}

void RectTransform::awake() {
    LayoutQueue::instance().structureChanged();
    listenedParent_ = transform().parent();
    transform().setChangeListener(this,
                                  [](Component& c) { static_cast<RectTransform&>(c).transformChanged(); });
    // An element added to an object keeps where the object already is.
    if (!synced_) {
        // Reached only while unsynced: after onFieldsChanged() the anchored position is already
        // applied and must not be derived again from the Transform.
        const Vector3 local = transform().localPosition();
        anchoredPosition_ = Vector2{local.x, local.y} - anchorReference();
        lastLocal_ = {local.x, local.y};
        lastRef_ = anchorReference();
        synced_ = true;
    }
}

void RectTransform::onEnable() {
    changed();
}

void RectTransform::onDisable() {
    changed();
}

void RectTransform::onDestroy() {
    LayoutQueue::instance().structureChanged();
    // The listener holds this component's raw address, so it is cleared before the component goes.
    transform().setChangeListener(nullptr, nullptr);
}

void RectTransform::changed() const {
    LayoutQueue::instance().markChanged(*this);
}

void RectTransform::transformChanged() {
    Transform* parent = transform().parent();
    if (parent == listenedParent_) {
        // Its pose, or its own list or order of children: see LayoutQueue::markMoved.
        LayoutQueue::instance().markMoved(*this);
        return;
    }
    listenedParent_ = parent;
    // Zero never matches the queue's dependency counter, which starts at 1 and grows, so
    // movesAlone() asks again under the new parent.
    movesAloneKey_ = 0;
    changed();
}

void RectTransform::onFieldsChanged() {
    // Loaded or cloned fields: the layout fields decide where the Transform goes.
    writeLocalPosition(anchoredPosition_);
    changed();
}

void RectTransform::lookUp() const {
    // While neither counter goes back, a step of either gives a new sum, and the parent and canvas
    // are looked up again.
    const uint64_t key = Transform::hierarchyRevision() + LayoutQueue::instance().structureRevision();
    if (key == lookupKey_) return;
    lookupKey_ = key;
    Transform* p = transform().parent();
    parentRect_ = p ? p->gameObject().getComponent<RectTransform>() : nullptr;
    ownCanvas_ = nullptr;
    int canvases = 0;
    // Answering false keeps the search going over every canvas here: the first is kept, the rest
    // counted. Disabled ones are included, as enabling is tested at use.
    gameObject().findComponent<Canvas>([&](Canvas& c) {
        if (!ownCanvas_) ownCanvas_ = &c;
        ++canvases;
        return false;
    });
    severalCanvases_ = canvases > 1;
}

RectTransform* RectTransform::parentRectTransform() const {
    lookUp();
    return parentRect_;
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* g = &gameObject(); g; g = g->parentObject())
        if (Canvas* c = g->findComponent<Canvas>([](const Canvas& c) { return c.enabled(); })) return c;
    return nullptr;
}

// The root screen-space canvas on this very object, if any.
Canvas* RectTransform::ownRootScreenCanvas() const {
    lookUp();
    if (!ownCanvas_) return nullptr;
    auto isRootScreen = [](const Canvas& c) { return c.enabled() && c.isScreenSpace() && c.isRootCanvas(); };
    if (!severalCanvases_) return isRootScreen(*ownCanvas_) ? ownCanvas_ : nullptr;
    return gameObject().findComponent<Canvas>(isRootScreen);
}

Vector2 RectTransform::parentSize() const {
    if (RectTransform* p = parentRectTransform()) return p->rect().size();
    return {};
}

Vector2 RectTransform::parentMin() const {
    if (RectTransform* p = parentRectTransform()) return p->rect().min();
    return {};
}

// In the element's own space, pivot at the origin. The size is the anchors' share of the parent
// plus sizeDelta: a parent 200 wide, anchors 0.25 to 0.75 and a delta of 20 give 100 + 20 = 120,
// and pivot 0.5 puts the left edge at -60. A root screen canvas is centred whatever its pivot.
Rect RectTransform::rect() const {
    Vector2 size;
    if (Canvas* c = ownRootScreenCanvas()) {
        size = c->size();
        return Rect{-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const Vector2 ps = parentSize();
    size = Vector2{ps.x * (anchorMax_.x - anchorMin_.x), ps.y * (anchorMax_.y - anchorMin_.y)} + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRectTransform();
    return anchorReferenceIn(p ? p->rect() : Rect{});
}

// The pivot's place between the two anchors, in the parent's space. With a parent spanning -100 to
// 100, anchors 0 and 0.5 and pivot 0.5, a is 0.25 and the reference is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::anchorReferenceIn(const Rect& parentRect) const {
    const Vector2 ps = parentRect.size();
    const Vector2 pm = parentRect.min();
    const Vector2 a{anchorMin_.x + pivot_.x * (anchorMax_.x - anchorMin_.x),
                    anchorMin_.y + pivot_.y * (anchorMax_.y - anchorMin_.y)};
    return {pm.x + ps.x * a.x, pm.y + ps.y * a.y};
}

void RectTransform::writeLocalPosition(Vector2 anchored) const {
    const Vector2 ref = anchorReference();
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    const Vector3 target{ref.x + anchored.x, ref.y + anchored.y, local.z};
    // A write can come back through transformChanged() and queue a move, so a position already
    // right is left alone.
    if (target.x != local.x || target.y != local.y) t.setLocalPosition(target);
    anchoredPosition_ = anchored;
    lastLocal_ = {target.x, target.y};
    lastRef_ = ref;
    synced_ = true;
}

void RectTransform::refreshSelf() const {
    if (Canvas* c = ownRootScreenCanvas()) {
        c->applyScreen();
        const Vector3 local = transform().localPosition();
        lastLocal_ = {local.x, local.y};
        lastRef_ = anchorReference();
        anchoredPosition_ = lastLocal_ - lastRef_;
        synced_ = true;
        return;
    }
    refreshAt(anchorReference());
}

// The Transform is tested first, so it wins when both sides moved. Last local x 30 with reference
// 10 means anchored 20: if local becomes 50 the anchored value becomes 40, while if only the
// reference becomes 15 the Transform is written to 35.
void RectTransform::refreshAt(Vector2 ref) const {
    const Vector3 local = transform().localPosition();
    if (!synced_ || local.x != lastLocal_.x || local.y != lastLocal_.y) {
        // The Transform was moved directly (or reparented keeping its world pose): it decides.
        anchoredPosition_ = Vector2{local.x, local.y} - ref;
        lastLocal_ = {local.x, local.y};
        lastRef_ = ref;
        synced_ = true;
    } else if (ref.x != lastRef_.x || ref.y != lastRef_.y) {
        // The parent's rectangle or the anchors changed: keep the anchored position.
        writeLocalPosition(anchoredPosition_);
    }
}

void RectTransform::refresh() const {
    // Ancestors first; the chain is as deep as the hierarchy, so recursion needs no list.
    if (const RectTransform* p = parentRectTransform()) p->refresh();
    refreshSelf();
}

// Depth first, parents before children, skipping inactive subtrees.
void RectTransform::refreshChildren(const Transform& t) {
    for (const Transform* c : t.children()) {
        if (!c->gameObject().activeSelf()) continue;
        if (auto* rt = c->gameObject().getComponent<RectTransform>()) rt->refreshSelf();
        refreshChildren(*c);
    }
}

void RectTransform::refreshTree() const {
    refresh();
    refreshChildren(transform());
}

Vector2 RectTransform::anchoredPosition() const {
    refresh();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    refresh();
    writeLocalPosition(v);
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    setAnchoredPosition({v.x, v.y});
    Vector3 local = transform().localPosition();
    if (local.z != v.z) {
        local.z = v.z;
        transform().setLocalPosition(local);
    }
}

void RectTransform::setAnchorMin(Vector2 v) {
    setAnchors(v, anchorMax_);
}

void RectTransform::setAnchorMax(Vector2 v) {
    setAnchors(anchorMin_, v);
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    // Takes in a direct Transform move while the old anchors still hold; later it would be
    // measured from the wrong reference. The refreshSelf() below then sees the new reference and
    // moves the Transform, keeping the anchored position.
    refresh();
    const bool unchanged = same(min, anchorMin_) && same(max, anchorMax_);
    anchorMin_ = min;
    anchorMax_ = max;
    refreshSelf();
    if (!unchanged) changed();
}

// With stretched anchors the pivot shifts the reference, hence the same steps as setAnchors();
// with equal anchors only the rectangle shifts around the Transform.
void RectTransform::setPivot(Vector2 v) {
    refresh();
    const bool unchanged = same(v, pivot_);
    pivot_ = v;
    refreshSelf();
    if (!unchanged) changed();
}

void RectTransform::setSizeDelta(Vector2 v) {
    refresh();
    if (same(v, sizeDelta_)) return;
    // No Transform write is needed: the element's own reference does not depend on its size. Its
    // children's references do, and catch up when refreshed.
    sizeDelta_ = v;
    changed();
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower left corner and keeps the upper right one: the size loses the offset and the
// position takes the share beyond the pivot. At position 0, size 100 and pivot 0.5 the minimum is
// -50; asking for -30 gives offset 20, size 80 and position 10, so the maximum stays 50.
void RectTransform::setOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    changed();
    setAnchoredPosition(anchoredPosition() + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    changed();
    setAnchoredPosition(anchoredPosition() + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

// Solves the size formula of rect() for sizeDelta: 150 in a parent 200 wide with anchors 0 and 1
// gives -50. A later parent resize changes the size again.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 ps = parentSize();
    refresh();
    const Vector2 before = sizeDelta_;
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    if (!same(before, sizeDelta_)) changed();
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.f : 0.f;
    refresh();
    Vector2 min = anchorMin_, max = anchorMax_, sd = sizeDelta_;
    Vector2 pos = anchoredPosition_;
    if (horizontal) {
        min.x = max.x = anchor;
        sd.x = size;
        pos.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        min.y = max.y = anchor;
        sd.y = size;
        pos.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // Position is left out of the test: a pure move is reported through the Transform's listener.
    const bool unchanged = same(min, anchorMin_) && same(max, anchorMax_) && same(sd, sizeDelta_);
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = sd;
    writeLocalPosition(pos);
    if (!unchanged) changed();
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // The corners go through the Transform, which may lag behind a changed parent until refreshed.
    refresh();
    auto corners = localCorners();
    for (auto& c : corners)
        c = transform().transformPoint(c);
    return corners;
}

}  // namespace engine

PP_TYPE_IMPL(engine::RectTransform)
