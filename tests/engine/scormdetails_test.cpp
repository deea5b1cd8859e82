// The SCORM details of a job text: start values, the cutting of keywords, and a write that the
// next read gives back.
#include "scormdetails.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

// The vector of one empty string means a job without keywords still gives one row to edit, not an
// empty list.
TEST(ScormDetails, AJobWithoutDetailsGetsTheStartValues)
{
    // Only TestName is in the job text, so the SCORM name is taken over from the name of the test.
    const scormdetails::Details details = scormdetails::read("<TestName>Rivers</TestName>");
    EXPECT_EQ(details.testName, "Rivers");
    EXPECT_EQ(details.language, "English (en)");
    EXPECT_EQ(details.status, 1);
    EXPECT_TRUE(details.copyRight);
    EXPECT_TRUE(details.zip);
    EXPECT_FALSE(details.cost);
    EXPECT_EQ(details.keywords, std::vector<std::string>{""});
    EXPECT_EQ(scormdetails::languages.size(), 140u);
    // The position counts, not only the text: a job may hold its language as a number, and 29 has
    // to go on meaning English (en).
    EXPECT_EQ(scormdetails::languages[29], scormdetails::startLanguage);
}

// An empty element between two keywords keeps its row, so the rows of "a", "" and "c" do not close
// up on reading.
TEST(ScormDetails, KeywordsAreCutWhileMoreThanThreeCharactersAreLeft)
{
    // Sixty keywords go past the limit of 40 rows; reading stops after k39 and drops the rest.
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "<kw>k" + std::to_string(i) + "</kw>";
    const struct {
        std::string value;
        std::vector<std::string> rows;
    } cases[] = {
        {"", {""}},
        {"<kw>a</kw><kw>b</kw>", {"a", "b"}},
        {"<kw>a</kw><kw></kw><kw>c</kw>", {"a", "", "c"}},
        {"<kw>a</kw>abc", {"a"}}, // three characters left: no further row
    };
    for (const auto& c : cases)
        EXPECT_EQ(scormdetails::read("<ScKeywords>" + c.value + "</ScKeywords>").keywords, c.rows) << c.value;
    const auto forty = scormdetails::read("<ScKeywords>" + sixty + "</ScKeywords>").keywords;
    ASSERT_EQ(forty.size(), 40u);
    EXPECT_EQ(forty.back(), "k39");
}

// Two values come back changed on purpose: "\r\n" and "\n" both become ovReturn and are read as
// "\n", and the empty keywords are left out on writing, so four rows return as two.
TEST(ScormDetails, WhatIsWrittenIsReadBack)
{
    scormdetails::Details details;
    details.testName = "Rivers";
    details.catalog = "School";
    details.catalogEntry = "G-7";
    details.version = "2";
    details.language = "Welsh (cy)";
    details.status = 3;
    details.cost = true;
    details.copyRight = false;
    details.zip = false;
    details.description = "one\r\ntwo\nthree";
    details.keywords = {"", "a", "", "b"};
    const std::string job = scormdetails::write("<TestName>T</TestName>", details);
    EXPECT_EQ(getTag(job, "ScDescription"), "oneovReturntwoovReturnthree");
    EXPECT_EQ(getTag(job, "ScKeywords"), "<kw>a</kw><kw>b</kw>");
    const scormdetails::Details back = scormdetails::read(job);
    EXPECT_EQ(back.testName, "Rivers");
    EXPECT_EQ(back.catalogEntry, "G-7");
    EXPECT_EQ(back.language, "Welsh (cy)");
    EXPECT_EQ(back.status, 3);
    EXPECT_TRUE(back.cost);
    EXPECT_FALSE(back.copyRight);
    EXPECT_FALSE(back.zip);
    EXPECT_EQ(back.description, "one\ntwo\nthree");
    EXPECT_EQ(back.keywords, (std::vector<std::string>{"a", "b"}));
}

} // namespace
