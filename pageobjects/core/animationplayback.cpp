/*
 * Runs the steps as a small state machine that is advanced by playTick(). When the current step's
 * ticks are used up, beginStep() loads the next one into the step fields, and the same tick then
 * acts on it as tick 0. A stepTick of -1 makes further ticks do nothing until resetPlayback().
 */
#include "animationplayback.h"

#include "animationsteps.h"
#include "easing.h"
#include "pixels.h"
#include "tagtext.h"

using namespace animation;

void AnimationPlayback::resetPlayback()
{
    shownStep = -1;
    stepTick = 0;
    // With both counters at 0, the next tick counts to 1, exceeds stepTicks and so begins step 0.
    stepTicks = 0;
}

bool AnimationPlayback::beginStep(std::string_view props, AnimatedContent& content)
{
    stepTick = 0;
    ++shownStep;
    std::string step = stepText(props, shownStep);
    if (step.empty()) {
        stepTick = -1;
        return false;
    }
    stepAct = actOf(step);
    // Targets count from 1 and are stored times 100: csec 300 gives 300 / 100 - 1 = 2, the third
    // step.
    if (stepAct == goToAct) {
        // Followed once: a go-to found at the target waits instead, so no tick loops for ever.
        shownStep = getTagInt(step, "csec", defaultCsec) / 100 - 1;
        step = stepText(props, shownStep);
        if (step.empty()) {
            stepTick = -1;
            return false;
        }
        stepAct = actOf(step);
    }
    stepTicks = getTagInt(step, "csec", defaultCsec) / 2;
    stepTargetLeft = pixels::clamped(getTagInt(step, "aLeft", 0));
    stepTargetTop = pixels::clamped(getTagInt(step, "aTop", 0));
    // A move starts from where the content is now, not from the previous step's target.
    content.GetContentPosition(stepStartLeft, stepStartTop);
    return true;
}

void AnimationPlayback::playTick(std::string_view props, AnimatedContent& content)
{
    if (stepTick < 0)
        return;
    ++stepTick;
    // With csec 100, stepTicks is 50; the step acts on ticks 0 to 50, and counting to 51 begins
    // the next.
    if (stepTick > stepTicks && !beginStep(props, content))
        return;

    if (stepAct < jumpAct) {
        content.SetContentPosition(true, easeValue(stepStartLeft, stepTargetLeft, stepTicks, stepAct, stepTick),
                                   easeValue(stepStartTop, stepTargetTop, stepTicks, stepAct, stepTick), true);
    } else if (stepAct == jumpAct) {
        if (stepTick == stepTicks)
            content.SetContentPosition(true, stepTargetLeft, stepTargetTop, true);
    } else if (stepAct == hideAct) {
        if (stepTick == 0)
            content.SetContentPosition(false, stepTargetLeft, stepTargetTop, false);
    } else if (stepAct == showAct) {
        if (stepTick == 0)
            content.SetContentPosition(false, stepTargetLeft, stepTargetTop, true);
    }
}
