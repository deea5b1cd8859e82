#pragma once
// How the controls of the test list window's settings tabs stand for the settings of a list: one
// row per control, giving the tag it edits, how the value is stored and shown, the default shown
// for a missing value, its tab, the step of ShowSettings that shows it, and when it is enabled.
// Showing, reading back and enabling all follow this table; the defaults are those of a missing
// tag, which differ in places from a new list's (defaultsettings.h).

#include <span>
#include <string_view>

namespace settingsbinding {

enum class Form {
    Text,        // edit box: "0" shows as an empty box; an empty box stores "0"
    Memo,        // memo: "0" shows as empty; an empty memo stores ""
    Number,      // edit box of digits: the whole number, else the default; stored as typed
    Check,       // check box: ticked when the number is not 0
    CheckOne,    // check box or radio button: ticked when the number is exactly 1
    CheckNotOne, // radio button: ticked when the number is not 1
    Entry,       // drop-down or radio group: entry number + entryOffset
    Colour,      // colour list: the colour, white when the text is none
    Own,         // shown by a step of its own (styles, categories, logo, users, exam and survey)
    Enabling,    // no value: the control only follows its enabling rule
};

enum class Enabled {
    Always,
    NeitherExamNorSurvey,
    NotExam,
    NotSurvey,
    ByUserControls, // the users tab's own rule
};

struct Row {
    std::string_view control; // the control's name
    std::string_view tag;     // the tag it edits ("" for none)
    Form form;
    int defaultValue;         // Number, Check, CheckOne, CheckNotOne and Entry
    std::string_view tab;
    int step;                 // the step of ShowSettings that shows it (0: none)
    Enabled enabled;
    int entryOffset = 0;      // Entry: the entry shown for a value is value + entryOffset
};

// The controls of the tabs, tab by tab in the order of the form.
std::span<const Row> rows();

// Whether a form is one of the text boxes that ReadSettingsFromControls reads back.
bool isTyped(Form form);

} // namespace settingsbinding
