#include "pageelements.h"

#include "emptyvalue.h"
#include "hundredths.h"
#include "ovexport.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"
#include "webfilename.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace {

constexpr int animationSteps = 200;

std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text.append(part);
    return text;
}

} // namespace

std::string trimTrailingComma(std::string_view text)
{
    std::string_view trimmed = trimText(text);
    if (!trimmed.empty() && trimmed.back() == ',')
        trimmed.remove_suffix(1);
    return std::string(trimmed);
}

void writeDiv(std::string& output, std::string_view id, bool rollClass, int overflowMode, std::string_view top,
              std::string_view left, std::string_view width, std::string_view height, std::string_view zIndex,
              std::string_view background, std::string_view visibility, std::string_view tail)
{
    output += "<div ";
    if (id != "0")
        output += joined({"id=\"", id, "\" "});
    if (rollClass)
        output += "class=\"roll\" ";
    output += "style=\"position: absolute; ";
    if (overflowMode == -200)
        output += "overflow:scroll; ";
    output += joined({"top: ", top, "px; left: ", left, "px; width: ", width, "px; height: ", height, "px; "});
    if (overflowMode == 0)
        output += joined({"clip:rect(auto,", width, ",", height, ",auto); "});
    output += joined({"z-index: ", zIndex, "; "});
    if (background != "0")
        output += joined({"background-color: #", background, "; "});
    output += joined({"visibility: ", visibility, "; \">", tail});
}

void rolloverButton(std::string& output, std::string_view name, std::string_view left, std::string_view width,
                    bool simpleEvents, std::string_view upAction, std::string_view downAction, bool withFourthImage,
                    std::string_view tail, int barHeight)
{
    const std::string div = joined({"document.getElementById('", name, "div"});
    const std::string events = simpleEvents
        ? joined({" onMouseOver=\"", div, "1').style.visibility = 'visible';\" onMouseOut=\"", div,
               "1').style.visibility = 'hidden'; \" onMouseUp=\"", upAction, "\" onMouseDown=\"", downAction, " \" "})
        : joined({" onMouseOver=\"", div, "1').style.visibility = 'visible';\" onMouseOut=\"", div,
               "1').style.visibility = 'hidden'; if (", div, "2').style.visibility == 'visible') {", upAction, div,
               "2').style.visibility = 'hidden';  } \" onMouseUp=\"", upAction, div,
               "2').style.visibility = 'hidden'; \" onMouseDown=\"", downAction, div,
               "2').style.visibility = 'visible'; \" "});
    const std::string height = std::to_string(barHeight);
    struct Layer {
        const char* digit;
        const char* zIndex;
        const char* visibility;
        bool withEvents;
    };
    const Layer layers[] = {{"0", "1", "visible", true},
                            {"1", "2", "hidden", true},
                            {"2", "3", "hidden", true},
                            {"3", "3", "visible", false}};
    for (const Layer& layer : layers) {
        if (!layer.withEvents && !withFourthImage)
            break;
        output += joined({"<div id=\"", name, "div", layer.digit, "\" style=\"position: absolute; top: 2px; left: ", left,
                       "px; width: ", width, "px; height: ", height, "px; z-index: ", layer.zIndex,
                       "; visibility: ", layer.visibility, ";\">", tail});
        output += joined({"<img src=\"buttons/", name, layer.digit, ".gif\" alt=\"", name, "\" width=\"", width,
                       "\" height=\"", height, "\" border=\"0\" cache=\"true\"", layer.withEvents ? events : "", ">",
                       tail});
        output += joined({"</div>", tail});
    }
}

void animationArray(std::string& animationList, std::string_view movingDivs, int left, int top,
                    std::string_view properties)
{
    // Times add up over 200 steps of any stored length, so they are counted in 64 bits.
    std::int64_t ticks = 0;
    std::int64_t currentLeft = left, currentTop = top;
    int i = 0;
    for (; i < animationSteps; ++i) {
        const std::string step = getTag(properties, "ovA" + std::to_string(i));
        if (step.empty())
            break;
        if (i == 0)
            animationList += joined({"[", movingDivs, ",0,-1,"});
        const std::int64_t csec = getTagInt(step, "csec", 100);
        std::int64_t act = getTagInt(step, "act", 11);
        animationList += "[" + std::to_string(ticks) + ",";
        ticks += csec / 2;
        animationList += std::to_string(ticks) + "," + std::to_string(currentLeft) + "," + std::to_string(currentTop) + ",";
        if (act < 11) {
            currentLeft = getTagInt(step, "aLeft", 0);
            currentTop = getTagInt(step, "aTop", 0);
        }
        if (act == 22)
            act = csec / 100 + 29;
        animationList += std::to_string(currentLeft) + "," + std::to_string(currentTop) + "," + std::to_string(act) + "],";
    }
    if (i > 0)
        animationList = trimTrailingComma(animationList) + "], ";
}

bool startsHidden(std::string_view properties)
{
    return getTag(getTag(properties, "ovA0"), "act") == "20";
}

std::string webFileName(const ovExport& exporter, std::string_view properties, std::string_view tag)
{
    const std::string value = getTag(properties, tag);
    if (value.starts_with("http://") || value.starts_with("https://"))
        return value;
    std::string name = paths::fileName(value);
    if (const auto drive = name.find_last_of(':'); drive != std::string::npos)
        name.erase(0, drive + 1);
    if (name == "." || name == "..")
        name.clear();
    name = webSafeName(name);
    return exporter.resourceFolder.empty() ? std::string(singlePageFolder) + name : name;
}

std::string pageLink(std::string_view properties, std::string_view tag)
{
    std::string link = getTag(properties, tag);
    if (link.empty() || link == emptyValue || link == " ")
        return "";
    if (link.find(".ovb") != std::string::npos)
        link = paths::changeExtension(link, ".html");
    return webescape::isSafeLink(link) ? link : "";
}

std::string audioObject(std::string_view mediaName, std::string_view id)
{
    return joined({" <audio id=\"", webescape::htmlAttribute(id), "\" src=\"", webescape::htmlAttribute(mediaName),
                "\" autoplay></audio>"});
}

std::string scriptMark(std::string_view mark)
{
    std::string_view digits = mark;
    if (digits.starts_with('-'))
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view whole = digits.substr(0, point);
    // A leading zero would make a script read the number as octal.
    const bool plain = allDigits(whole) && (whole.size() == 1 || whole.front() != '0')
        && (point == std::string_view::npos || allDigits(digits.substr(point + 1)));
    return plain ? std::string(mark) : hundredthsShortText(hundredthsOf(mark), 2);
}

std::string listMark(std::string_view mark)
{
    std::string kept;
    std::copy_if(mark.begin(), mark.end(), std::back_inserter(kept),
                 [](char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); });
    return kept.empty() ? "0" : scriptMark(kept);
}

std::string fontStyleCss(int style)
{
    const auto among = [style](std::initializer_list<int> values) {
        return std::find(values.begin(), values.end(), style) != values.end();
    };
    std::string css;
    if (among({1, 4, 5, 7}))
        css += "font-weight: bold; ";
    if (among({2, 4, 6, 7}))
        css += "font-style: italic; ";
    if (among({3, 5, 6, 7}))
        css += "text-decoration: underline; ";
    return css;
}

std::string fontFamilyCss(std::string_view name)
{
    return name.empty() ? std::string("sans-serif") : webescape::htmlAttribute(name) + ", sans-serif";
}

std::string oneLineResultsText(std::string_view text)
{
    if (text == emptyValue)
        return "";
    std::string line = replaceAll(text, "\r\n", " ");
    line = replaceAll(line, "\\", "");
    line = replaceAll(line, "\"", "'");
    return replaceAll(line, "\t", "");
}
