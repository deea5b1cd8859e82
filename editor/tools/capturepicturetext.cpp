/*
 * Builds property texts by joining strings: a fixed template filled in for one picture, and runs
 * of elements made separately for the animation steps and the background. The functions share no
 * state and return new text, leaving their arguments unchanged.
 */
#include "capturepicturetext.h"

#include "colourtext.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace capture {
namespace {

std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

std::string stepElements(const Step& step)
{
    std::string text = element("act", std::to_string(step.act)) + element("csec", std::to_string(step.csec));
    // Left out when the step has no position, because a written 0 would read as a real corner at
    // 0.
    if (step.placed)
        text += element("aLeft", std::to_string(step.left)) + element("aTop", std::to_string(step.top));
    return text;
}

} // namespace

// A placeholder added here also needs an entry in the table of fillTemplate, or its bracketed name
// stays in the finished text.
std::string pictureTemplate()
{
    return "<PictureName>[layername]</PictureName><PictureLayer>[layer]</PictureLayer><PictureLeft>[left]</PictureLeft>"
           "<PictureTop>[top]</PictureTop>"
           "<PictureWidth>[width]</PictureWidth><PictureHeight>[height]</PictureHeight><picFilePathAbs>[fpath]</picFilePathAbs>"
           "<picFilePathRel></picFilePathRel><picPosition>1</picPosition>"
           "<picOverFilePathAbs>0</picOverFilePathAbs><picOverFilePathRel></picOverFilePathRel>"
           "<picDownFilePathAbs>0</picDownFilePathAbs><picDownFilePathRel></picDownFilePathRel>"
           "<picAudioAbs>0</picAudioAbs><picAudioRel></picAudioRel><PictureLockPosition>0</PictureLockPosition>"
           "<PictureLink>-empty45646-</PictureLink>"
           "<id>[id]</id><feedback>0</feedback>";
}

std::string fillTemplate(const std::string& pictureTemplate, const CapturePicture& picture)
{
    const std::array<std::pair<const char*, std::string>, 8> values{{
        {"[layername]", picture.name},
        {"[layer]", std::to_string(picture.layer)},
        {"[left]", std::to_string(picture.left)},
        {"[top]", std::to_string(picture.top)},
        {"[width]", std::to_string(picture.width)},
        {"[height]", std::to_string(picture.height)},
        {"[fpath]", picture.file},
        {"[id]", picture.id},
    }};
    // One pass over the template: a value that holds a placeholder's text (a folder named
    // "[id]") stays as it is.
    std::string text;
    std::size_t at = 0;
    // For "<PictureLeft>[left]" with left 40, the 13 characters of the tag are copied singly, then
    // "40" is added and the position jumps 6 characters, past the placeholder.
    while (at < pictureTemplate.size()) {
        // The order of the table does not matter: the closing bracket keeps "[layer]" from
        // matching the start of "[layername]".
        const auto match = std::find_if(values.begin(), values.end(), [&](const auto& value) {
            return std::string_view(pictureTemplate).substr(at).starts_with(value.first);
        });
        if (match == values.end()) {
            text += pictureTemplate[at++];
            continue;
        }
        text += match->second;
        at += std::string_view(match->first).size();
    }
    return text;
}

std::string stepsText(const std::vector<Step>& steps)
{
    std::string text;
    // An unplaced first step with act 3 and csec 50 becomes
    // "<ovA0><act>3</act><csec>50</csec></ovA0>".
    for (std::size_t k = 0; k < steps.size(); ++k)
        text += element("ovA" + std::to_string(k), stepElements(steps[k]));
    return text;
}

std::string backgroundElements(std::int32_t colour)
{
    // The marker is itself a colour value, so this one colour cannot be written as a background.
    if (colour == noBackground)
        return {};
    return "<picturebg>2</picturebg><picturebgColour>" + colourText(colour) + "</picturebgColour>";
}

} // namespace capture
