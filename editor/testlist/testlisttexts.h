#pragma once
// Language texts that more than one of the test list's windows show.

enum SharedListText {
    controlStyleFromTestStyle = 45,
    tagMarkerRefused = 558,
    passwordLettersRefused = 596,
};
