// Pages travel between people, so the question page writer must take any page text: truncated and
// mutated prepared pages never crash it (the test build runs under the sanitizers), every page is
// still written, and nothing lands outside the output folder. The sections of each object kind add
// their blocks to the seed page below.
#include "questionpagewriter.h"

#include "paths.h"
#include "textoperations.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;

// A question page with every page-level tag the writer reads and a block of each object kind.
std::string seedPage()
{
    // Animation steps shared by shape S1, text T2 and picture P1, all with feedback 0, so three
    // object kinds carry the same two steps. The second step is the same text as
    // webtest::moveStep.
    const std::string steps = "<ovA0><act>22</act><csec>300</csec><aLeft>5</aLeft><aTop>6</aTop></ovA0>"
                              "<ovA1><act>1</act><csec>50</csec><aLeft>100</aLeft><aTop>200</aTop></ovA1>";
    // The first argument lands inside qSettings, the second after it, both within ovQuestion.
    // Blocks refer to each other in two ways: S2, T1 and P2345678901 give the feedback's name
    // Praise, while V3 gives the id FB23456789012, whose block comes only later. Most kinds have a
    // sparse block, with many tags absent, beside a fuller one. The drag targets are already bad
    // before any mutation: an x where others have a number, 4294967296 beyond 32 bits, an entry
    // with too few fields, and a last entry without its semicolon. Keep such values when adding
    // blocks, since the variants are made from this text.
    return webtest::preparedPage(
        "<bgColour>$00FFCC99</bgColour><qFinish>-1</qFinish><fbRules><ovrule><fb>Praise</fb><ob>F1</ob><act>1</act>"
        "<crit>2</crit><txt>yes</txt><slt>0</slt></ovrule><ovrule><fb>FB23456789012</fb><ob>D2</ob><act>0</act>"
        "<crit>3</crit><slt>,0,1,3,201,</slt></ovrule></fbRules>",
        "<numSelections>2</numSelections><Categories><cat>Rivers</cat><cat>Children's</cat></Categories>"
        "<ResultsText>Well \"done\"\r\n</ResultsText><questionAudioAbs>C:\\media\\tune 1%.mp3</questionAudioAbs>"
            + element("ovBackground", "<bgFilePathAbs>rn1.jpg</bgFilePathAbs><bgPosition>5</bgPosition>"
                                      "<bgWidth>100</bgWidth><bgHeight>50</bgHeight>")
            + element("ovFeedback", "<id>FB12345678901</id><FeedbackName>Praise</FeedbackName><FeedbackLeft>1"
                                    "</FeedbackLeft><FeedbackAudioAbs>rn2.mp3</FeedbackAudioAbs>")
            + element("ovShape", "<id>S1</id><ShapeLayer>3</ShapeLayer><ShapePenWidth>2</ShapePenWidth><feedback>0"
                                 "</feedback>" + steps)
            + element("ovShape", "<id>S2</id><ShapeLayer>0</ShapeLayer><ShapePenWidth>60</ShapePenWidth><ShapeWidth>8"
                                 "</ShapeWidth><feedback>Praise</feedback><ShapePenColour>$00FF00FF</ShapePenColour>")
            + element("ovText", "<id>T1</id><TextLayer>0</TextLayer><ovString>a < b</ovString><feedback>Praise</feedback>")
            + element("ovText", "<id>T2</id><TextLayer>1</TextLayer><feedback>0</feedback><textbg>3</textbg><textbgSpace>4"
                                "</textbgSpace><ScrollText>1</ScrollText><textHeight>-1</textHeight><TextLink>next.ovb"
                                "</TextLink><textName>Choice 12</textName><ovBold>1</ovBold><ovUnderline>1</ovUnderline>"
                                "<ovString>Maths\r\n\r\nMock \xE9\r\n</ovString><TextIsSubtitle>1</TextIsSubtitle>" + steps)
            + element("ovText", "<id>T3</id><TextLayer>2</TextLayer><feedback>0</feedback><ScrollText>0</ScrollText>"
                                "<textName>OVFileNameDisplay</textName><TextLink>javascript:x</TextLink><ovString>Mm"
                                "</ovString>")
            + element("ovPicture", "<id>P1</id><PictureLayer>9</PictureLayer><picFilePathAbs>rn3.jpg</picFilePathAbs>"
                                   "<picAudioAbs>rn2.mp3</picAudioAbs><feedback>0</feedback>" + steps)
            + element("ovPicture", "<id>P2345678901</id><PictureLayer>0</PictureLayer><picFilePathAbs>C:\\a b%.gif"
                                   "</picFilePathAbs><picOverFilePathAbs>o.gif</picOverFilePathAbs><picDownFilePathAbs>"
                                   "d.gif</picDownFilePathAbs><picAudioAbs>rn2.mp3</picAudioAbs><feedback>Praise</feedback>"
                                   "<picturebg>4</picturebg><picPosition>0</picPosition><PictureName>StartTest</PictureName>"
                                   "<PictureLink>other.ovb</PictureLink><PictureLinkNewWindow>1</PictureLinkNewWindow>")
            + element("ovVideo", "<id>V1</id><videoFilePathAbs>rn4.avi</videoFilePathAbs><feedback>0</feedback>")
            + element("ovVideo", "<id>V2</id><videoFilePathAbs>C:\\f\\m.SWF</videoFilePathAbs><feedback>0</feedback>"
                                 "<videoShowControls>1</videoShowControls><VideoWidth>320</VideoWidth>")
            + element("ovVideo", "<id>V3</id><videoFilePathAbs>rn5.webm</videoFilePathAbs><feedback>FB23456789012"
                                 "</feedback><videoAutoStart>0</videoAutoStart><videoShowControls>1</videoShowControls>")
            + element("ovFeedback", "<id>FB23456789012</id><FeedbackName>-empty45646-</FeedbackName><FeedbackStyle>2"
                                    "</FeedbackStyle><FeedbackColor>clAqua</FeedbackColor><FeedbackWidth>200"
                                    "</FeedbackWidth>")
            + element("ovField", "<id>F1</id><FieldName>F1</FieldName><FieldAnswer1>yes</FieldAnswer1>")
            + element("ovField", "<id>F2</id><FieldName>Sum \"x\"</FieldName><FieldEditType>4</FieldEditType><FieldLeft>5"
                                 "</FieldLeft><FieldTop>9</FieldTop><FieldWidth>80</FieldWidth><FieldHeight>40</FieldHeight>"
                                 "<FieldFontStyle>7</FieldFontStyle><FieldBorder>0</FieldBorder><FieldResultsText>a\tb"
                                 "\r\n</FieldResultsText><FieldInitialValue>-empty45646-</FieldInitialValue><fAnswers>"
                                 "<fa0>a\"\\</fa0><ft0>1.5</ft0><fa150>b</fa150><ft150>x</ft150></fAnswers>"
                                 "<FieldMarkIfIncorrect>-1</FieldMarkIfIncorrect>")
            + element("ovField", "<id>F3</id><FieldName>ovCountDown</FieldName><editRestriction>3</editRestriction>"
                                 "<useRange>1</useRange><FieldAnswer1>10</FieldAnswer1><FieldAnswer2>20</FieldAnswer2>")
            + element("ovButton", "<id>B1</id><buttonType>1</buttonType><buttonStretch>0</buttonStretch><tf1>rn3.jpg</tf1>"
                                  "<buttonLeft>10</buttonLeft><buttonWidth>81</buttonWidth><ButtonSound2>rn2.mp3"
                                  "</ButtonSound2><ButtonSound3>0</ButtonSound3><buttonMarkIfTrueSelected>1.5"
                                  "</buttonMarkIfTrueSelected>")
            + element("ovButton", "<id>B7k2x9q1m0ab</id><ButtonName>Paris \"x\"</ButtonName><buttonResultsText>"
                                  "-empty45646-</buttonResultsText><buttonStretch>2</buttonStretch><s1>C:\\App\\buttons"
                                  "\\Blue\\s1.gif</s1><s2>/opt/buttons/</s2><ButtonSound1>C:\\a b.wav</ButtonSound1>"
                                  "<buttonMarkIfSelected>-9999</buttonMarkIfSelected>")
            + element("ovMenu", "<id>M1</id><mi0>Red</mi0><mt0>1</mt0>")
            + element("ovMenu", "<id>M2</id><MenuName>Colour \\</MenuName><MenuTop>3</MenuTop><MenuHeight>20</MenuHeight>"
                                "<MenuFontStyle>4</MenuFontStyle><MenuMarkIfNotSelected>-0.5</MenuMarkIfNotSelected>"
                                "<mItems><mi0>Red\r\n</mi0><mt0>1</mt0><mi2>  </mi2><mi5>\"B\"</mi5><mt5>2.5</mt5>"
                                "</mItems><MenuResultsText>-empty45646-</MenuResultsText>")
            + element("ovDrag", "<id>D1</id><targets>0,t,100,1,2,3,4;</targets>")
            + element("ovDrag", "<id>D2</id><DragName>Paris \"x\" \\</DragName><DragLeft>40</DragLeft><DragTop>60</DragTop>"
                                "<DragWidth>120</DragWidth><DragHeight>30</DragHeight><dragFilePathAbs>C:\\m\\a.gif"
                                "</dragFilePathAbs><dragOverFilePathAbs>b.gif</dragOverFilePathAbs><dragDownFilePathAbs>"
                                "c.gif</dragDownFilePathAbs><DragMarkIfNotSelected>-1.5</DragMarkIfNotSelected>"
                                "<targets> 0,A,1,10,20,30,40;2,B,x,4294967296,-5,0,0;250,C,1,1,1,1,1;-3,D,1;5,E,2,1"
                                "</targets>")
            + element("ovDrag", "<id>D3</id><dragFilePathAbs>0</dragFilePathAbs><DragFontStyle>7</DragFontStyle>"
                                "<DragBorder>0</DragBorder><dragCanIntersect>0</dragCanIntersect><targets>199,Z,9,"
                                "2147483647,2147483647,2147483647,-2147483648;</targets>"));
}

// Deterministic variants of the seed: cut short at many places, single bytes replaced by markup
// and control characters, tags lost or doubled, and numbers out of every range.
std::vector<std::string> mutatedPages()
{
    const std::string seed = seedPage();
    // The order matters to the caller: the cuts come first, shortest first, and the writer test
    // takes its pre-test pages from the front of this list.
    std::vector<std::string> pages;
    // Entry k is the first 29 * k bytes, so entry 0 is empty and entry 2 ends after 58 bytes. The
    // cuts ignore tag borders and fall inside names, values and closing tags alike, and every one
    // of them lacks the final </ovQuestion>.
    for (std::size_t end = 0; end < seed.size(); end += 29)
        pages.push_back(seed.substr(0, end));
    // The zero byte needs the length constructor: written as a plain "\0" literal it would convert
    // to an empty string, and the replacement would delete a byte instead of planting a NUL. The
    // byte FF can't occur in valid UTF-8.
    const std::string replacements[] = {"<", ">", "/", "\"", "'", "\\", "\r", "\n", std::string(1, '\0'), "\xFF", "0"};
    for (std::size_t n = 0; n < 80; ++n) {
        // A fresh copy each time, so a variant differs from the seed in one byte at most and keeps
        // its length.
        std::string page = seed;
        // Steps of 37 bytes through the page while the 11 replacements take turns: n = 12 puts a >
        // at byte 444. The remainder keeps the position inside the page, as std::string::replace
        // throws when the position lies past the end.
        page.replace((n * 37) % page.size(), 1, replacements[n % std::size(replacements)]);
        pages.push_back(page);
    }
    // Losing a closing tag leaves a block running into the next one, losing an opening tag leaves
    // an orphaned end. The semicolon is no tag but the separator of drag targets: without it the
    // entries run together, doubled it makes empty ones. A tag added here has to occur in the
    // seed, or both variants are the unchanged page.
    for (const char* tag : {"</ovQuestion>", "</qSettings>", "</ovBackground>", "</ovShape>", "</ovPicture>", "<ovText>",
                            "</cat>", "<ovA0>", "</ovButton>", "</ovField>", "<fAnswers>", "</ovMenu>", "</mItems>",
                            "</ovDrag>", "<targets>", ";", "</ovFeedback>", "<ovrule>", "</ovVideo>", "<feedback>"}) {
        pages.push_back(replaceAll(seed, tag, ""));
        pages.push_back(replaceAll(seed, tag, std::string(tag) + tag));
    }
    // The first value doesn't fit 32 bits, the next two are the limits of a 32-bit int, and the
    // last two leave an empty value and one that is no number.
    for (const char* number : {"99999999999", "-2147483648", "2147483647", "-1", "0", "", "x"}) {
        std::string page;
        bool inNumber = false;
        // Each run of digits is swapped for the number as a whole: the first digit writes it, the
        // others are dropped. Digits in tag names, ids and file names count too, so with -1 the
        // tag ovA0 becomes ovA-1, and the ids S1 and S2 both become S-1, which also gives the
        // writer duplicate ids. A sign or decimal point is kept and ends the run: 1.5 turns into
        // -1.-1, and -9999 into --1.
        for (const char c : seed) {
            const bool digit = c >= '0' && c <= '9';
            if (!digit)
                page += c;
            else if (!inNumber)
                page += number;
            inNumber = digit;
        }
        pages.push_back(page);
    }
    // This has to come last, after all variants are in the list. The empty cut becomes 20 spaces,
    // and the writer test expects a page written for that one as well.
    for (std::string& page : pages)
        page += std::string(20, ' '); // every entry long enough to be a page
    return pages;
}

// Runs all variants as one multi-page test, so a damaged page must not cost its neighbours their
// files either.
TEST(QuestionPageWriterRobustness, MutatedPagesAreAllWrittenInsideTheOutputFolder)
{
    const std::vector<std::string> pages = mutatedPages();
    webtest::WebJobFixture web;
    // Replaces the fixture's job text. Rivers is also one of the seed page's two categories, while
    // the page's Children's is unknown to the job, so both a matching and a foreign category
    // occur.
    web.job.jobText = "<ShowFeedback>1</ShowFeedback><ovCategories><ovCategory>Rivers</ovCategory></ovCategories>";
    // Pre-test pages take fewer sections: a few variants suffice there, which keeps the test fast.
    const std::vector<std::string> preTestPages(pages.begin(), pages.begin() + 20);
    // Both lists number their entries from 0 on their own, and the job's question count is set to
    // the sum of the two.
    web.setPages(preTestPages, pages);
    const QuestionPages written = web.write("Test");
    EXPECT_TRUE(written.unwritten.empty());
    // The lists are copied out of the writer at the end of write(), so these counts hold only
    // after that call. Pre-test pages are checked by count alone, question pages by their files
    // too.
    EXPECT_EQ(web.lists.preTestPageCount, static_cast<int>(preTestPages.size()));
    EXPECT_EQ(web.lists.questionPageCount, static_cast<int>(pages.size()));
    // Looks from the parent of the resource folder, so a file written beside quizres is listed as
    // well. The names come back sorted as strings, with q10.htm before q2.htm, which is the order
    // binary_search below relies on.
    const std::vector<std::string> files = webtest::filesUnder(web.outputFolder());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string name = "quizres/q" + std::to_string(k) + ".htm";
        EXPECT_TRUE(std::binary_search(files.begin(), files.end(), name)) << name;
    }
    // Covers every file, media and scripts included, not just the pages.
    for (const std::string& file : files)
        EXPECT_TRUE(file.starts_with("quizres/") && file.find("..") == std::string::npos) << file;
}

// One page per run, so a failure concerns a single variant and not its neighbours in a list.
TEST(QuestionPageWriterRobustness, MutatedSinglePagesComeBackWhole)
{
    webtest::WebJobFixture web;
    // An empty resource folder selects the single-page mode: the page comes back in html and its
    // other files in sideFiles, instead of being written to disk. The fixture's constructor sets
    // the folder, so it is cleared afterwards.
    web.exporter.resourceFolder.clear();
    for (const std::string& page : mutatedPages()) {
        // Replaces both lists of the shared fixture, so nothing of the previous variant's page
        // list is left for this run.
        web.setPages({}, {page});
        const QuestionPages written = web.write("");
        // Both ends are checked because input cut off in the middle of a block must still give a
        // finished document.
        EXPECT_TRUE(written.html.starts_with("<html>") && written.html.ends_with("</html>"));
        // Side files are only named here, not stored, so the path itself is checked: it has to
        // start in ovresources/, and its last part may not contain two dots in a row.
        for (const SideFile& file : written.sideFiles)
            EXPECT_TRUE(file.path.starts_with("ovresources/") && paths::fileName(file.path).find("..") == std::string::npos)
                << file.path;
    }
    // Checked once after all variants, as any of them could have left a file. The empty quizres
    // folder made by the fixture doesn't count, since filesUnder lists regular files only.
    EXPECT_TRUE(webtest::filesUnder(web.outputFolder()).empty());
}

} // namespace
