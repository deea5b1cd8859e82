// Question preparation: which pages go into the lists and which are refused, what the report
// says, how results texts take the strings of named texts, what a page loses when feedback is
// off, and what a bank's job text and pages look like afterwards.
#include "ovexport.h"

#include "bankformat.h"
#include "codepage.h"
#include "bankjobfixture.h"
#include "controlimages.h"
#include "filebytes.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using bankjobtest::element;
using bankjobtest::pageText;

// Gives each test its own documents folder, program folder, sources and exporter. A test saves
// pages with page(), runs prepare(), then reads the result from the returned LeftOut, the
// exporter's lists and jobText, which the run rewrites. Exporter, sources and jobText outlive a
// call, so a second prepare() in the same test starts from what the first one left.
class QuestionPreparation : public testing::Test {
protected:
    QuestionPreparation()
    {
        // The folder name is joined on without a separator, so program.path() has to end in one,
        // as does documents().
        std::filesystem::create_directories(program.path() + "Settings");
        filebytes::write(program.path() + "Settings/style.css", "body { margin: 0 }");
    }

    // A page file in the documents folder.
    std::string page(const std::string& name, const std::string& text)
    {
        const std::string path = documents() + name;
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(saveOvFile(text, path));
        return path;
    }
    std::string documents() const { return bankjobtest::folderOf(dir); }

    // Prepares the pages (paths in test order) as a job of the given kind would.
    LeftOut prepare(const std::vector<std::string>& pages, bool bank, int mode = ovExport::wholeTest)
    {
        sources.programFolder = program.path();
        sources.questionFiles = pages;
        // The references are appended one by one, unlike the file list above, which is replaced.
        // Without this clear, a second call would pair its pages with the references of the first.
        sources.questionRefs.clear();
        // Reference k belongs to page k, so both lists keep the same order. The category added
        // here is what a prepared page of an ordinary test shows under Categories.
        for (const std::string& path : pages)
            sources.questionRefs.push_back(testlistfile::newReference(path) + element("cat", "Rivers"));
        // Only one password counts as remembered, in any case of its letters: a page locked with
        // SECRET goes in, one locked with Other is refused.
        sources.passwordRemembered = [](std::string_view password) { return codepage::lowerCase(password) == "secret"; };
        sources.defaultControlStyle = "Standard";
        return exporter.prepareTest(documents(), bank, true, mode, jobText, sources);
    }

    // The prepared page k of a list (decoded for a bank).
    std::string prepared(const std::string& list, std::size_t k) const
    {
        // Reads the exporter's own bankMode, so it follows the kind of the latest prepare() and
        // has to be called after it.
        const std::string entry = getTag(list, bankfile::pageElementName(k));
        return exporter.bankMode ? bankfile::decodeSection(entry).text : entry;
    }

    QTemporaryDir dir;
    bankjobtest::ProgramFolder program;
    PreparationSources sources;
    ovExport exporter;
    // The questionFiles entry starts with a marker word, so a test can show that the list is
    // replaced and not added to.
    std::string jobText = "<TestName>Rivers</TestName> <ShowFeedback>1</ShowFeedback> <questionFiles>old</questionFiles>";
};

// Every page left out is named under its reason, whatever else is left out with it. Before, one
// reason hid the others (protected, else missing or damaged, else newer): a page of a newer
// version beside a missing one was left out without a word.
TEST_F(QuestionPreparation, EveryPageLeftOutIsNamedUnderItsReason)
{
    const std::string plain = page("plain.ovq", pageText("Plain", ""));
    // The password is the remembered one, which leaves the version as the only reason to refuse
    // this page.
    const std::string tooNew = page("new.ovq", pageText("New", "", "<version>3</version><ovpsswrd>secret</ovpsswrd>"));
    const std::string locked = page("locked.ovq", pageText("Locked", "", "<ovpsswrd>Other</ovpsswrd>"));
    const std::string remembered = page("remembered.ovq", pageText("Mine", "", "<ovpsswrd>SECRET</ovpsswrd>"));
    const std::string missing = documents() + "missing.ovq";
    const std::string wholeBytes = filebytes::read(plain).value_or("");
    const std::string cut = documents() + "cut.ovq";
    // Half of a properly saved file: it exists, so it can't count as missing, but it can't be read
    // whole.
    ASSERT_TRUE(filebytes::write(cut, wholeBytes.substr(0, wholeBytes.size() / 2)).ok);
    const std::string withSound = page("sound.ovq", pageText("Sound", "", "<questionAudioAbs>" + documents() + "gone.wav"
                                                                               "</questionAudioAbs><questionAudioRel>gone.wav"
                                                                               "</questionAudioRel>"));

    const LeftOut leftOut = prepare({plain, tooNew, locked, remembered, missing, cut, withSound}, false);
    EXPECT_EQ(leftOut.newerPages, std::vector<std::string>{tooNew}) << "refused even with its password remembered";
    EXPECT_EQ(leftOut.protectedPages, std::vector<std::string>{locked});
    EXPECT_EQ(leftOut.missingPages, std::vector<std::string>{missing});
    EXPECT_EQ(leftOut.damagedPages, std::vector<std::string>{cut});
    EXPECT_EQ(leftOut.missingMedia, std::vector<std::string>{documents() + "gone.wav"});
    // Seven pages are given and four refused (new, locked, missing, cut), which leaves plain,
    // remembered and sound. A page whose sound file is gone is reported under missingMedia but
    // still goes in.
    EXPECT_EQ(exporter.pageCount, 3);
    EXPECT_EQ(getTag(jobText, "numQinBank"), "3");
    // The same exporter runs again with a good page, so nothing refused in the first run may turn
    // up in the second report.
    EXPECT_TRUE(prepare({plain}, false).empty());
    EXPECT_EQ(getTag(exporter.pageNames, "questionName0"), plain);
}

TEST_F(QuestionPreparation, ResultsTextsTakeTheStringsOfNamedTexts)
{
    // The note stands ahead of T1, where it would use up one of the remembered places if it
    // counted.
    std::string texts = element("ovText", "<TextIsNote>1</TextIsNote><textName>Note</textName><ovString>a note</ovString>");
    // Runs to 51, one past the limit, so that T51 is the first name no longer replaced.
    for (int n = 1; n <= 51; ++n)
        texts += element("ovText", "<textName>T" + std::to_string(n) + "</textName><ovString>String " + std::to_string(n)
                                       + "</ovString>");
    // One case for each kind of object: a plain name, the name of a note, and a name past the
    // limit. A name that isn't remembered stays in its brackets.
    const std::string answers = element("ovField", "<FieldResultsText>[T2]</FieldResultsText>")
        + element("ovMenu", "<MenuResultsText>[Note]</MenuResultsText>")
        + element("ovDrag", "<DragResultsText>[T51]</DragResultsText>");
    const std::string file = page("texts.ovq", element("ovQuestion", element("qSettings", "<ResultsText>[T1]</ResultsText>")
                                                                         + texts + answers));
    // Fatal, since the checks below read page 0 and would mean nothing had it been refused.
    ASSERT_TRUE(prepare({file}, false).empty());
    const std::string result = prepared(exporter.questionList, 0);
    EXPECT_EQ(getTag(result, "ResultsText"), "String 1");
    EXPECT_EQ(getTag(result, "FieldResultsText"), "String 2");
    EXPECT_EQ(getTag(result, "MenuResultsText"), "[Note]") << "a note is dropped and never counts";
    EXPECT_EQ(getTag(result, "DragResultsText"), "[T51]") << "only the first 50 texts are remembered";
    EXPECT_EQ(result.find("a note"), std::string::npos);
    // The limit concerns the replacing only: the 51st text itself is still written to the page.
    EXPECT_NE(result.find("String 51"), std::string::npos);
    EXPECT_EQ(getTag(result, "Categories"), "<cat>Rivers</cat>");
}

TEST_F(QuestionPreparation, WithFeedbackOffFeedbackPicturesAndVideosGoButBoxesStay)
{
    jobText = setTag(jobText, "ShowFeedback", "0");
    // The feedback tag decides: FB1 ties a picture or video to a feedback, while 0 marks an
    // ordinary object, so Map has to survive beside Praise.
    const std::string objects = element("ovPicture", "<feedback>FB1</feedback><PictureName>Praise</PictureName>")
        + element("ovPicture", "<feedback>0</feedback><PictureName>Map</PictureName>")
        + element("ovVideo", "<feedback>FB1</feedback><VideoName>Clip</VideoName>")
        + element("ovFeedback", "<FeedbackName>Well done</FeedbackName>");
    ASSERT_TRUE(prepare({page("feedback.ovq", pageText("Q", objects))}, false).empty());
    const std::string result = prepared(exporter.questionList, 0);
    EXPECT_EQ(result.find("Praise"), std::string::npos);
    EXPECT_EQ(result.find("Clip"), std::string::npos);
    EXPECT_NE(result.find("Map"), std::string::npos);
    EXPECT_NE(result.find("Well done"), std::string::npos);
}

TEST_F(QuestionPreparation, ABanksPagesAndJobText)
{
    bankjobtest::TestFixture fixture;
    std::vector<std::string> pages;
    for (int k = 1; k <= 3; ++k)
        pages.push_back(fixture.folder() + "page" + std::to_string(k) + ".ovq");
    const std::string welcome = page("welcome.ovq", pageText("Welcome", "", "<isPreTest>1</isPreTest>"));
    const std::string missing = documents() + "gone.ovq";
    // The order is now page1, gone, page2, page3 and, after the next line, welcome. The gap near
    // the front shows that later pages move up when one is left out.
    pages.insert(pages.begin() + 1, missing);
    pages.push_back(welcome);
    jobText = setTag(jobText, "controlStyleActual", "Round");
    std::filesystem::create_directories(program.path() + "cbuttons/Round");
    filebytes::write(program.path() + "cbuttons/Round/Help0.gif", "GIF89a");
    // The navigation bar's font reaches the job text from this file of the chosen style.
    filebytes::write(program.path() + "cbuttons/Round/fonts.txt",
                     "<navbarfontname>Verdana</navbarfontname><navbarfontsize>9</navbarfontsize>");

    EXPECT_EQ(prepare(pages, true).missingPages, std::vector<std::string>{missing});
    // The pre-test page is counted apart: five pages given, one missing, three questions and one
    // pre-test page.
    EXPECT_EQ(getTag(jobText, "numQinBank"), "3");
    EXPECT_EQ(getTag(jobText, "numPinBank"), "1");
    EXPECT_EQ(getTag(jobText, "navbarfontname"), "Verdana");
    // One reference per page written, pre-test pages first; the old list is gone.
    const std::vector<std::string> references = testlistfile::referencesOf(getTag(jobText, "questionFiles"));
    // Fatal, because the lines below index up to 3.
    ASSERT_EQ(references.size(), 4u);
    EXPECT_EQ(getTag(references[0], "ovFileAbs"), welcome);
    EXPECT_EQ(getTag(references[1], "ovFileAbs"), pages[0]);
    // The index is the same on both sides because two shifts cancel out: welcome moves to the
    // front and the missing page drops out.
    EXPECT_EQ(getTag(references[3], "ovFileAbs"), pages[3]);
    EXPECT_EQ(jobText.find("old"), std::string::npos);

    // The pages decode to their text with the media under their bank names and no relative tags.
    const std::string first = prepared(exporter.questionList, 0);
    // The number in a bank name is the file's index in mediaFiles and the extension is kept: the
    // picture is entry 2, hence rn2.jpg.
    EXPECT_EQ(getTag(first, "picFilePathAbs"), "rn2.jpg");
    EXPECT_EQ(first.find("picFilePathRel"), std::string::npos);
    EXPECT_EQ(getTag(first, "exeBase"), "buttons/") << "no folder of the author's machine";
    EXPECT_EQ(first.find("Categories"), std::string::npos) << "bank pages carry no categories";
    EXPECT_EQ(exporter.mediaFiles[0], program.path() + "buttons/tick.gif");
    EXPECT_EQ(exporter.mediaFiles[2], fixture.folder() + "media/picture.jpg");
    EXPECT_EQ(getTag(prepared(exporter.questionList, 1), "questionAudioAbs"), "rn3.wav");
    EXPECT_EQ(getTag(prepared(exporter.preTestList, 0), "ovString"), "Welcome");

    // The control images of the style, each under its own name; those the style lacks are missing.
    EXPECT_EQ(exporter.mediaFiles[4], program.path() + "cbuttons/Round/Help0.gif");
    EXPECT_TRUE(exporter.keepName[4]);
    EXPECT_EQ(exporter.mediaCount, 4 + 1);
    // Round holds a single image, so the rest of the set counts as missing and takes no place in
    // mediaCount.
    EXPECT_EQ(exporter.missingCount, static_cast<int>(controlImages.size()) - 1);
}

TEST_F(QuestionPreparation, ControlStyleOutsideCbuttonsIsNone)
{
    // The value would lead out of cbuttons to the neighbouring buttons folder. The style name is
    // dropped and the bare cbuttons folder remains.
    jobText = setTag(jobText, "controlStyleActual", "../buttons");
    ASSERT_TRUE(prepare({page("one.ovq", pageText("One", ""))}, true).empty());
    EXPECT_EQ(exporter.controlImageFolder, program.path() + "cbuttons/");
}

TEST_F(QuestionPreparation, AJobWithoutPagesStillTakesTheControlImages)
{
    EXPECT_TRUE(prepare({}, true).empty());
    EXPECT_EQ(getTag(jobText, "numQinBank"), "0");
    // The job text names no control style here and prepare() offers Standard as the default, so
    // the whole set is expected, not the single image of Round.
    EXPECT_EQ(exporter.mediaCount, static_cast<int>(controlImages.size()));
    EXPECT_TRUE(exporter.questionList.empty());
}

TEST_F(QuestionPreparation, ASecondJobStartsAfresh)
{
    bankjobtest::TestFixture fixture;
    prepare({fixture.folder() + "page1.ovq"}, false);
    // Makes sure the first job left media behind, otherwise the checks after the second would pass
    // without proving a reset.
    ASSERT_GT(exporter.mediaCount, 0);
    // Set by hand, so the second run has a style text to clear whatever the first one did.
    exporter.testStyleText = "style";
    prepare({}, false);
    EXPECT_EQ(exporter.pageCount, 0);
    EXPECT_TRUE(exporter.pageList.empty());
    EXPECT_TRUE(exporter.testStyleText.empty());
    EXPECT_EQ(exporter.mediaCount, 1) << "only the style sheet, found or not";
    // No page is left to own media, so the first slot has to read -1 and not an index from the
    // earlier job.
    EXPECT_EQ(exporter.mediaStart[0], -1);
}

} // namespace
