#pragma once
// The measures of a web test's control bar that the control script and the control page share:
// the widths of the control style's images, the room they leave for the question slider, where
// the slider's track begins, and the marking and finishing buttons the bar shows.

#include <string>
#include <string_view>

class ovExport;

// The width of the bar's unfinished-questions menu and of its timer.
inline constexpr int menuWidth = 60;

struct ControlImageWidths {
    int help = 0, back = 0, forward = 0, finish = 0, reset = 0, mark = 0, cheat = 0, showAnswer = 0, slider = 0,
        subtitle = 0;
};

struct ControlBar {
    ControlImageWidths widths;
    int qSliderMax = 0;    // the width left for the slider between the bar's buttons
    int sliderStart = 0;   // the x position where the slider's track begins
    std::string aButtonsG; // the quoted names of the marking and finishing buttons shown: 'finish','mark'
};

// The widths of help0.gif, back0.gif, forward0.gif, finish0.gif, reset0.gif, mark0.gif,
// cheat0.gif, showanswer0.gif, slider.gif and subtitle0.gif of the exporter's control image
// folder, measured in this order; an image that is missing or cannot be read takes the width of
// the one before it (0 for help0.gif). The names are found without regard to case.
ControlImageWidths measureControlImages(const ovExport& exporter);

// The bar of a job (its settings in jobText) with those widths: what the finish, timer,
// unfinished-questions, reset, slider, forward, mark, cheat and show-answer elements take off
// pageWidth - 1; a survey and an exam show no mark, cheat or show-answer button, and cheat wins
// over show-answer.
ControlBar controlBarOf(const ControlImageWidths& widths, std::string_view jobText, int pageWidth, bool isSurvey);
