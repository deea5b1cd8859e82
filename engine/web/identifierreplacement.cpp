#include "identifierreplacement.h"

#include "randomsource.h"
#include "textoperations.h"

namespace {

constexpr int draws = 5000;
constexpr std::uint32_t nameNumbers = 1000;

} // namespace

const std::array<std::string_view, 136> replacedIdentifiers{
    "qDetailsG",       "qOptionsG",           "qElementsListG",      "qTypesListG",
    "qMarksListG",     "userQAnswersG",       "correctAnswersG",     "questionNumberListG",
    "qMaxSelectionsG", "qfbackCriteriaG",     "questionNumG",        "qSliderMax",
    "aButtonsG",       "selectinsG",          "endDate",             "pLength",
    "showHideButtons", "randqList",           "getUserAnswers",      "writeResults",
    "formatDate",      "qUserAnswers",        "qTypesL",             "qMarksL",
    "qAnswersL",       "qFeedbacks",          "elementMin",          "elementMax",
    "elementMarks",    "pElementsListG",      "pElementResultsTextG", "qcAnswers",
    "correctL",        "correctAnswerL",      "obCAnswers",          "feedbackArray",
    "feedbackShown",   "totalMax",            "totalMin",            "totalUser",
    "allocatedDrags",  "listOfHighestAnswers", "highestAnswerL",     "resultswindow",
    "createDate",      "thisuseranswer",      "closeresultswin",     "pTypesListG",
    "pUserAnswersG",   "qElementNamesG",      "qElementResultsTextG", "qResultsTextG",
    "pSubtitlesG",     "pElementTargetNamesG", "qElementTargetNamesG", "pElementNamesG",
    "qSubtitlesG",     "calcResult",          "savedata",            "ivalsG",
    "dateToOV",        "qUserEl",             "qCatsG",              "qCatNamesG",
    "questionNum",     "userfilename",        "userdisplaynameG",    "qLists",
    "startDate",       "qMin",                "qMax",                "qUser",
    "qelmarks",        "qelmax",              "qelmin",              "qelmatch",
    "questionLoadedG", "resultsText",         "qFinishTimeoutG",     "tFinishTimeoutG",
    "qFinishG",        "eLength",             "qElements",           "dateOb",
    "obName",          "elementNum",          "targetNum",           "qNumCounter",
    "qNum",            "nonSelctArray",       "selectedArray",       "targetNames",
    "uAnswer",         "multiline",           "uAnsr",               "ovresponse",
    "aMatch",          "numSels",             "findButtonMaxAndMin", "pTypes",
    "pElNames",        "pcntCat",             "cats",                "nocat",
    "catNameNumbers",  "oldqlst",             "usedq",               "nqlst",
    "qlst",            "usedq",               "arrayPos",            "tmin",
    "tmax",            "tsmax",               "tsmin",               "pixelsPerQ",
    "newQuestion",     "uAnslcase",           "qFBRules",            "feedbackRule",
    "splitEntry",      "tval",                "bval",                "entryCopy",
    "firstnegative",   "oventry",             "cAnswers",            "tmark",
    "isAllocated",     "Phase1G",             "ovshuffle",           "ovchoices",
    "ovwrning",        "unfinishedQsG",       "qTitlesG",            "resultTitleTextL",
};

std::string replaceIdentifiers(std::string script)
{
    platform::RandomSource& random = platform::randomSource();
    std::string usedNames;
    for (const std::string_view identifier : replacedIdentifiers)
        for (int n = 0; n < draws; ++n) {
            const std::string name = "c" + std::to_string(random.below(nameNumbers));
            if (usedNames.find(name) != std::string::npos)
                continue;
            usedNames += name;
            script = replaceAll(script, identifier, name);
            break;
        }
    return script;
}
