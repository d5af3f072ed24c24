/*
 * Measures, wraps and places label text with a fixed per-character metric, and keeps the results
 * until their inputs change. UTF-8 text becomes code points, loses its tags and is cut into lines
 * by forEachLine. layoutAt builds character boxes from those lines while measured only counts
 * them, so both must keep sharing the same splitting and wrapLimit. Const methods write mutable
 * caches and scratch strings, so two threads must not query one label at once. While enabled, a
 * label gives the LayoutQueue a callback that tells it when the text needs a new layout pass.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/input/utf8.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void TextGraphic::describe(TypeBuilder<TextGraphic>& t) {
    t.field("text", &TextGraphic::text)
        .field("fontSize", &TextGraphic::fontSize)
        .field("lineSpacing", &TextGraphic::lineSpacing)
        .field("alignment", &TextGraphic::alignment)
        .field("horizontalOverflow", &TextGraphic::horizontalOverflow)
        .field("verticalOverflow", &TextGraphic::verticalOverflow)
        .field("resizeTextForBestFit", &TextGraphic::resizeTextForBestFit)
        .field("resizeTextMinSize", &TextGraphic::resizeTextMinSize)
        .field("resizeTextMaxSize", &TextGraphic::resizeTextMaxSize)
        .field("supportRichText", &TextGraphic::supportRichText)
        .field("maxVisibleCharacters", &TextGraphic::maxVisibleCharacters)
        .field("firstVisibleCharacter", &TextGraphic::firstVisibleCharacter)
        .field("font", &TextGraphic::font)
        .field("outlineWidth", &TextGraphic::outlineWidth)
        .field("outlineColor", &TextGraphic::outlineColor)
        .operation("setText", &TextGraphic::setText);
}

namespace {

bool isTagNameChar(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'-';
}
bool isHex(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

// Length of a rich-text tag starting at s[i] ('<'), or 0 when it is not one.
size_t tagLength(const std::u32string& s, size_t i) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == U'#') {  // <#RRGGBB>
        size_t k = j + 1;
        while (k < s.size() && isHex(s[k]))
            ++k;
        const size_t digits = k - j - 1;
        // <#FFF> returns 6, while <#12345> has five digits and stays as visible text.
        if (k < s.size() && s[k] == U'>' && (digits == 3 || digits == 4 || digits == 6 || digits == 8))
            return k - i + 1;
        return 0;
    }
    if (j < s.size() && s[j] == U'/') ++j;
    const size_t nameStart = j;
    // The name is not checked against a list, so <foo> is removed just as </color> is (length 8).
    while (j < s.size() && isTagNameChar(s[j]))
        ++j;
    // Without a name it is a plain '<', so "a < b" and "<3" keep all their characters.
    if (j == nameStart) return 0;
    if (j < s.size() && s[j] == U'=') {
        ++j;
        // An unclosed value stops at the next '<' or line break, so it cannot swallow a following
        // tag or line.
        while (j < s.size() && s[j] != U'>' && s[j] != U'<' && s[j] != U'\n')
            ++j;
    }
    if (j < s.size() && s[j] == U'>') return j - i + 1;
    return 0;
}

// Splits a paragraph into lines of at most maxChars characters (see the header for the rule). Each piece
// records where it started in the paragraph; characters dropped at breaks are left out.
struct Piece {
    size_t start, length;
};

// The pieces of the paragraph s[begin, end), in order, each given to emit(start, length) with start in s.
template <class Emit>
void forEachPiece(const std::u32string& s, size_t begin, size_t end, size_t maxChars, Emit&& emit) {
    size_t pos = begin;
    // Zero stands for no wrapping; the loop below would never advance with it.
    if (maxChars == 0) {
        emit(begin, end - begin);
        return;
    }
    while (end - pos > maxChars) {
        size_t brk = 0;
        bool found = false;
        // More than maxChars characters remain, so s[pos + maxChars] is in range. The search
        // starts there, one past a full line, because a break space is dropped and takes no room.
        // It ends before pos, so a leading space never makes an empty line. With maxChars 5,
        // "hello world foo" gives (0,5), (6,5) and (12,3).
        for (size_t i = pos + maxChars; i > pos; --i)
            if (s[i] == U' ') {
                brk = i;
                found = true;
                break;
            }
        if (found) {
            emit(pos, brk - pos);
            // brk is below end, so pos never passes end and the unsigned end - pos cannot wrap
            // round.
            pos = brk + 1;
        } else {
            emit(pos, maxChars);
            pos += maxChars;
        }
    }
    // Runs even when nothing is left, so an empty paragraph still counts as a line.
    emit(pos, end - pos);
}

// Every line of the visible text: its paragraphs split at line breaks, each wrapped at maxChars.
template <class Emit>
void forEachLine(const std::u32string& visible, size_t maxChars, Emit&& emit) {
    size_t paraStart = 0;
    // Going one step past the last character closes the final paragraph: an empty text gives one
    // line, and "a\n" gives two.
    for (size_t i = 0; i <= visible.size(); ++i) {
        if (i == visible.size() || visible[i] == U'\n') {
            forEachPiece(visible, paraStart, i, maxChars, emit);
            paraStart = i + 1;
        }
    }
}

// out must be another string than s, since it is cleared first. A '<' that starts no tag is copied
// and the scan goes on right after it, so "<<b>" leaves "<".
void stripTagsInto(const std::u32string& s, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            if (size_t len = tagLength(s, i)) {
                i += len;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
}

// Characters per line: at size 14 the advance is 7, so a width of 100 gives 14. The small addend
// keeps an exact fit such as 21 / 7 from being floored to 2, and the minimum of 1 keeps a very
// narrow rectangle from yielding 0, which would turn wrapping off.
size_t wrapLimit(float advance, float wrapWidth) {
    if (wrapWidth > 0 && advance > 0)
        return std::max<size_t>(1, size_t(std::floor(wrapWidth / advance + 1e-4f)));
    return 0;  // no wrapping
}

}  // namespace

std::u32string stripRichTextTags(const std::u32string& s) {
    std::u32string out;
    out.reserve(s.size());
    stripTagsInto(s, out);
    return out;
}

std::u32string TextGraphic::visibleText() const {
    std::u32string s;
    for (char32_t c : utf8::decode(text))
        s.push_back(c);
    return supportRichText ? stripRichTextTags(s) : s;
}

float TextGraphic::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

// Works in two passes: the pieces give the block's height, which vertical alignment needs, and
// then each character gets its box. The size is a parameter so that best fit can try candidates
// without touching fontSize.
TextLayout TextGraphic::layoutAt(float size, float wrapWidth) const {
    TextLayout L;
    L.fontSize = size;
    L.lineHeight = size * LineHeightPerSize * lineSpacing;
    const float advance = size * AdvancePerSize;
    const std::u32string visible = visibleText();

    const size_t maxChars = wrapLimit(advance, wrapWidth);

    // Lines as pieces of the visible text: (start index, length).
    std::vector<Piece> pieces;
    forEachLine(visible, maxChars, [&](size_t start, size_t length) { pieces.push_back({start, length}); });
    for (auto& p : pieces) {
        L.lines.push_back(visible.substr(p.start, p.length));
        L.width = std::max(L.width, float(p.length) * advance);
    }
    L.height = float(pieces.size()) * L.lineHeight;

    // Place the lines in the rectangle.
    const Rect r = rectTransform().rect();
    const int a = int(alignment);
    // The anchors are declared in rows of three: MiddleRight is 5, so h is 2 and v is 1.
    // Reordering TextAnchor would break this.
    const int h = a % 3, v = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // y grows upwards and lines run down from top. A block taller than the rectangle spills out
    // below when upper, above when lower, and on both sides when middle.
    float top = r.yMax();
    if (v == 1) top = r.center().y + L.height * 0.5f;
    if (v == 2) top = r.yMin() + L.height;

    // Dropped characters get an entry too, so an index into the visible text is also an index
    // here.
    L.characters.resize(visible.size());
    for (size_t i = 0; i < visible.size(); ++i) {
        L.characters[i].character = visible[i];
        L.characters[i].index = int(i);
        L.characters[i].visible = false;
    }
    for (size_t li = 0; li < pieces.size(); ++li) {
        const Piece& p = pieces[li];
        const float lineWidth = float(p.length) * advance;
        float x = r.xMin();
        if (h == 1) x = r.center().x - lineWidth * 0.5f;
        if (h == 2) x = r.xMax() - lineWidth;
        const float lineTop = top - float(li) * L.lineHeight;
        const float lineBottom = lineTop - L.lineHeight;
        for (size_t k = 0; k < p.length; ++k) {
            TextCharacter& c = L.characters[p.start + k];
            const float x0 = x + float(k) * advance, x1 = x0 + advance;
            c.line = int(li);
            c.topLeft = {x0, lineTop};
            c.topRight = {x1, lineTop};
            c.bottomLeft = {x0, lineBottom};
            c.bottomRight = {x1, lineBottom};
            c.visible = c.character != U' ' && c.character != U'\t';
        }
        // Characters dropped at this line's end (a break space, a line break) sit there with no width.
        const size_t end = p.start + p.length;
        // These entries keep the visible = false set above; only their position and line are
        // filled in.
        const size_t next = li + 1 < pieces.size() ? pieces[li + 1].start : visible.size();
        for (size_t k = end; k < next; ++k) {
            TextCharacter& c = L.characters[k];
            const float x0 = x + lineWidth;
            c.line = int(li);
            c.topLeft = c.topRight = {x0, lineTop};
            c.bottomLeft = c.bottomRight = {x0, lineBottom};
        }
    }
    // The window clears flags after the boxes are placed, so hiding characters never moves the
    // others. With maxVisibleCharacters 6 and firstVisibleCharacter 2, only indexes 2 to 5 can
    // still show.
    if (maxVisibleCharacters >= 0)
        for (size_t i = size_t(maxVisibleCharacters); i < L.characters.size(); ++i)
            L.characters[i].visible = false;
    for (size_t i = 0; i < L.characters.size() && int(i) < firstVisibleCharacter; ++i)
        L.characters[i].visible = false;
    return L;
}

// Refills m only when something it was measured from differs. Width and height use separate slots
// because their wrap usually differs, and a shared slot would be measured again on every alternate
// call.
const TextGraphic::Measured& TextGraphic::measured(Measured& m, float wrap) const {
    if (m.valid && m.wrap == wrap && m.fontSize == fontSize && m.lineSpacing == lineSpacing &&
        m.richText == supportRichText && m.text == text && m.font == font)
        return m;
    // The size of layoutAt(fontSize, wrap) without building the layout: the widest line and the line
    // count, measured in the text's own scratch strings.
    scratchVisible_.clear();
    for (size_t i = 0; i < text.size();)
        scratchVisible_.push_back(utf8::next(text, i));
    if (supportRichText) {
        stripTagsInto(scratchVisible_, scratchStripped_);
        // Swapping instead of copying leaves the stripped text in scratchVisible_ and keeps both
        // buffers for the next call.
        scratchVisible_.swap(scratchStripped_);
    }
    const float size = float(fontSize);
    const float advance = size * AdvancePerSize;
    size_t lines = 0, widest = 0;
    forEachLine(scratchVisible_, wrapLimit(advance, wrap), [&](size_t, size_t length) {
        ++lines;
        widest = std::max(widest, length);
    });
    m.valid = true;
    m.text = text;  // reuses the copy's storage
    m.font = font;
    m.fontSize = fontSize;
    m.lineSpacing = lineSpacing;
    m.richText = supportRichText;
    m.wrap = wrap;
    // At size 14 and spacing 1, three lines with a widest of 10 characters measure 70 by 50.4.
    m.width = advance > 0 ? float(widest) * advance : 0.f;
    m.height = float(lines) * (size * LineHeightPerSize * lineSpacing);
    return m;
}

float TextGraphic::preferredWidth() const {
    return measured(measuredWidth_, 0).width;
}

// Depends on the rectangle's current width, so the width has to be settled before this is asked. A
// width of zero or less is measured unwrapped, not as one character per line.
float TextGraphic::preferredHeight() const {
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width : 0.f;
    return measured(measuredHeight_, wrap > 0 ? wrap : 0.f).height;
}

namespace {

// The tolerance keeps float rounding from rejecting a layout that fits exactly.
bool fitsRect(const TextLayout& L, const Rect& r) {
    const float eps = 1e-3f;
    return L.width <= r.width + eps && L.height <= r.height + eps;
}

}  // namespace

// Example: "hello" without wrapping in a 50 by 20 rectangle, bounds 10 and 40, spacing 1. Sizes 25
// (62.5 wide) and 17 (20.4 high) fail, then 13, 15 and 16 fit, so the result is 16. Each try
// builds a whole layout.
float TextGraphic::effectiveFontSize() const {
    if (!resizeTextForBestFit) return float(fontSize);
    const Rect r = rectTransform().rect();
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.f;
    // The bounds may be given in either order; the smaller one becomes lo.
    const int lo = std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), 1, kMaxBestFitSize);
    const int hi = std::clamp(std::max(resizeTextMinSize, resizeTextMaxSize), 1, kMaxBestFitSize);
    // A layout that fits at one size fits at every smaller one (a line holds at least as many
    // characters, so there are no more lines and none is wider), so halving the range finds the largest.
    int best = lo;  // the minimum when none fits
    int below = lo, above = hi;
    while (below <= above) {
        const int mid = below + (above - below) / 2;
        if (fitsRect(layoutAt(float(mid), wrap > 0 ? wrap : 0.f), r)) {
            best = mid;
            below = mid + 1;
        } else {
            above = mid - 1;
        }
    }
    return float(best);
}

// Size 16 on a canvas scaled by 1.5 reports 24; without a canvas the factor is 1.
int TextGraphic::fontSizeUsedForBestFit() const {
    return mathf::saturatingToInt(effectiveFontSize() * pixelsPerUnit());
}

TextLayout TextGraphic::layout() const {
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width : 0.f;
    return layoutAt(effectiveFontSize(), wrap > 0 ? wrap : 0.f);
}

// Any field that layoutAt or effectiveFontSize starts to read must join this key, or stale layouts
// are returned. The rectangle's position is in it because corners are absolute in local space, and
// the visibility window because its flags are stored in the characters.
const TextLayout& TextGraphic::cachedLayout() const {
    const Rect r = rectTransform().rect();
    const auto fields = std::tuple(fontSize, lineSpacing, alignment, horizontalOverflow, resizeTextForBestFit,
                                   resizeTextMinSize, resizeTextMaxSize, supportRichText,
                                   maxVisibleCharacters, firstVisibleCharacter);
    LayoutKey& k = layoutKey_;
    if (layoutValid_ && k.fields == fields && k.text == text && k.width == r.width && k.height == r.height &&
        k.x == r.x && k.y == r.y)
        return layout_;
    layout_ = layout();
    k.text = text;  // reuses the copy's storage
    k.width = r.width, k.height = r.height, k.x = r.x, k.y = r.y;
    k.fields = fields;
    layoutValid_ = true;
    return layout_;
}

// Builds a new layout on each call, so use cachedLayout() when reading many characters. Hidden
// characters have corners too, and on false the outputs are left untouched.
bool TextGraphic::characterCorners(int index, Vector2& topLeft, Vector2& bottomRight) const {
    const TextLayout L = layout();
    if (index < 0 || size_t(index) >= L.characters.size()) return false;
    topLeft = L.characters[size_t(index)].topLeft;
    bottomRight = L.characters[size_t(index)].bottomRight;
    return true;
}

// The text and font are compared even when a field already differed, so their copies stay current
// and one edit is not reported twice. Alignment is left out because it moves lines without
// resizing them.
bool TextGraphic::layoutFieldsChanged() {
    bool changed = rememberChange(
        seen_, std::tuple(fontSize, lineSpacing, horizontalOverflow, verticalOverflow, resizeTextForBestFit,
                          resizeTextMinSize, resizeTextMaxSize, supportRichText, maxVisibleCharacters));
    // Plain string compares; assigning reuses the copy's storage.
    if (text != seenText_) {
        seenText_ = text;
        changed = true;
    }
    if (font != seenFont_) {
        seenFont_ = font;
        changed = true;
    }
    return changed;
}

void TextGraphic::onEnable() {
    Graphic::onEnable();
    // Called for its side effect: it records the current values, so the watch reports only later
    // edits. The markChanged below requests the first pass itself.
    layoutFieldsChanged();
    // The cast holds because the callback is registered with this very label.
    LayoutQueue::instance().watch(
        *this, [](Component& c) { return static_cast<TextGraphic&>(c).layoutFieldsChanged(); });
    LayoutQueue::instance().markChanged(rectTransform());
}

void TextGraphic::onDisable() {
    LayoutQueue::instance().unwatch(*this);
    // Looked up with a null check, so an object without the transform is simply unwatched.
    if (auto* rt = gameObject().getComponent<RectTransform>()) LayoutQueue::instance().markChanged(*rt);
    Graphic::onDisable();
}

}  // namespace engine

PP_TYPE_IMPL(engine::TextGraphic)
PP_TYPE_IMPL(engine::Text)
PP_TYPE_IMPL(engine::RichText)
