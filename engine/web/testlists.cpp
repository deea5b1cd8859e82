/*
 * Puts the brackets around each page's entries and records type codes. openPage and closePage must
 * be called in pairs with the same pass, or the brackets no longer match.
 */
#include "testlists.h"

#include "pageelements.h"

std::vector<std::string*> TestLists::pageLists(int pass)
{
    if (pass == 0)
        return {&pElementsListG, &pTypesListG,  &pUserAnswersG,       &pElementNamesG,
                &pElementResultsTextG, &pSubtitlesG, &pElementTargetNamesG};
    return {&qElementsListG,  &qTypesListG,    &qMarksListG,          &userQAnswersG, &correctAnswersG,
            &qfbackCriteriaG, &qElementNamesG, &qElementTargetNamesG, &qSubtitlesG};
}

void TestLists::openPage(int pass)
{
    for (std::string* list : pageLists(pass))
        *list += "[";
}

void TestLists::closePage(int pass)
{
    // "['a','b'," becomes "['a','b'], ". A page without entries still gives "[], ", which keeps
    // the lists in step by page.
    for (std::string* list : pageLists(pass))
        *list = trimTrailingComma(*list) + "], ";
}

void TestLists::addElementType(std::string_view type)
{
    qTypesListG += std::string(type) + ", ";
    qelementtypesRow += std::string(type) + "\t";
    resultsSpecRecords += "<qType>" + std::string(type) + "</qType>";
}
