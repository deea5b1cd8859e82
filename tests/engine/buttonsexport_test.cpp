// Buttons through a whole web export: pages prepared as a web job prepares them, the output folder
// filled, the question pages written. Every picture a button page names, style pictures and the
// program's tick and cross included, is in the output under that name.
#include "questionpagewriter.h"

#include "bankjobfixture.h"
#include "picture.h"
#include "webjobfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using webtest::element;

// Gives each state its picture tag, such as s1, and a second tag with an r, such as s1r, whose
// path leads to no file of this test. The folder has to end with a slash, as the name is added
// directly.
std::string statePictures(const std::string& prefix, int count, const std::string& folder)
{
    std::string tags;
    for (int n = 1; n <= count; ++n) {
        const std::string tag = prefix + std::to_string(n);
        tags += element(tag, folder + tag + ".gif") + element(tag + "r", "nowhere/" + tag + ".gif");
    }
    return tags;
}

// The sources of the page's pictures, in page order.
std::vector<std::string> pictureSources(const std::string& html)
{
    // The closing quote matters as much as the start: the name runs from the end of this text to
    // the next quote, so entities in it would come back undecoded.
    constexpr std::string_view start = "<img src=\"";
    std::vector<std::string> sources;
    for (std::size_t at = html.find(start); at != std::string::npos; at = html.find(start, at + 1)) {
        const std::size_t begin = at + start.size();
        sources.push_back(html.substr(begin, html.find('"', begin) - begin));
    }
    return sources;
}

// Runs the steps of an export in their order: prepareTest, then makeOutputFolders, then the page
// writer. The writer comes last because it reads the size of the select button's picture from the
// output folder, which has to be filled by then.
TEST(ButtonsExport, StylePicturesAndTheProgramsSignsArriveUnderTheNamesThePageUses)
{
    bankjobtest::ProgramFolder program;
    std::filesystem::create_directories(program.path() + "Settings");
    ASSERT_TRUE(filebytes::write(program.path() + "Settings/style.css", "body { margin: 0 }").ok);
    QTemporaryDir documents, out;
    const std::string buttons = program.path() + "buttons/";
    // A select button with the pictures of a style folder. Stretch 0 makes it take its size from
    // the picture, and no size is stored that could stand in for it.
    const std::string round = element("ovButton", "<id>B1</id><buttonType>0</buttonType><buttonStretch>0</buttonStretch>"
                                                  "<buttonLeft>10</buttonLeft><buttonTop>10</buttonTop><ButtonSound1>0"
                                                  "</ButtonSound1>" + statePictures("s", 3, buttons + "Round/"));
    // A true/false button whose pictures lie directly in the buttons folder, so their names get no
    // folder in front.
    const std::string standard = element("ovButton", "<id>B2</id><buttonType>1</buttonType><buttonStretch>1</buttonStretch>"
                                                     "<ButtonSound2>0</ButtonSound2><ButtonSound3>0</ButtonSound3>"
                                                     + statePictures("tf", 7, buttons));
    const std::string noBackground = element("ovBackground", "<bgFilePathAbs>0</bgFilePathAbs>");
    const std::string page = bankjobtest::folderOf(documents) + "buttons.ovq";
    ASSERT_TRUE(saveOvFile(bankjobtest::pageText("Choose.", noBackground + round + standard), page));

    PreparationSources sources;
    sources.programFolder = program.path();
    sources.questionFiles = {page};
    // Goes with questionFiles entry by entry, so one page needs one reference, even an empty one.
    sources.questionRefs = {""};
    sources.defaultControlStyle = "Standard";
    ovExport exporter;
    std::string jobText = "<TestName>Quiz</TestName> <ShowFeedback>1</ShowFeedback> <LogoFileAbs>0</LogoFileAbs>";
    ASSERT_TRUE(exporter.prepareTest(bankjobtest::folderOf(documents), false, true, ovExport::wholeTest, jobText, sources).empty());
    ASSERT_TRUE(exporter.makeOutputFolders(bankjobtest::folderOf(out) + "quiz.htm", "windows-1252", ovExport::webTest,
                                           jobText, sources)
                    .ok);
    webtest::FakeTemplates templates;
    WebJob job;
    job.templates = &templates;
    job.jobText = jobText;
    // The page count is read after prepareTest, which has the pages to count.
    job.questionCount = exporter.pageCount;
    QuestionPageWriter(exporter, job).writeQuestionPages("Quiz");

    const std::string folder = exporter.resourceFolder + "/";
    // A page that was not written reads as empty text, and the count of the signs below then stops
    // the test.
    const std::string html = filebytes::read(folder + "q0.htm").value_or("");
    const std::vector<std::string> sources0 = pictureSources(html);
    // One tick and one cross for each of the two buttons. This also makes sure that the loop below
    // has pictures to look at.
    ASSERT_EQ(std::count(sources0.begin(), sources0.end(), "tick.gif"), 2) << html;
    ASSERT_EQ(std::count(sources0.begin(), sources0.end(), "cross.gif"), 2);
    for (const std::string& name : sources0)
        EXPECT_TRUE(paths::isExistingFile(folder + name)) << name;
    for (const char* sign : {"tick.gif", "cross.gif"})
        EXPECT_EQ(filebytes::read(folder + sign), filebytes::read(buttons + sign)) << sign;

    // The first picture of each button is its rest picture: the style's own and the standard one.
    const auto restPicture = [&](const std::string& key) {
        const std::size_t at = html.find("<div id=\"" + key + "0div\"");
        return pictureSources(html.substr(at, html.find("</div>", at) - at)).at(0);
    };
    const std::optional<std::string> roundRest = filebytes::read(buttons + "Round/s1.gif");
    ASSERT_TRUE(roundRest);
    // Compares bytes and not names, which shows that the file under the page's name really is the
    // style's picture and not another one called s1.gif.
    EXPECT_EQ(filebytes::read(folder + restPicture("B10")), roundRest);
    EXPECT_EQ(filebytes::read(folder + restPicture("B21")), filebytes::read(buttons + "tf1.gif"));
    // If both files held the same bytes, the comparison for B10 would pass even with the wrong
    // picture copied.
    ASSERT_NE(roundRest, filebytes::read(buttons + "s1.gif")) << "the style's pictures are its own";

    // The select button took the size of the style's rest picture, read from the output folder.
    const picture::Decoded rest = picture::decode(*roundRest);
    ASSERT_EQ(rest.status, picture::Status::Ok);
    // The expected size comes from decoding the source picture, so new artwork needs no change
    // here. The z-index of 20 ties the match to a rest state.
    EXPECT_NE(html.find("width: " + std::to_string(rest.image.width) + "px; height: " + std::to_string(rest.image.height)
                        + "px; z-index: 20;"),
              std::string::npos);
}

} // namespace
