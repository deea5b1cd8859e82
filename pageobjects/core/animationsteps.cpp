/*
 * Reads and edits the numbered step elements inside an object's property text. The functions keep
 * no state: each one takes the text and returns a value or a changed copy, which the caller has to
 * store. Because the first empty element ends the list, deleting a step must close the gap it
 * leaves.
 */
#include "animationsteps.h"

#include "tagtext.h"

#include <algorithm>

namespace animation {

std::string stepTag(int n)
{
    return "ovA" + std::to_string(n);
}

std::string stepText(std::string_view props, int n)
{
    return getTag(props, stepTag(n));
}

int stepCount(std::string_view props)
{
    for (int n = 0; n < maxSteps; ++n) {
        if (stepText(props, n).empty())
            return n;
    }
    return maxSteps;
}

std::int32_t actOf(std::string_view step)
{
    return getTagInt(step, "act", defaultAct);
}

bool hasPosition(std::int32_t act)
{
    return act <= jumpAct;
}

int actNameText(std::int32_t act)
{
    // Act 10 gives 530; act 22 and anything above it share 542.
    return 520 + std::min<std::int32_t>(act, 22);
}

std::string deleteStep(std::string_view props, int n)
{
    std::string result(props);
    // The format ends at step 199, so a full list loses its last element too.
    for (int k = n + 1;; ++k) {
        const std::string next = k < maxSteps ? stepText(result, k) : std::string();
        // Deleting step 1 of steps 0 to 2 copies ovA2 into ovA1, then finds ovA3 empty and removes
        // ovA2.
        if (next.empty()) {
            return removeTag(result, stepTag(k - 1));
        }
        result = setTag(result, stepTag(k - 1), next);
    }
}

std::optional<ShownStep> shownStepAt(std::string_view props, int i, std::int32_t homeLeft, std::int32_t homeTop)
{
    if (i == -1)
        return ShownStep{-1, true, homeLeft, homeTop};
    if (i < -1)
        return std::nullopt;
    const std::string step = stepText(props, i);
    if (step.empty())
        return std::nullopt;
    if (!hasPosition(actOf(step))) {
        // Recurses down until a step with a position or home answers. If step 0 moves and steps 1
        // and 2 wait, asking for 2 returns step number 0 with step 0's position.
        if (auto earlier = shownStepAt(props, i - 1, homeLeft, homeTop))
            return earlier;
        return ShownStep{i, false, 0, 0};
    }
    return ShownStep{i, true, getTagInt(step, "aLeft", homeLeft), getTagInt(step, "aTop", homeTop)};
}

std::string editedStep(std::string step, std::string_view command, std::int32_t contentLeft, std::int32_t contentTop)
{
    // The act is rewritten as a number, while csec is copied as the text it is.
    if (holdsTag(command, "act"))
        step = setTag(step, "act", std::to_string(getTagInt(command, "act", defaultAct)));
    if (holdsTag(command, "csec"))
        step = setTag(step, "csec", getTag(command, "csec"));
    // If either coordinate is missing, both are replaced, so the pair describes one point.
    if (!holdsTag(step, "aLeft") || !holdsTag(step, "aTop")) {
        step = setTag(step, "aLeft", std::to_string(contentLeft));
        step = setTag(step, "aTop", std::to_string(contentTop));
    }
    return step;
}

bool holdsTag(std::string_view text, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    return text.find(open) != std::string_view::npos;
}

} // namespace animation
