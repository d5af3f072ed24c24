// The UI-rectangle operations of TransformUtils.
#include "engine/ui/rect_transform.h"
#include "game/util/TransformUtils.h"

namespace {

engine::Vector2 anchorSpan(TransformUtils::RectTransformAnchorHorizontal anchor) {
    using H = TransformUtils::RectTransformAnchorHorizontal;
    switch (anchor) {
        case H::Left:
            return {0, 0};
        case H::Center:
            return {0.5f, 0.5f};
        case H::Right:
            return {1, 1};
        case H::Stretch:
            return {0, 1};
    }
    return {0, 0};
}

engine::Vector2 anchorSpan(TransformUtils::RectTransformAnchorVertical anchor) {
    using V = TransformUtils::RectTransformAnchorVertical;
    switch (anchor) {
        case V::Top:
            return {1, 1};
        case V::Middle:
            return {0.5f, 0.5f};
        case V::Bottom:
            return {0, 0};
        case V::Stretch:
            return {0, 1};
    }
    return {0, 0};
}

}  // namespace

void TransformUtils::setPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
    if (!rectTransform) return;
    const engine::Vector2 oldPivot = rectTransform->pivot();
    const engine::Rect rect = rectTransform->rect();
    rectTransform->setPivot(pivot);
    engine::Transform& t = rectTransform->transform();
    const engine::Vector3 local = t.localPosition();
    t.setLocalPosition({local.x + rect.width * (pivot.x - oldPivot.x),
                        local.y + rect.height * (pivot.y - oldPivot.y), local.z});
}

void TransformUtils::setLeft(engine::RectTransform& rt, float left) {
    rt.setOffsetMin({left, rt.offsetMin().y});
}

void TransformUtils::setRight(engine::RectTransform& rt, float right) {
    rt.setOffsetMax({-right, rt.offsetMax().y});
}

void TransformUtils::setTop(engine::RectTransform& rt, float top) {
    rt.setOffsetMax({rt.offsetMax().x, -top});
}

void TransformUtils::setBottom(engine::RectTransform& rt, float bottom) {
    rt.setOffsetMin({rt.offsetMin().x, bottom});
}

void TransformUtils::setAnchor(engine::RectTransform& rt, RectTransformAnchorHorizontal anchorHorizontal,
                               RectTransformAnchorVertical anchorVertical) {
    const engine::Vector2 h = anchorSpan(anchorHorizontal), v = anchorSpan(anchorVertical);
    rt.setAnchors({h.x, v.x}, {h.y, v.y});
}

engine::Rect TransformUtils::rectTransformToScreenSpace(const engine::RectTransform& transform) {
    const engine::Vector3 scale = transform.transform().lossyScale();
    const engine::Vector3 position = transform.transform().position();
    const float width = transform.width() * scale.x, height = transform.height() * scale.y;
    return {position.x - width / 2, position.y - height / 2, width, height};
}
