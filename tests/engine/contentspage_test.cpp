// The contents program's page before its list goes in: which text object becomes the list's
// template and where the others end up.
#include "contentspage.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

std::string textObject(const std::string& id, const std::string& shown)
{
    return "<ovText><id>" + id + "</id><textTop>" + std::to_string(40 * (id.back() - '0')) + "</textTop><ovString>"
        + shown + "</ovString></ovText>";
}

// The ids of the text objects of a page, in order.
std::string textIds(std::string page)
{
    std::string ids, text;
    while (cutNextTag(page, "ovText", text))
        ids += getTag(text, "id") + " ";
    return ids;
}

TEST(ContentsPage, TheMarkerBecomesTheTemplateAndTheTextsBeforeItMoveBehind)
{
    const std::string marker = "List of tests here";
    struct Row {
        const char* name;
        std::string page;
        std::string templateId; // "" when no template is found
        std::string ids;        // of the page's text objects afterwards
    } rows[] = {
        {"the marker third of five",
         "<qSettings>s</qSettings>" + textObject("T1", "Title") + "<ovShape>box</ovShape>" + textObject("T2", "Intro")
             + textObject("T3", marker) + textObject("T4", "Note") + textObject("T5", "Footer"),
         "T3", "T4 T5 T1 T2 "},
        {"the marker first", textObject("T1", marker) + textObject("T2", "Intro"), "T1", "T2 "},
        {"no marker: every text moves, in order", textObject("T1", "Title") + textObject("T2", "Intro"), "", "T1 T2 "},
        {"a text that holds the marker among other words is no marker",
         textObject("T1", marker + " and more") + textObject("T2", marker), "T2", "T1 "},
        {"no text objects", "<ovShape>box</ovShape>", "", ""},
    };
    for (const Row& row : rows) {
        const contentspage::Split split = contentspage::takeListTemplate(row.page, marker);
        EXPECT_EQ(getTag(split.listTemplate, "id"), row.templateId) << row.name;
        EXPECT_EQ(textIds(split.page), row.ids) << row.name;
        EXPECT_EQ(split.page.find("<ovString>" + marker + "</ovString>"), std::string::npos) << row.name;
    }
    const contentspage::Split split = contentspage::takeListTemplate(rows[0].page, marker);
    EXPECT_TRUE(split.page.starts_with("<qSettings>s</qSettings>")) << split.page;
    EXPECT_NE(split.page.find("<ovShape>box</ovShape>"), std::string::npos);
    EXPECT_EQ(getTag(split.listTemplate, "textTop"), "120");
}

// Past the search limit the marker is not looked for: the texts looked at move, the rest stay.
TEST(ContentsPage, OnlyTheFirstHundredTextsAreSearched)
{
    std::string page;
    for (int k = 0; k < contentspage::markerSearchLimit; ++k)
        page += "<ovText><id>A" + std::to_string(k) + "</id><ovString>x</ovString></ovText>";
    page += "<ovText><id>M</id><ovString>List of tests here</ovString></ovText>";
    const contentspage::Split split = contentspage::takeListTemplate(page, "List of tests here");
    EXPECT_TRUE(split.listTemplate.empty());
    EXPECT_TRUE(split.page.starts_with("<ovText><id>M</id>")) << split.page.substr(0, 60);
    EXPECT_TRUE(split.page.ends_with("<ovText><id>A99</id><ovString>x</ovString></ovText>"));
}

} // namespace
