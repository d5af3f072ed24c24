/*
 * Measures layout elements, places the children of layout groups and watches the fields that
 * influence both. arrangeTree() handles each visited object by fitting its own size first and then
 * letting its group write the children's rectangles. Measuring runs through preferredLayoutSize(),
 * which asks a nested group for its preferredSize(), which in turn measures that group's children.
 * Each group reuses scratch lists between calls. LayoutWatch registers enabled components with the
 * LayoutQueue, whose polls compare the fields with the values last seen.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The strings are the field names used by content, so renaming one affects existing content while
// renaming the C++ member does not.
void LayoutGroup::describe(TypeBuilder<LayoutGroup>& t) {
    t.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void GridLayoutGroup::describe(TypeBuilder<GridLayoutGroup>& t) {
    t.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

void LayoutElement::describe(TypeBuilder<LayoutElement>& t) {
    t.field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .field("minHeight", &LayoutElement::minHeight)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void ContentSizeFitter::describe(TypeBuilder<ContentSizeFitter>& t) {
    t.field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit);
}

namespace {

bool isEnabled(const Behaviour& b) {
    return b.enabled();
}

LayoutElement* elementOf(const GameObject& g) {
    return g.findComponent<LayoutElement>(isEnabled);
}

LayoutGroup* groupOf(const GameObject& g) {
    return g.findComponent<LayoutGroup>(isEnabled);
}

// Reads the anchor as a 3 by 3 grid numbered row by row and returns 0, 0.5 or 1 along one axis.
// Value 5 is column 5 % 3 = 2, giving 1 horizontally, and row 5 / 3 = 1, giving 0.5 vertically.
float alignFactor(TextAnchor a, bool vertical) {
    const int i = int(a);
    const int part = vertical ? i / 3 : i % 3;
    return float(part) * 0.5f;
}

// Puts a child with its top-left corner at (x, y) below and right of the parent's top-left corner.
void place(RectTransform& child, float x, float y, float w, float h) {
    // With both anchors on the parent's top-left corner the size delta is the size itself,
    // independent of the parent's size.
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta({w, h});
    const Vector2 p = child.pivot();
    // The anchored position refers to the pivot and y points up, hence the sign. A 100 by 40 child
    // at (10, 20) with its pivot in the centre gets (10 + 50, -(20 + 20)) = (60, -40).
    child.setAnchoredPosition({x + p.x * w, -(y + (1 - p.y) * h)});
}

}  // namespace

// Later sources override earlier ones: the current rectangle, then an enabled group, then an
// enabled text, then the layout element, which acts on each axis separately. A text of 80 by 20
// with preferredWidth 120 and preferredHeight -1 measures 120 by 20.
Vector2 preferredLayoutSize(const RectTransform& rect) {
    const GameObject& g = rect.gameObject();
    Vector2 size = rect.rect().size();
    if (LayoutGroup* group = groupOf(g)) size = group->preferredSize();
    if (TextGraphic* t = g.findComponent<TextGraphic>(isEnabled))
        size = {t->preferredWidth(), t->preferredHeight()};
    if (LayoutElement* e = elementOf(g)) {
        // A negative value means "not set"; 0 is a real size and overrides.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

// Returns the group's own scratch list, which the next call on the same group clears and refills,
// so callers must not keep it. Nested groups have lists of their own, so measuring a child group
// leaves this one intact. Children that are inactive themselves, have no RectTransform or ask to
// be ignored are left out.
std::vector<RectTransform*>& LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*>& out = scratchChildren_;
    out.clear();
    for (Transform* c : transform().children()) {
        GameObject& g = c->gameObject();
        if (!g.activeSelf()) continue;
        RectTransform* rt = g.getComponent<RectTransform>();
        if (!rt) continue;
        if (LayoutElement* e = elementOf(g); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// The fallback for a group that does not measure its children: its current size.
Vector2 LayoutGroup::preferredSize() const {
    return RectTransform::of(gameObject()).rect().size();
}

// Sums sizes along the group's direction and takes the largest across it. For a horizontal group
// with children measuring 50 by 20 and 30 by 40, spacing 10 and padding 5 on every side, that is
// 50 + 30 + 10 + 10 = 100 wide and 40 + 10 = 50 high.
Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const bool v = vertical();
    float along = 0, across = 0;
    const auto& children = layoutChildren();
    for (RectTransform* c : children) {
        const Vector2 s =
            (v ? childControlHeight : childControlWidth) ? preferredLayoutSize(*c) : c->rect().size();
        along += v ? s.y : s.x;
        across = std::max(across, v ? s.x : s.y);
    }
    // There is one gap fewer than children. The test matters because size() is unsigned and 0 - 1
    // would wrap to a huge number.
    if (!children.empty()) along += spacing * float(children.size() - 1);
    const float padAlong = v ? float(padding.top + padding.bottom) : float(padding.left + padding.right);
    const float padAcross = v ? float(padding.left + padding.right) : float(padding.top + padding.bottom);
    return v ? Vector2{across + padAcross, along + padAlong} : Vector2{along + padAlong, across + padAcross};
}

void HorizontalOrVerticalLayoutGroup::arrange() {
    const bool v = vertical();
    // The group's own list: reversing it in place is fine, it is rebuilt on every use.
    std::vector<RectTransform*>& children = layoutChildren();
    // Also protects the unsigned size() - 1 and the divisions by the child count further down.
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect r = RectTransform::of(gameObject()).rect();
    const float availAlong =
        v ? r.height - float(padding.top + padding.bottom) : r.width - float(padding.left + padding.right);
    const float availAcross =
        v ? r.width - float(padding.left + padding.right) : r.height - float(padding.top + padding.bottom);
    const bool controlAlong = v ? childControlHeight : childControlWidth;
    const bool controlAcross = v ? childControlWidth : childControlHeight;
    const bool expandAlong = v ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = v ? childForceExpandWidth : childForceExpandHeight;

    // Each entry holds {along, across}, not {width, height}; the two are turned back when place()
    // is called.
    std::vector<Vector2>& sizes = scratchSizes_;
    sizes.clear();
    float total = spacing * float(children.size() - 1);
    for (RectTransform* c : children) {
        const Vector2 pref = preferredLayoutSize(*c);
        const Vector2 cur = c->rect().size();
        float along = controlAlong ? (v ? pref.y : pref.x) : (v ? cur.y : cur.x);
        // Force expand changes the size across only when the group also controls it; otherwise the
        // child keeps its current size.
        float across =
            controlAcross ? (expandAcross ? availAcross : (v ? pref.x : pref.y)) : (v ? cur.x : cur.y);
        sizes.push_back({along, across});
        total += along;
    }
    // Space left over: shared out (force expand: to controlled sizes, else to each child's slot) or
    // placed by the alignment.
    const float extra = std::max(0.f, availAlong - total);
    // With 300 available and children of 100 and 80 at spacing 10, 110 is left over. Controlled
    // and expanded, the children become 155 and 135. Expanded only, each slot gains 55 and the
    // children keep their sizes. Without expansion the row starts at 0, 55 or 110, depending on
    // the alignment.
    float slotExtra = 0, start = 0;
    if (expandAlong && controlAlong) {
        for (auto& s : sizes)
            s.x += extra / float(children.size());
    } else if (expandAlong) {
        slotExtra = extra / float(children.size());
    } else {
        start = extra * alignFactor(childAlignment, v);
    }
    float cursor = start;
    for (size_t i = 0; i < children.size(); ++i) {
        // Aligns the child inside its widened slot: a slot gain of 55 with centre alignment moves
        // it by 27.5.
        const float alongOffset = slotExtra * alignFactor(childAlignment, v);
        // Not clamped, so a centred child larger than the area sticks out equally on both sides.
        const float acrossOffset = (availAcross - sizes[i].y) * alignFactor(childAlignment, !v);
        const float x = v ? float(padding.left) + acrossOffset : float(padding.left) + cursor + alongOffset;
        const float y = v ? float(padding.top) + cursor + alongOffset : float(padding.top) + acrossOffset;
        place(*children[i], x, y, v ? sizes[i].y : sizes[i].x, v ? sizes[i].x : sizes[i].y);
        cursor += sizes[i].x + slotExtra + spacing;
    }
}

// The result is at least 1 on every path, which the callers rely on when they divide by it.
int GridLayoutGroup::columns(float width, int count) const {
    if (constraint == GridConstraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up so that the children fit in the given rows: 7 children in 2 rows need (7 + 1)
        // / 2 = 4 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    // One spacing is added because n cells have only n - 1 gaps. Width 320 without padding, cells
    // of 100 and spacing 10 give 330 / 110 = 3 columns.
    const float avail = width - float(padding.left + padding.right) + spacing.x;
    const float step = cellSize.x + spacing.x;
    // The small addition keeps a quotient such as 2.99999, caused by float rounding, from losing a
    // column. A step of zero or less falls back to one column.
    return step > 0 ? std::max(1, int(std::floor(avail / step + 1e-4f))) : 1;
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int n = int(layoutChildren().size());
    // The column count comes from the current width, so with a flexible constraint the preferred
    // height follows the width the group has now.
    const int cols = columns(RectTransform::of(gameObject()).rect().width, n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // With fewer children than columns only the occupied ones count: 2 children in 4 columns
    // measure two cells and one gap.
    const int usedCols = std::min(cols, n);
    return {float(padding.left + padding.right) + float(usedCols) * cellSize.x +
                float(std::max(0, usedCols - 1)) * spacing.x,
            float(padding.top + padding.bottom) + float(rows) * cellSize.y +
                float(std::max(0, rows - 1)) * spacing.y};
}

void GridLayoutGroup::arrange() {
    // This refers to the group's scratch list. preferredSize() below refills it with the same
    // children, so the reference still holds the right content afterwards.
    const auto& children = layoutChildren();
    const Rect area = RectTransform::of(gameObject()).rect();
    const int cols = columns(area.width, int(children.size()));
    // The block of used cells is placed inside the padded area by childAlignment, like the other groups.
    const Vector2 used = preferredSize();
    // A block larger than the group starts at the padding, whatever the alignment.
    const float startX =
        float(padding.left) + std::max(0.0f, area.width - used.x) * alignFactor(childAlignment, false);
    const float startY =
        float(padding.top) + std::max(0.0f, area.height - used.y) * alignFactor(childAlignment, true);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row, counting from 0: with 4 columns, child 5 lands in column 1 of row 1.
        const int col = int(i) % cols, row = int(i) / cols;
        place(*children[i], startX + float(col) * (cellSize.x + spacing.x),
              startY + float(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void ContentSizeFitter::fit() {
    RectTransform& rt = RectTransform::of(gameObject());
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Both axes are measured once, before either is written, so setting the width does not alter
    // the height used here.
    const Vector2 pref = preferredLayoutSize(rt);
    if (horizontalFit != FitMode::Unconstrained)
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
    if (verticalFit != FitMode::Unconstrained)
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
}

void LayoutGroup::arrangeTree(GameObject& root) {
    root.visitUntil(
        [](GameObject& g) {
            // Fitters come before the group, because arrange() reads the object's own rectangle
            // and must see the fitted size.
            for (auto& c : g.components())
                if (auto* f = GameObject::componentAs<ContentSizeFitter>(c.get()); f && f->enabled())
                    f->fit();
            if (LayoutGroup* group = groupOf(g)) group->arrange();
            return true;
        },
        false);
}

// --- change watching ------------------------------------------------------------------------------

class LayoutWatch {
  public:
    template <class T>
    static void enable(T& self, LayoutQueue::Poll poll) {
        // The poll right after registering records the current field values, and its result is not
        // needed since the element is marked changed just below anyway.
        LayoutQueue::instance().watch(self, poll);
        poll(self);
        if (auto* rt = self.gameObject().template getComponent<RectTransform>())
            LayoutQueue::instance().markChanged(*rt);
    }
    template <class T>
    static void disable(T& self) {
        // Leaving the layout changes it as well, so the rectangle is marked even though no field
        // differs.
        LayoutQueue::instance().unwatch(self);
        if (auto* rt = self.gameObject().template getComponent<RectTransform>())
            LayoutQueue::instance().markChanged(*rt);
    }
    // The cast is unchecked: each poll function must be registered only with components of its own
    // type, as the onEnable() methods below do.
    static bool element(Component& c) {
        auto& e = static_cast<LayoutElement&>(c);
        return rememberChange(e.seen_, std::tuple(e.ignoreLayout, e.minWidth, e.minHeight, e.preferredWidth,
                                                  e.preferredHeight, e.flexibleWidth, e.flexibleHeight));
    }
    static bool fitter(Component& c) {
        auto& f = static_cast<ContentSizeFitter&>(c);
        return rememberChange(f.seen_, std::tuple(f.horizontalFit, f.verticalFit));
    }
    static bool group(Component& c) { return static_cast<LayoutGroup&>(c).fieldsChanged(); }
};

// A field that influences the layout has to be listed here or in the override of its class, or
// changing it at run time goes unnoticed by the poll.
bool LayoutGroup::fieldsChanged() {
    return rememberChange(
        seen_, std::tuple(padding.left, padding.right, padding.top, padding.bottom, childAlignment));
}

bool HorizontalOrVerticalLayoutGroup::fieldsChanged() {
    // Both comparisons run before the results are joined. Writing them directly into the || would
    // skip the second whenever the first is true, leaving seenOwn_ out of date.
    const bool base = LayoutGroup::fieldsChanged();
    const bool own =
        rememberChange(seenOwn_, std::tuple(spacing, childForceExpandWidth, childForceExpandHeight,
                                            childControlWidth, childControlHeight, reverseArrangement));
    return base || own;
}

bool GridLayoutGroup::fieldsChanged() {
    // Evaluated separately for the same reason as in the horizontal and vertical groups.
    const bool base = LayoutGroup::fieldsChanged();
    const bool own = rememberChange(
        seenOwn_, std::tuple(cellSize.x, cellSize.y, spacing.x, spacing.y, constraint, constraintCount));
    return base || own;
}

void LayoutGroup::onEnable() {
    // Groups and fitters write rectangles, so their coming and going is also reported as a change
    // of dependencies.
    LayoutQueue::instance().dependenciesChanged();
    LayoutWatch::enable(*this, &LayoutWatch::group);
}
void LayoutGroup::onDisable() {
    LayoutQueue::instance().dependenciesChanged();
    LayoutWatch::disable(*this);
}
// An element only supplies numbers for measuring, so it is watched and marked without reporting
// changed dependencies.
void LayoutElement::onEnable() {
    LayoutWatch::enable(*this, &LayoutWatch::element);
}
void LayoutElement::onDisable() {
    LayoutWatch::disable(*this);
}
void ContentSizeFitter::onEnable() {
    LayoutQueue::instance().dependenciesChanged();
    LayoutWatch::enable(*this, &LayoutWatch::fitter);
}
void ContentSizeFitter::onDisable() {
    LayoutQueue::instance().dependenciesChanged();
    LayoutWatch::disable(*this);
}

}  // namespace engine

PP_TYPE_IMPL(engine::LayoutGroup)
PP_TYPE_IMPL(engine::HorizontalOrVerticalLayoutGroup)
PP_TYPE_IMPL(engine::HorizontalLayoutGroup)
PP_TYPE_IMPL(engine::VerticalLayoutGroup)
PP_TYPE_IMPL(engine::GridLayoutGroup)
PP_TYPE_IMPL(engine::LayoutElement)
PP_TYPE_IMPL(engine::ContentSizeFitter)
