/*
 * Holds the fixed table that ties each control of the settings tabs to a tag, a way of showing it,
 * a default and an enabling rule. The code here only hands out the table and sorts the forms into
 * typed and other ones; showing, reading back and enabling are done by whoever walks the rows. A
 * change to a row therefore changes the behaviour of its control without any change to code here.
 */
#include "settingsbinding.h"

#include <array>

namespace settingsbinding {
namespace {

using enum Form;
using enum Enabled;

// The tab names used in the rows below. The constant's name and the text can differ, as with
// users, which stands for "Active"; the text is what a row carries.
constexpr std::string_view questions = "Questions", options = "LIOptionsTab", buttons = "LIButtons",
                           results = "ResultsOptions", users = "Active", categories = "Categories";

// The control's name is not always the tag's: LogoFileDisplay and LogoFile both stand for
// LogoFileAbs. ResultsSummaryPriority and ResultsSummaryPriorityOff share one tag with opposite
// forms, so 1 ticks the first and 0 or 2 ticks the second, never both. The default counts when the
// tag is missing: popUpWindow is then ticked, and reviewQmin shows 35. VerboseResults alone has an
// entry offset, so its value 0 shows entry 1. Rows with the form Enabling have no tag and step 0,
// since they have no value to show.
constexpr std::array table{
    Row{"TestName", "TestName", Text, 0, questions, 3, Always},
    Row{"ExaminerName", "ExaminerName", Text, 0, questions, 3, Always},
    Row{"SelectedCategories", "", Own, 0, questions, 10, Always},

    Row{"NumberOfQuestions", "NumberOfQuestions", Number, 0, options, 4, Always},
    Row{"PresentInRandomOrder", "PresentInRandomOrder", Check, 0, options, 15, Always},
    Row{"BankPassword", "BankPassword", Text, 0, options, 3, Always},
    Row{"isSurvey", "isSurvey", Own, 0, options, 18, NotExam},
    Row{"popUpWindow", "popUpWindow", Check, 1, options, 15, Always},
    Row{"srtAuto", "srtAuto", Check, 0, options, 15, Always},
    Row{"isExam", "isExam", Own, 0, options, 18, NotSurvey},
    Row{"TimeLimit", "TimeLimit", Number, 0, options, 4, Always},
    Row{"TimeLimitPerQ", "TimeLimitPerQ", Number, 0, options, 4, Always},
    Row{"ShowFeedback", "ShowFeedback", Check, 1, options, 15, NotSurvey},
    Row{"showBackgroundCover", "showBackgroundCover", Check, 0, options, 15, NeitherExamNorSurvey},
    Row{"shuffle", "shuffle", Check, 0, options, 15, Always},
    Row{"representFailedQs", "representFailedQs", Check, 0, options, 15, Always},
    Row{"reviewQmin", "reviewQmin", Number, 35, options, 4, Always},
    Row{"reviewQmax", "reviewQmax", Number, 50, options, 4, Always},
    Row{"representextramins", "representextramins", Number, 0, options, 4, Always},
    Row{"reviewwipeanswers", "reviewwipeanswers", Check, 0, options, 15, Always},
    Row{"takephoto", "takephoto", Entry, 0, options, 16, Always},

    Row{"allowMarking", "allowMarking", Check, 1, buttons, 15, NeitherExamNorSurvey},
    Row{"allowCheating", "allowCheating", Check, 1, buttons, 15, NeitherExamNorSurvey},
    Row{"ShowAnswer", "ShowAnswer", Check, 0, buttons, 15, NeitherExamNorSurvey},
    Row{"helpButton", "helpButton", Check, 1, buttons, 15, Always},
    Row{"backButton", "backButton", Check, 1, buttons, 15, Always},
    Row{"resetSButton", "resetSButton", Check, 0, buttons, 15, Always},
    Row{"finishButton", "finishButton", Check, 1, buttons, 15, Always},
    Row{"forwardButton", "forwardButton", Check, 1, buttons, 15, Always},
    Row{"subTbutton", "subTbutton", Check, 0, buttons, 15, Always},
    Row{"BlankPageColour", "BlankPageColour", Colour, 0, buttons, 19, Always},
    Row{"TestStyle", "TestStyle", Own, 0, buttons, 9, Always},
    Row{"sliderStatus", "sliderStatus", Entry, 3, buttons, 16, Always},
    Row{"controlStyle", "controlStyle", Own, 0, buttons, 8, Always},
    Row{"unfinishedMenu", "unfinishedMenu", Check, 0, buttons, 15, Always},
    Row{"timerDisplay", "timerDisplay", Check, 0, buttons, 15, Always},
    Row{"insertCorrectAnswers", "insertCorrectAnswers", Check, 0, buttons, 15, Always},

    Row{"OutputOptionsButton", "", Enabling, 0, results, 0, NotSurvey},
    Row{"LogoFileDisplay", "LogoFileAbs", Own, 0, results, 12, Always},
    Row{"ResultsPriority", "", Enabling, 0, results, 0, NotSurvey},
    Row{"showResultsSummary", "showResultsSummary", Check, 1, results, 15, NotSurvey},
    Row{"showResults", "showResults", Check, 0, results, 15, NotSurvey},
    Row{"allowSaving", "allowSaving", Check, 1, results, 15, Always},
    Row{"allowPrinting", "allowPrinting", Check, 1, results, 15, Always},
    Row{"allowFinishedQuestionViewing", "allowFinishedQuestionViewing", Check, 1, results, 15, Always},
    Row{"ResultsSummaryPriority", "ResultsSummaryPriority", CheckOne, 0, results, 17, NotSurvey},
    Row{"ResultsSummaryPriorityOff", "ResultsSummaryPriority", CheckNotOne, 0, results, 17, NotSurvey},
    Row{"UseMinimumAsPercentageBaseline", "UseMinimumAsPercentageBaseline", Check, 1, results, 15, NotSurvey},
    Row{"LogoFile", "LogoFileAbs", Own, 0, results, 12, Always},
    Row{"LogoText", "LogoText", Memo, 0, results, 13, Always},
    Row{"createPDF", "createPDF", Check, 0, results, 15, Always},
    Row{"VerboseResults", "VerboseResults", Entry, 0, results, 14, NotSurvey, 1},

    Row{"ResultsPassword", "ResultsPassword", Text, 0, users, 3, Always},
    Row{"phpResults", "phpResults", CheckOne, 0, users, 5, Always},
    Row{"usersCanRestart", "usersCanRestart", CheckOne, 0, users, 5, ByUserControls},
    Row{"usersCanRetakeTests", "usersCanRetakeTests", CheckOne, 0, users, 5, ByUserControls},
    Row{"usersLogOn", "usersLogOn", CheckOne, 0, users, 5, Always},
    Row{"loadUserList", "loadUserList", Entry, 0, users, 6, ByUserControls},
    Row{"usrList", "usrList", Own, 0, users, 7, ByUserControls},
    Row{"usrLstFile", "usrLstFileAbs", Own, 0, users, 7, ByUserControls},

    Row{"QuestionCategories", "", Own, 0, categories, 10, Always},
};

} // namespace

// The span looks into the constant table, which lives as long as the program, so callers may keep
// it and the names in its rows without copying them.
std::span<const Row> rows()
{
    return table;
}

// Number counts as typed because its box holds text as well, which is stored the way it was
// entered. Controls of the other forms, such as Check, Entry and Own, give false and need to be
// read in some other way.
bool isTyped(Form form)
{
    return form == Text || form == Memo || form == Number;
}

} // namespace settingsbinding
