// The speech bubble the scale hints show over what to tap: a "TextSpeechBubble" object under `parent` at
// the target's world position, its text on one line, raised 0.5 over the target (over a weight with mesh
// renderers: its bounds' height plus 0.1), bobbing up 0.2 in 0.5 s and back down in 0.6 s forever.
#pragma once

#include <string>

class TextSpeechBubble;

namespace engine {
class Transform;
}

namespace BalanceScale {

inline constexpr const char* kHintBubbleObjectName = "TextSpeechBubble";

TextSpeechBubble* createHintBubble(engine::Transform& over, engine::Transform* parent,
                                   const std::string& message);

}  // namespace BalanceScale
