#pragma once
// Playing an object's animation steps, one 20 ms tick at a time. Each step lasts stepTicks + 1
// ticks (csec / 2, ticks 0 to stepTicks); a move reaches its target on its last tick. The caller
// ticks only objects that exist, are shown and are in the preview.

#include "animatedcontent.h"

#include <cstdint>
#include <string_view>

class AnimationPlayback {
public:
    // The step being played, or in the editor the step whose position is shown (-1: home).
    std::int32_t shownStep = -1;
    // Ticks elapsed in the current step; -1 when playback has ended.
    std::int32_t stepTick = 0;
    std::int32_t stepTicks = 0;
    std::int32_t stepAct = 0;
    std::int32_t stepStartLeft = 0;
    std::int32_t stepStartTop = 0;
    std::int32_t stepTargetLeft = 0;
    std::int32_t stepTargetTop = 0;

    // Back to the home position: the next tick begins step 0.
    void resetPlayback();

    // One tick of the steps in props, moving content.
    void playTick(std::string_view props, AnimatedContent& content);

    bool playbackEnded() const { return stepTick < 0; }

private:
    // Reads the step that begins now; false when there is none and playback ends.
    bool beginStep(std::string_view props, AnimatedContent& content);
};
