// The results code of the control script (part 18) and its date words (part 20): which blocks and
// lines each output kind and setting gives, in their order, and the placeholders filled at the
// right moment, so that one brought by a later block stays.
#include "resultscode.h"

#include "controlscriptfixture.h"
#include "filebytes.h"
#include "scriptparts.h"
#include "scriptvalues.h"

#include <gtest/gtest.h>

namespace {

using webtest::ControlScriptFixture;

// Blocks whose text shows where each placeholder of the results code was filled, or stayed.
void addResultsPlaceholders(webtest::NamedBlocks& templates)
{
    // reviewQs belongs to this block but stands in 18f as well. It is filled before 18f is added,
    // so the expected texts have T1178 here and the untouched placeholder there. Filling
    // everything at the end would change both.
    templates.placeholders["18d"] = "[representFailedQs] [ovM reviewQs ovM] [ovM reviewQmin ovM] [ovM reviewQmax ovM]";
    templates.placeholders["18e"] = "[ovM shwP ovM] [ovM shwS ovM] [ovM minBas ovM]";
    templates.placeholders["18enoresultshown"] = "[ovM tcompletethanks ovM]";
    templates.placeholders["18f"] = "[ovM reviewQs ovM] [customresultstext1]";
    templates.placeholders["18fserver"] = "[customresultstext2]";
    // The extra minutes' placeholder is in this block although it is filled only when failed
    // questions are presented again: five minutes then show as 300 seconds, and otherwise the
    // placeholder stays as it is.
    templates.placeholders["18g"] =
        "[ovM m0 ovM] [ovM s1 ovM] [ovM Score ovM] [ovM closecode ovM] [ovM close ovM] [ovM 1183 ovM] [representextramins]";
    templates.placeholders["18represent_b"] = "[representextramins]";
    // Seven days from Sunday on and then twelve months make nineteen placeholders, to match the
    // nineteen texts T1101 to T1119.
    templates.placeholders["20a"] = "[ovM Su ovM] [ovM M ovM] [ovM Tu ovM] [ovM W ovM] [ovM Th ovM] [ovM F ovM] "
                                    "[ovM Sa ovM] [ovM 1 ovM] [ovM 2 ovM] [ovM 3 ovM] [ovM 4 ovM] [ovM 5 ovM] "
                                    "[ovM 6 ovM] [ovM 7 ovM] [ovM 8 ovM] [ovM 9 ovM] [ovM 10 ovM] [ovM 11 ovM] "
                                    "[ovM 12 ovM]";
}

// Part n after fill, with the held values put back.
std::string partOf(ControlScriptFixture& fixture, std::size_t n, void (*fill)(ScriptParts&))
{
    // The blocks are set by name, so a second call with the same fixture writes the same entries
    // again and does no harm.
    addResultsPlaceholders(fixture.templates);
    ScriptValues values;
    ScriptParts script{fixture.run, values};
    fill(script);
    // The parts hold some texts in the keeping of values, so putBack has to run on the same
    // ScriptValues that the script was built with, and before it goes out of scope.
    return values.putBack(script.parts[n]);
}

// The suite's own picture at its own size, and the logo text that the loop below adds to each job.
const std::string logoLines = "resultsText += '<img src=\"buttons/owl.gif\" width=\"80\" height=\"72\" border=\"0\">';\r\n"
                              "resultsText += '</td> <td><div align=\"center\">';\r\n"
                              "resultsText += '<p>Our school</p>';\r\n";
// The ending of a plain web test. The gap of two spaces after T1062: is where the closing button
// goes, which only the pop-up row has.
const std::string closing = "(18g T1094 (h:ovRSS1) T1062:  T1140 T1183 [representextramins])";

// In the expected texts a bracket is one block with its filled values, and T followed by a number
// is the language text of that number. The whole of part 18 is compared, so a block too many, too
// few or out of order fails.
TEST(ResultsCode, EachKindAndSettingGivesItsBlocksAndFillsInOrder)
{
    // Values that a row leaves out show the defaults: 0 and 70 for the review limits, where the
    // second row sets 10 and 90. A survey drops 18c and 18e, the SCORM package adds its closing
    // call after 18a, and a site file ends with the server's block in place of 18g.
    const struct {
        const char* name;
        int kind;
        bool survey;
        bool popUp;
        std::string jobText;
        std::string expected;
    } rows[] = {
        {"no results shown", ovExport::webTest, false, false, "",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18enoresultshown T1141)(18f [ovM reviewQs ovM] )" + logoLines + closing},
        {"summary alone still shows results", ovExport::webTest, false, false,
         "<showResults>0</showResults><showResultsSummary>1</showResultsSummary><ShowPercentage>0</ShowPercentage>"
         "<reviewQmin>10</reviewQmin><reviewQmax>90</reviewQmax>",
         "(18a)(18b)(18c)(18d  T1178 10 90)(18e 0 1 1)(18f [ovM reviewQs ovM] )" + logoLines + closing},
        {"survey", ovExport::webTest, true, false, "<showResults>1</showResults><ShowScore>0</ShowScore>",
         "(18a)(18b)(18d  T1178 0 70)resultsText += '<h3>T1007</h3>';\r\n(18f [ovM reviewQs ovM] )" + logoLines + closing},
        {"SCORM package", ovExport::scormPackage, false, false, "<showResults>1</showResults>",
         "(18a)\r\nLMSEndCall();(18b)(18c)(18d  T1178 0 70)(18e 1 1 1)(18f [ovM reviewQs ovM] )" + logoLines + closing},
        {"site file in the browser's window", ovExport::siteFile, false, false, "<customresultstext2>A\r\nB</customresultstext2>",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18dserver)(18enoresultshown T1141)(18fserver A<br/>B)" + logoLines
             + "(18gserver)"},
        {"site file of an exam", ovExport::siteFile, false, false, "<isExam>1</isExam>",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18dserver)(18enoresultshown T1141)(18f [ovM reviewQs ovM] )" + logoLines
             + "(18gserver)"},
        {"site file with its own suffix", ovExport::customSiteFile, false, false, "",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18enoresultshown T1141)(18f [ovM reviewQs ovM] )" + logoLines
             + "send('T1094');"},
        {"failed questions presented again", ovExport::webTest, false, false,
         "<representFailedQs>1</representFailedQs><representextramins>5</representextramins>",
         "(18a)(18b)(18c)(18d (18represent_a) T1178 0 70)(18enoresultshown T1141)(18f [ovM reviewQs ovM] )" + logoLines
             + "(18g T1094 (h:ovRSS1) T1062:  T1140 T1183 300)(18represent_b 300)"},
        {"pop-up window", ovExport::webTest, false, true, "",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18enoresultshown T1141)(18f [ovM reviewQs ovM] )" + logoLines
             + "(18g T1094 (h:ovRSS1) T1062: <br><input type=\"button\" style=\"width:150px;\" value=\"T1093\" "
               "onClick=\"parent.window.close();\"> T1093 T1183 [representextramins])"},
        {"two-line custom results text", ovExport::webTest, false, false,
         "<customresultstext1>Well\r\ndone</customresultstext1>",
         "(18a)(18b)(18c)(18d  T1178 0 70)(18enoresultshown T1141)(18f [ovM reviewQs ovM] Well<br/>done)" + logoLines
             + closing},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row, so that no mode or job text of one row reaches the next.
        ControlScriptFixture fixture(row.kind);
        fixture.exporter.surveyMode = row.survey;
        fixture.exporter.popUpMode = row.popUp;
        fixture.job.jobText = row.jobText + "<LogoText>Our school</LogoText>";
        // The kind with its own suffix takes its ending from this configuration text, and the
        // message placeholder in it is filled as well, giving send('T1094'). The plain site file
        // keeps the template's block, shown as (18gserver).
        fixture.job.configText = "<18gserver>send('[ovM m0 ovM]');</18gserver>";
        EXPECT_EQ(partOf(fixture, 18, writeResultsCode), row.expected);
    }
}

// The logo is shown at the size of the author's picture; one that is not a picture we can read
// keeps the size of the suite's own.
TEST(ResultsCode, TheLogoTakesTheSizeOfTheAuthorsPicture)
{
    // One fixture serves all rows, since the job text is replaced as a whole each time.
    ControlScriptFixture fixture;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    webtest::writeControlImages(folder, {{"logo.gif", 50}});
    // The six signature bytes are right and more bytes follow, which read as a header would give a
    // width of 25120 (hexadecimal 6220, low byte first). The fallback to 80 by 72 shows that the
    // signature alone does not make it a picture.
    filebytes::write(folder + "broken.gif", "GIF89a but nothing more");
    const struct {
        std::string logo;
        const char* size;
    } rows[] = {
        {folder + "logo.gif", "width=\"50\" height=\"24\""},
        {folder + "broken.gif", "width=\"80\" height=\"72\""},
        {folder + "missing.gif", "width=\"80\" height=\"72\""},
        {"0", "width=\"80\" height=\"72\""},
    };
    for (const auto& row : rows) {
        fixture.job.jobText = "<LogoFileAbs>" + row.logo + "</LogoFileAbs>";
        EXPECT_NE(partOf(fixture, 18, writeResultsCode).find(row.size), std::string::npos) << row.logo;
    }
}

// Without a logo text of the author's ("0" or none) the product's name shows, with a link to the
// project's web site only when the build has an address.
TEST(ResultsCode, TheDefaultLogoTextLinksOnlyToAnAddressTheBuildHas)
{
    const std::string name = "resultsText += '<p><font size=\"-1\">Orvandel</font></p>';\r\n";
    // The text goes into a script string in single quotes, so It's gets a backslash before its
    // apostrophe and </b> becomes <\/b>. The & of the address is written as &amp; both in the link
    // and in its text. In the last row the author's own text keeps the link away although there is
    // an address.
    const struct {
        const char* jobText;
        std::string_view address;
        std::string expected;
    } rows[] = {
        {"<LogoText>0</LogoText>", "", name},
        {"", "", name},
        {"<LogoText>0</LogoText>", "https://example.org/a?b=1&c=2",
         name + "resultsText += '<p><font size=\"-1\"><a href=\"https://example.org/a?b=1&amp;c=2\" target=\"_blank\" "
                "rel=\"noopener\">https://example.org/a?b=1&amp;c=2</a></font></p>';\r\n"},
        {"<LogoText>It's <b>ours</b></LogoText>", "https://example.org",
         "resultsText += '<p>It\\'s <b>ours<\\/b></p>';\r\n"},
    };
    for (const auto& row : rows) {
        ControlScriptFixture fixture;
        fixture.job.jobText = row.jobText;
        ScriptValues values;
        ScriptParts script{fixture.run, values};
        // Called directly and not through partOf, whose fill functions take no address. No blocks
        // are needed for these lines.
        writeLogoText(script, row.address);
        EXPECT_EQ(values.putBack(script.parts[18]), row.expected) << row.jobText << " " << row.address;
    }
}

TEST(ResultsCode, TheDateWordsAreTheLanguageTextsInOrder)
{
    ControlScriptFixture fixture;
    // The days come first and the months follow, so two texts changed about show at once in this
    // one line.
    EXPECT_EQ(partOf(fixture, 20, writeDateWords),
              "(20a T1101 T1102 T1103 T1104 T1105 T1106 T1107 T1108 T1109 T1110 T1111 T1112 T1113 T1114 T1115 "
              "T1116 T1117 T1118 T1119)");
}

} // namespace
