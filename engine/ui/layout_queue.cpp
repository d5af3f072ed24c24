#include "engine/ui/layout_queue.h"

#include <algorithm>

#include "engine/scene/engine_state.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Whether an object's layout depends on its children: an enabled layout group or size fitter.
bool dependsOnChildren(const GameObject& g) {
    auto enabled = [](const Behaviour& b) { return b.enabled(); };
    return g.findComponent<LayoutGroup>(enabled) || g.findComponent<ContentSizeFitter>(enabled);
}

// Whether this object or one above carries an enabled canvas.
bool insideEnabledCanvas(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parentObject())
        if (g->findComponent<Canvas>([](const Canvas& c) { return c.enabled(); })) return true;
    return false;
}

}  // namespace

// The current engine's: it holds that engine's components and elements.
LayoutQueue& LayoutQueue::instance() {
    // Asked on every move of an element: the last one found is kept while its engine is current.
    Engine* engine = Engine::tryCurrent();
    if (cached_ && engine == cachedFor_) return *cached_;
    cached_ = &engineState<LayoutQueue>();
    cachedFor_ = engine;
    return *cached_;
}

LayoutQueue::~LayoutQueue() {
    if (cached_ == this) cached_ = nullptr;
}

void LayoutQueue::markChanged(const RectTransform& rect) {
    const RectTransform* r = &rect;
    while (const RectTransform* p = r->parentRectTransform()) {
        if (!dependsOnChildren(p->gameObject())) break;
        r = p;
    }
    if (r->layoutQueued_) return;
    r->layoutQueued_ = true;
    pending_.push_back(r->id());
}

void LayoutQueue::markMoved(const RectTransform& rect) {
    if (rect.moveQueued_) return;
    rect.moveQueued_ = true;
    moved_.push_back(rect.id());
}

bool LayoutQueue::movesAlone(const RectTransform& rect) const {
    // Layout groups, size fitters and canvases tell dependenciesChanged() as they come and go, and a new
    // parent resets the key (RectTransform::transformChanged), so the answers are kept until then. An
    // inactive object may gain or lose one unseen, but a move of an inactive element lays out nothing.
    if (rect.movesAloneKey_ != dependencies_) {
        const GameObject& g = rect.gameObject();
        const Transform* parent = rect.transform().parent();
        rect.movesAlone_ = !dependsOnChildren(g) && !(parent && dependsOnChildren(parent->gameObject()));
        rect.enabledCanvasOn_ = g.findComponent<Canvas>([](const Canvas& c) { return c.enabled(); });
        rect.movesAloneKey_ = dependencies_;
    }
    return rect.movesAlone_;
}

void LayoutQueue::markAll() {
    for (Canvas* c : Canvas::allCanvases())
        if (alive(c)) markChanged(c->rectTransform());
}

void LayoutQueue::watch(Component& c, Poll poll) {
    for (const Watched& w : watched_)
        if (w.component == &c) return;
    watched_.push_back({&c, poll});
}

void LayoutQueue::unwatch(Component& c) {
    auto it =
        std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.component == &c; });
    if (it == watched_.end()) return;
    *it = watched_.back();
    watched_.pop_back();
}

void LayoutQueue::run() {
    // A pass started from inside a pass (layout code reaching game code that asks for layout) leaves the
    // work to the outer one.
    if (running_) return;
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    for (const Watched& w : watched_)
        if (w.poll(*w.component))
            if (auto* rt = w.component->gameObject().getComponent<RectTransform>()) markChanged(*rt);

    processingMoved_.swap(moved_);
    moved_.clear();
    movedAlone_.clear();
    for (ObjectId id : processingMoved_) {
        auto* rt = static_cast<RectTransform*>(Object::resolve(id));
        if (!rt) continue;
        rt->moveQueued_ = false;
        if (rt->layoutQueued_) continue;
        if (movesAlone(*rt))
            movedAlone_.push_back(rt);
        else
            markChanged(*rt);
    }
    processingMoved_.clear();

    processing_.swap(pending_);
    pending_.clear();
    roots_.clear();
    for (ObjectId id : processing_) {
        auto* rt = static_cast<RectTransform*>(Object::resolve(id));
        if (!rt) continue;
        // An element inside another marked subtree is laid out with it.
        bool nested = false;
        for (const Transform* t = rt->transform().parent(); t && !nested; t = t->parent())
            if (auto* above = t->gameObject().getComponent<RectTransform>(); above && above->layoutQueued_)
                nested = true;
        if (!nested) roots_.push_back(rt);
    }
    for (ObjectId id : processing_)
        if (auto* rt = static_cast<RectTransform*>(Object::resolve(id))) rt->layoutQueued_ = false;
    processing_.clear();
    for (RectTransform* rt : roots_)
        if (alive(rt)) layOut(*rt);
    roots_.clear();
    // After the subtrees: one laid out with its subtree above is in line already, and refreshing it
    // again changes nothing.
    // Moved siblings usually follow one another: whether their parent is active and inside an enabled
    // canvas, and its rectangle, are looked up once for a run of them (the refreshes change none of it).
    const GameObject* lastParent = nullptr;
    bool parentLive = false;
    Rect parentRect;
    for (RectTransform* rt : movedAlone_) {
        if (!alive(rt)) continue;
        const GameObject& g = rt->gameObject();
        if (g.isDestroyed() || !g.activeSelf()) continue;
        if (rt->enabledCanvasOn_) {
            // A canvas's own rectangle may follow the screen: the whole refresh.
            if (g.activeInHierarchy()) rt->refreshSelf();
            continue;
        }
        const GameObject* parent = g.parentObject();
        if (!parent) continue;
        if (parent != lastParent) {
            lastParent = parent;
            parentLive = parent->activeInHierarchy() && insideEnabledCanvas(*parent);
            const auto* parentRt = parent->getComponent<RectTransform>();
            parentRect = parentRt ? parentRt->rect() : Rect{};
        }
        if (parentLive) rt->refreshAt(rt->anchorReferenceIn(parentRect));
    }
    movedAlone_.clear();
}

void LayoutQueue::layOut(RectTransform& root) {
    GameObject& g = root.gameObject();
    if (g.isDestroyed() || !g.activeInHierarchy()) return;
    // Outside every enabled canvas an element is laid out lazily, when read.
    if (!root.canvas()) return;
    root.refreshTree();
    LayoutGroup::arrangeTree(g);
    root.refreshTree();
}

}  // namespace engine
