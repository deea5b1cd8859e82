#pragma once
// The animation steps of texts, shapes and pictures: elements "ovA0" to "ovA199" of the property
// text, without gaps (the first missing number ends the list). Each step is a tag text of
//   act   what the step does (below; 11 when missing)
//   csec  its length in hundredths of a second (100 when missing); for act 22 the number,
//         counted from 1, of the step to go to, times 100
//   aLeft, aTop  where the content's top-left corner is at the end of the step

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace animation {

constexpr int maxSteps = 200;
constexpr std::int32_t defaultAct = 11;
constexpr std::int32_t defaultCsec = 100;

// Acts: 0-9 moves with the easing curve of that number, 10 a jump at the end of the step,
// 20 hide and 21 show at its start, 22 go to another step; every other value waits.
constexpr std::int32_t jumpAct = 10;
constexpr std::int32_t hideAct = 20;
constexpr std::int32_t showAct = 21;
constexpr std::int32_t goToAct = 22;
// The editor command's act that deletes the step.
constexpr std::int32_t deleteAct = -1;

// "ovA" followed by n: the element of step n.
std::string stepTag(int n);

// The text of step n; "" when there is none.
std::string stepText(std::string_view props, int n);

// The number of steps: the first n from 0 whose element is empty (200 when all are there).
int stepCount(std::string_view props);

// The step's act; a step that is not a move or a jump has no position of its own.
std::int32_t actOf(std::string_view step);
bool hasPosition(std::int32_t act);

// The number of the language text that names the act in the animation grid: 520 + act, at most
// 542.
int actNameText(std::int32_t act);

// props without step n: the steps after it move down one number and the last element goes.
// Made directly, without an undo step.
std::string deleteStep(std::string_view props, int n);

// Where the editor shows the object for step i (-1 = the home position). A step without a
// position of its own shows the one before it. Nothing when step i is missing (or i < -1).
struct ShownStep {
    int step = -1;          // becomes the object's shownStep
    bool moves = true;      // false: the step before had no element, so the object stays put
    std::int32_t left = 0;
    std::int32_t top = 0;
};
std::optional<ShownStep> shownStepAt(std::string_view props, int i, std::int32_t homeLeft, std::int32_t homeTop);

// The step as the editor command leaves it: the command's act (11 when not a number) and its csec
// written in, and, when the step has no position yet, the content's current one.
std::string editedStep(std::string step, std::string_view command, std::int32_t contentLeft, std::int32_t contentTop);

// True when text holds an element of that name, even an empty one.
bool holdsTag(std::string_view text, std::string_view name);

} // namespace animation
