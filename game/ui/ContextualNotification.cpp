/*
 * Finds '#name' marks and looks the names up in one shared table. Both functions let nameEnd()
 * decide where a name stops, but they treat an unknown one differently: getTextWithEmoji() drops
 * the mark and goes on, while extractEmojis() hands back the whole text. Names must match exactly,
 * so "#Pizza" and "#pizza!" are both unknown.
 */
#include "game/ui/ContextualNotification.h"

#include "engine/input/utf8.h"
#include "engine/log/log.h"

namespace {

// The end of the name that starts after the '#' at `hash`: the next space or '#', or the end.
size_t nameEnd(std::string_view text, size_t hash) {
    // The search starts behind the '#', otherwise it would find that same one. In "##" or for a
    // '#' at the very end the name is empty, which counts as unknown.
    const size_t end = text.find_first_of(" #", hash + 1);
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

// The transparent comparison (std::less<>) lets find() take a string_view directly, without
// building a string for each lookup.
const std::map<std::string, std::string, std::less<>>& ContextualNotification::emojiNameMap() {
    static const std::map<std::string, std::string, std::less<>> map{
        {"smile", "\U0001F60A"},
        {"heart", "\u2764\uFE0F"},
        {"brokenheart", "\U0001F494"},
        {"laughhard", "\U0001F602"},
        {"shush", "\U0001F92B"},
        {"think", "\U0001F914"},
        {"kiss", "\U0001F48B"},
        {"angry", "\U0001F621"},
        {"apple", "\U0001F34E"},
        {"surprised", "\U0001F632"},
        {"scared", "\U0001F631"},
        {"run", "\U0001F3C3"},
        {"leg", "\U0001F9B5"},
        {"sad", "\U0001F614"},
        {"rain", "\U0001F327"},
        {"facepalm", "\U0001F926"},
        {"handwave", "\U0001F44B"},
        {"car", "\U0001F697"},
        {"moon", "\U0001F318"},
        {"lightning", "\u26A1"},
        {"dogface", "\U0001F436"},
        {"cat", "\U0001F408"},
        {"catface", "\U0001F431"},
        {"tennisball", "\U0001F3BE"},
        {"deer", "\U0001F98C"},
        {"pizza", "\U0001F355"},
        {"fight", "\U0001F91C\U0001F44A\U0001F91B"},
        {"elephant", "\U0001F418"},
        {"dino", "\U0001F995"},
        {"wolf", "\U0001F43A"},
        {"tiger", "\U0001F405"},
        {"leopard", "\U0001F406"},
        {"mouse", "\U0001F401"},
        {"panda", "\U0001F43C"},
        {"bunny", "\U0001F430"},
        {"bear", "\U0001F43B"},
        {"ear", "\U0001F442"},
        {"pointfinger", "\U0001F449"},
        {"squirt", "\U0001F4A6"},
        {"dog", "\U0001F415"},
    };
    return map;
}

// In "Hi #pizza#cat now" the first name stops at the second '#', which then opens the next one;
// the result is "Hi ", the two symbols side by side, and " now".
std::string ContextualNotification::getTextWithEmoji(std::string_view text) {
    const auto& names = emojiNameMap();
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t hash = text.find('#', i);
        if (hash == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, hash - i));
        const size_t end = nameEnd(text, hash);
        const std::string_view name = text.substr(hash + 1, end - hash - 1);
        if (auto it = names.find(name); it != names.end())
            out += it->second;
        else
            engine::Log::error("ERROR! Smiley not found! " + std::string(name) +
                               " Notification: " + std::string(text));
        // `end` is at least hash + 1, so the loop moves on even when the name is empty.
        i = end;  // the terminator is kept and scanned on
    }
    return out;
}

std::string ContextualNotification::extractEmojis(std::string_view text, std::vector<Emoji>& emojis,
                                                  std::string_view replacement) {
    const size_t hash = text.find('#');
    if (text.empty() || hash == std::string_view::npos) return std::string(text);
    const size_t end = nameEnd(text, hash);
    const std::string_view name = text.substr(hash + 1, end - hash - 1);
    const auto& names = emojiNameMap();
    auto it = names.find(name);
    if (it == names.end()) {
        engine::Log::error("ERROR! Smiley not found! " + std::string(name) + " Text: " + std::string(text));
        return std::string(text);
    }
    // The index counts characters, not bytes: in "é #cat" the '#' is at byte 3 but has index 2.
    // The record is added only once the name is known, so a failed lookup leaves `emojis`
    // untouched.
    emojis.push_back({int(engine::utf8::length(text.substr(0, hash))), std::string(name), it->second});
    std::string out(text.substr(0, hash));
    // The text before the '#' is copied unchanged, so the recorded index is also where the
    // replacement begins in the result.
    out.append(replacement);
    out.append(text.substr(end));
    return out;
}

PP_TYPE_IMPL(ContextualNotification)
