// Renaming the control script's identifiers: every listed name goes, the names drawn never
// begin one another, a name that cannot be drawn stays, and the values the script carries
// (answers, results texts, rules) reach the page unchanged.
#include "identifierreplacement.h"

#include "controlscript.h"
#include "controlscriptfixture.h"
#include "fixedrandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string everyIdentifier()
{
    std::string script;
    for (const std::string_view identifier : replacedIdentifiers)
        script += "var " + std::string(identifier) + " = 1;\r";
    return script;
}

TEST(IdentifierReplacement, NoListedIdentifierIsLeftAndEachNameIsNew)
{
    const std::string script = replaceIdentifiers(everyIdentifier());
    for (const std::string_view identifier : replacedIdentifiers)
        EXPECT_EQ(script.find(identifier), std::string::npos) << identifier;
    // 135 distinct names (the second usedq finds nothing to rename), none drawn after another
    // that begins with it.
    std::vector<std::string> names;
    for (std::size_t at = script.find("var "); at != std::string::npos; at = script.find("var ", at + 1))
        names.push_back(script.substr(at + 4, script.find(' ', at + 4) - at - 4));
    ASSERT_EQ(names.size(), replacedIdentifiers.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), replacedIdentifiers.size() - 1);
    for (std::size_t later = 0; later < names.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (names[earlier] != names[later]) {
                EXPECT_FALSE(names[earlier].starts_with(names[later])) << names[later] << " begins " << names[earlier];
            }
        }
}

// c1 and c12 lie inside c123, so they are refused once c123 is drawn; c124 is not.
TEST(IdentifierReplacement, ANameInsideTheNamesDrawnIsDrawnAgain)
{
    const std::vector<std::uint32_t> draws = {123, 1, 12, 124, 3, 999};
    std::size_t next = 0;
    testenv::FixedRandom random([&](std::uint32_t bound) {
        EXPECT_EQ(bound, 1000u);
        return next < draws.size() ? draws[next++] : 0;
    });
    EXPECT_EQ(replaceIdentifiers("qDetailsG(qOptionsG, qElementsListG); qTypesListG"), "c123(c124, c3); c999");
}

// After 5000 refused draws an identifier keeps its name; plain replacement reaches into strings
// and longer words, the longer identifiers first.
TEST(IdentifierReplacement, AnIdentifierWithoutAFreeNameKeepsItAndReplacementIgnoresWordBounds)
{
    testenv::FixedRandom random([](std::uint32_t) { return 7; });
    EXPECT_EQ(replaceIdentifiers("qDetailsG qOptionsG 'qUserAnswers' xqUserEly qUser"),
              "c7 qOptionsG 'qUserAnswers' xqUserEly qUser");
    std::uint32_t name = 0;
    testenv::FixedRandom counting([&name](std::uint32_t) { return name++; });
    const std::string script = replaceIdentifiers("'qUserAnswers' xqUserEly qUser");
    EXPECT_EQ(script.find("qUser"), std::string::npos);
    EXPECT_EQ(script.find("Answers"), std::string::npos) << "qUserAnswers is renamed whole before qUser";
}

// The values of the script are data: an accepted answer "cats", a results text "startDate", a
// rule text "tmax" and a category "qUser" reach the script as they are, while the declarations
// that carry them are renamed.
TEST(IdentifierReplacement, ValuesOfTheScriptAreNeverRenamed)
{
    webtest::ControlScriptFixture fixture;
    fixture.templates.placeholders["14a"] = "[ovM quest ovM] correctAnswersG";
    fixture.job.messageText = [](int n) { return n == 1131 ? std::string("qMax questions") : ""; };
    fixture.job.jobText = "<displayRules><dRule><oEnabled>1</oEnabled><oCat>[ovAll]</oCat><oComp>></oComp>"
                          "<oText>tmax</oText></dRule></displayRules>";
    fixture.lists.correctAnswersG = "[[\"cats\"]], ";
    fixture.lists.qResultsTextG = "\"startDate\",";
    fixture.lists.categoryNames = {"qUser"};
    const std::string script = writeControlScript(fixture.run).script;
    for (const char* kept : {" = [[[\"cats\"]]];\r", " = [\"startDate\"];\r", ",'tmax']];\r", " = ['qUser'];\r",
                             "(14a qMax questions c"})
        EXPECT_NE(script.find(kept), std::string::npos) << kept;
    for (const char* renamed : {"var correctAnswersG", "var qResultsTextG", "var qCatNamesG", "var startDate ="})
        EXPECT_EQ(script.find(renamed), std::string::npos) << renamed;
    EXPECT_EQ(script.find("correctAnswersG"), std::string::npos) << "the block's code is renamed";
}

} // namespace
