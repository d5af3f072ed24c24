// Automatic layout of a rectangle's children, run by the canvas layout pass (Canvas::forceUpdateCanvases)
// in hierarchy order: on each object a ContentSizeFitter first sizes it, then its layout group places
// its active children that do not ignore layout. Children are anchored to the group's top-left corner
// and placed from the padding:
//   horizontal / vertical groups: one after the other with `spacing`; along the axis a child keeps its
//   size unless the group controls it (then its preferred size: a LayoutElement's preferred value, a
//   text's preferred size, else its current size), and force-expand shares out the space left over;
//   across the axis a controlled child fills the space when force-expanded, else takes its preferred
//   size; childAlignment places what is left over (upper / middle / lower, left / centre / right).
//   grid groups: cellSize cells row by row from the upper left, as many per row as fit (or
//   constraintCount with a fixed column count; a fixed row count gives that many rows); childAlignment
//   places the block of used cells in the space left over.
#pragma once

#include <tuple>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void describe(StructBuilder<RectOffset>& b) {
        b.field("left", &RectOffset::left)
            .field("right", &RectOffset::right)
            .field("top", &RectOffset::top)
            .field("bottom", &RectOffset::bottom);
    }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Behaviour {
    PP_TYPE(LayoutGroup, Behaviour)
  public:
    static void describe(TypeBuilder<LayoutGroup>& t);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void arrange() {}
    // The size the group wants for its children as they are.
    virtual Vector2 preferredSize() const;
    // Runs fitters and groups over an object tree (active objects), parents first.
    static void arrangeTree(GameObject& root);

    // Whether the fields changed since the last call (the layout pass watches enabled groups).
    virtual bool fieldsChanged();

  protected:
    void onEnable() override;
    void onDisable() override;
    // The children laid out, in a list of the group's own that is reused (no allocation once grown).
    std::vector<RectTransform*>& layoutChildren() const;
    mutable std::vector<Vector2> scratchSizes_;

  private:
    mutable std::vector<RectTransform*> scratchChildren_;
    std::tuple<int, int, int, int, TextAnchor> seen_{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    PP_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
  public:
    static void describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void arrange() override;
    Vector2 preferredSize() const override;
    bool fieldsChanged() override;

  protected:
    virtual bool vertical() const = 0;

  private:
    std::tuple<float, bool, bool, bool, bool, bool> seenOwn_{};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PP_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool vertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PP_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool vertical() const override { return true; }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    PP_TYPE(GridLayoutGroup, LayoutGroup)
  public:
    static void describe(TypeBuilder<GridLayoutGroup>& t);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void arrange() override;
    Vector2 preferredSize() const override;
    bool fieldsChanged() override;

  private:
    int columns(float width, int count) const;
    std::tuple<float, float, float, float, GridConstraint, int> seenOwn_{};
};

class LayoutElement : public Behaviour {
    PP_TYPE(LayoutElement, Behaviour)
  public:
    static void describe(TypeBuilder<LayoutElement>& t);
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class LayoutWatch;
    std::tuple<bool, float, float, float, float, float, float> seen_{};
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
    PP_TYPE(ContentSizeFitter, Behaviour)
  public:
    static void describe(TypeBuilder<ContentSizeFitter>& t);
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class LayoutWatch;
    std::tuple<FitMode, FitMode> seen_{};
};

// The preferred size of an element for layout: a LayoutElement's values, a text's preferred size, a
// layout group's, else its current size.
Vector2 preferredLayoutSize(const RectTransform& rect);

}  // namespace engine

PP_ENUM(engine::GridConstraint, {engine::GridConstraint::Flexible, "Flexible"},
        {engine::GridConstraint::FixedColumnCount, "FixedColumnCount"},
        {engine::GridConstraint::FixedRowCount, "FixedRowCount"})
PP_ENUM(engine::FitMode, {engine::FitMode::Unconstrained, "Unconstrained"},
        {engine::FitMode::MinSize, "MinSize"}, {engine::FitMode::PreferredSize, "PreferredSize"})
