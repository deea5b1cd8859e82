#pragma once
// The page contents of a converted set, made from the content of a template page (the text
// inside its ovQuestion element). A pass takes objects of one kind out of the content into a
// store of ten, gives them new ids and fills the ones the converter knows by name; the remaining
// content comes first, then the kept buttons or fields, then the taken text objects.

#include <string>
#include <string_view>

namespace conversionpages {

enum class Kind { Choice, TrueFalse, Entry };

// The template of a question kind: its file name ("mc2.ovq") and its number of buttons, fields
// or choices.
struct Template {
    Kind kind;
    std::string fileName;
    int items;
};

// By qType: below 3 "mc" qType + 2, 3 to 6 "tf" qType - 2, 7 and above "tx" qType - 6, the
// number written in plain decimal (-3 gives "mc-1.ovq").
Template templateFor(int qType);

// The start page: the first taken text object named "TestName" shows testName, the first named
// "ExaminerName" shows examinerName.
std::string startPage(std::string content, const std::string& testName, const std::string& examinerName);

// A question page from its template's content and the set's record; fieldWord is the first word
// of the entry fields' names ("Answer" gives "Answer 1" ...).
std::string questionPage(std::string content, const Template& chosen, std::string_view record,
                         const std::string& fieldWord);

} // namespace conversionpages
