/*
 * Speaks a line after a delay, with one timer that each new cue takes over from the one before.
 */
#include "Classes/rooms/common/VoiceCue.h"

#include "engine/audio/Audio.h"

namespace wobbly {

void VoiceCue::cue(Sentence sentence, double delay) {
    sentence_ = sentence;
    cancel();
    scheduleOnce(&VoiceCue::vocal_main, delay);
}

void VoiceCue::cancel() {
    unschedule(&VoiceCue::vocal_main);
}

void VoiceCue::vocal_main() {
    // An empty sentence still runs the timer but plays nothing.
    if (!sentence_.empty())
        playEffect(sentence_);
}

} // namespace wobbly
