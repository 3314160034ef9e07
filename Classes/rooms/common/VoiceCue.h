#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace wobbly {

/// The sound file of a spoken line; empty for none.
using Sentence = std::string_view;

/// A scene's voice. Of several cues in a row only the last is spoken.
class VoiceCue final : public Node {
public:
    void cue(Sentence sentence, double delay);
    void cancel();

private:
    void vocal_main();

    Sentence sentence_;
};

} // namespace wobbly
