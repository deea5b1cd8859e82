#pragma once
// The per-test lists of a web output: filled page by page by the question page writer and its
// sections, then carried by the test's control page as script arrays of the same names and by the
// results layout file. One value that every section receives.

#include <string>
#include <string_view>
#include <vector>

struct TestLists {
    // One "[" ... "], " entry per question page; the sections add the entries of its elements.
    std::string qElementsListG, qTypesListG, qMarksListG, userQAnswersG, correctAnswersG, qfbackCriteriaG,
        qElementNamesG, qElementTargetNamesG, qSubtitlesG;
    // The same per pre-test page.
    std::string pElementsListG, pTypesListG, pUserAnswersG, pElementNamesG, pElementResultsTextG, pSubtitlesG,
        pElementTargetNamesG;

    std::string questionNumberListG; // "k," per question page
    std::string qMaxSelectionsG;     // the page's numSelections and "," per question page
    std::string qCatsG;              // "[" category flags "]," per question page
    std::string qResultsTextG, qFinishG;
    std::string qDetailsG; // test name, examiner and date as script strings

    // The results layout file: five rows of tab-ended values, and one record per page.
    std::string prtextRow = "prtext\t";
    std::string qelementtypesRow = "qelementtypes\t";
    std::string qresultstextRow = "qresultstext\t";
    std::string elementresultstextRow = "elementresultstext\t";
    std::string qmarkerRow = "qmarker\t";
    std::string resultsSpecRecords;

    std::string examinerName;               // as HTML text, "" for "0"
    std::vector<std::string> categoryNames; // at most 30, quotes removed; none for a survey
    int preTestPageCount = 0;
    int questionPageCount = 0;

    // The lists that get one entry per page of a pass (0 pre-test, 1 question).
    std::vector<std::string*> pageLists(int pass);
    // "[" to each list of the pass, at a page's start.
    void openPage(int pass);
    // Each list of the pass without its trailing comma and with "], ", at a page's end.
    void closePage(int pass);
    // A question element's type code, to the script's type list and the results layout.
    void addElementType(std::string_view type);
};
