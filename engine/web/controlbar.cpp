#include "controlbar.h"

#include "ovexport.h"
#include "paths.h"
#include "tagtext.h"

#include <array>
#include <utility>

namespace {

bool isOne(std::string_view jobText, std::string_view name, int fallback)
{
    return getTagInt(jobText, name, fallback) == 1;
}

} // namespace

ControlImageWidths measureControlImages(const ovExport& exporter)
{
    ControlImageWidths widths;
    const std::array<std::pair<const char*, int*>, 10> images{{{"help0.gif", &widths.help},
                                                               {"back0.gif", &widths.back},
                                                               {"forward0.gif", &widths.forward},
                                                               {"finish0.gif", &widths.finish},
                                                               {"reset0.gif", &widths.reset},
                                                               {"mark0.gif", &widths.mark},
                                                               {"cheat0.gif", &widths.cheat},
                                                               {"showanswer0.gif", &widths.showAnswer},
                                                               {"slider.gif", &widths.slider},
                                                               {"subtitle0.gif", &widths.subtitle}}};
    int width = 0, height = 0;
    for (const auto& [name, measured] : images) {
        const std::string file = paths::findFileIgnoringCase(exporter.controlImageFolder, name);
        if (!file.empty())
            exporter.pictureSize(file, width, height);
        *measured = width;
    }
    return widths;
}

ControlBar controlBarOf(const ControlImageWidths& widths, std::string_view jobText, int pageWidth, bool isSurvey)
{
    ControlBar bar{widths, pageWidth - 1, 2, ""};
    const auto takeButton = [&bar](int width, std::string_view name) {
        bar.qSliderMax -= width + 1;
        if (!name.empty())
            bar.aButtonsG += "'" + std::string(name) + "',";
    };
    if (isOne(jobText, "finishButton", 1))
        takeButton(widths.finish, "finish");
    if (isOne(jobText, "timerDisplay", 0))
        takeButton(menuWidth, "");
    if (isOne(jobText, "unfinishedMenu", 0))
        takeButton(menuWidth, "");
    if (isOne(jobText, "resetSButton", 0))
        takeButton(widths.reset, "reset");
    if (getTagInt(jobText, "sliderStatus", 3) >= 2)
        takeButton(widths.slider, "");
    if (isOne(jobText, "forwardButton", 1))
        takeButton(widths.forward, "");
    if (!isSurvey && getTagInt(jobText, "isExam", 0) == 0) {
        if (isOne(jobText, "allowMarking", 0))
            takeButton(widths.mark, "mark");
        if (isOne(jobText, "allowCheating", 0))
            takeButton(widths.cheat, "cheat");
        else if (isOne(jobText, "ShowAnswer", 0))
            takeButton(widths.showAnswer, "showanswer");
    }
    if (bar.aButtonsG.size() >= 2)
        bar.aButtonsG.pop_back();

    if (getTagInt(jobText, "helpButton", 1) != 0)
        bar.sliderStart += widths.help + 1;
    if (getTagInt(jobText, "subTbutton", 0) != 0)
        bar.sliderStart += widths.subtitle + 1;
    if (getTagInt(jobText, "backButton", 1) != 0)
        bar.sliderStart += widths.back + 1;
    return bar;
}
