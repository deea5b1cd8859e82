// Test styles applied to page texts: which pages and objects take which looks, from which style,
// and the edge cases of samples, offsets, button images, style pictures and the run's state.
#include "teststyles.h"

#include "filetags.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a style page. The background's position 5, width 10 and height 20 are values that the
// tests expect to find again in a styled page, and its absolute path of 0 leaves the relative path
// as the one to go by.
std::string styleText(const std::string& objects, const std::string& colour = "clNavy",
                      const std::string& background = "Main/back.gif")
{
    return "<ovQuestion><qSettings><bgColour>" + colour + "</bgColour><QuestionStyle>1</QuestionStyle></qSettings>"
           "<ovBackground><bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel>" + background + "</bgFilePathRel>"
           "<bgPosition>5</bgPosition><bgWidth>10</bgWidth><bgHeight>20</bgHeight></ovBackground>"
        + objects + " </ovQuestion>";
}

// The samples of style Main. Their gaps and their order are used: the field has no font colour,
// the text sample is called "title" in small letters, and Wrong stands before Correct, so falling
// back to Correct cannot be mistaken for taking the first box.
const std::string mainSamples =
    "<ovButton><ButtonStyle>Blue</ButtonStyle></ovButton>"
    "<ovText><textName>Body</textName><ovFontName>Arial</ovFontName><ovFontSize>11</ovFontSize><ovBold>0</ovBold>"
    "<textbg>1</textbg></ovText>"
    "<ovText><textName>title</textName><ovFontName>Arial</ovFontName><ovFontSize>20</ovFontSize><ovBold>1</ovBold>"
    "</ovText>"
    "<ovField><FieldFontName>Courier</FieldFontName><FieldFontSize>12</FieldFontSize><FieldBorder>0</FieldBorder></ovField>"
    "<ovDrag><DragColour>clAqua</DragColour></ovDrag>"
    "<ovMenu><MenuBackColour>clSilver</MenuBackColour></ovMenu>"
    "<ovShape><ShapeShape>2</ShapeShape><ShapeColor>clTeal</ShapeColor></ovShape>"
    "<ovFeedback><FeedbackName>Wrong</FeedbackName><FeedbackColor>clRed</FeedbackColor><FeedbackStyle>2</FeedbackStyle></ovFeedback>"
    "<ovFeedback><FeedbackName>Correct</FeedbackName><FeedbackColor>clLime</FeedbackColor><FeedbackStyle>1</FeedbackStyle></ovFeedback>";

// Gives each test a fresh program folder and a fresh TestStyles. Within one test the styles object
// and testStyleText live on from call to call, so the order of the calls can matter.
class TestStylesFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // The offsets are in the text file beside the style page. The 2 in their names answers to
        // the TextStyleAdjust of 2 in the offset test.
        writeStyle("Main", styleText(mainSamples), "<textxoffset2>10</textxoffset2><textyoffset2>-5</textyoffset2>");
        // Other has no field sample and no text sample but Body, and its own colour, so that its
        // effect differs from that of Main.
        writeStyle("Other", styleText("<ovButton><ButtonStyle>2</ButtonStyle></ovButton>"
                                      "<ovText><textName>Body</textName><ovFontName>Times</ovFontName></ovText>",
                                      "clYellow"),
                   "");
        // This style has no text samples and no feedback box called Correct, which leads to the
        // emptied text looks and to the boxes taken in turn.
        writeStyle("NoSamples",
                   "<ovQuestion><qSettings><bgColour>clGray</bgColour></qSettings>"
                   "<ovFeedback><FeedbackName>One</FeedbackName><FeedbackColor>clMaroon</FeedbackColor></ovFeedback>"
                   "<ovFeedback><FeedbackName>Two</FeedbackName><FeedbackColor>clOlive</FeedbackColor></ovFeedback>"
                   " </ovQuestion>",
                   "");
        // Its background path leads from the Styles folder to a file that does exist one level up.
        writeStyle("Escaping", styleText("", "clBlack", "../outside.gif"), "");
        // Three bytes of signature and three of version are enough, because the picture sizes come
        // from the callback below and just the files' presence counts. Pairs such as s1.gif and
        // s1.jpg test which type wins; Blue has no s3; secret.gif lies one level above the folder
        // of Main, and Other has a star.gif that must not be chosen.
        for (const char* file : {"outside.gif", "Styles/Main/back.gif", "Styles/Main/star.gif", "Styles/Main/star.jpg",
                                 "Styles/Other/star.gif", "buttons/s1.gif", "buttons/s1.jpg", "buttons/tf1.jpg",
                                 "buttons/Blue/s1.gif", "buttons/Blue/s2.jpg", "pages/page.ovq", "Styles/secret.gif"})
            writeFile(file, "GIF89a");
    }

    // Writes a style as NAME.ovq under Styles. The text file NAME.txt is made only when there is
    // something to put in it, so most styles here also show that it may be absent.
    void writeStyle(const std::string& name, const std::string& page, const std::string& further)
    {
        QDir().mkpath(QString::fromStdString(path("Styles")));
        ASSERT_TRUE(saveOvFile(page, path("Styles/" + name + ".ovq")));
        if (!further.empty()) {
            ASSERT_TRUE(saveOvFile(further, path("Styles/" + name + ".txt")));
        }
    }

    void writeFile(const std::string& name, const std::string& bytes)
    {
        // The folder is made first, since the names lead into several levels, such as
        // buttons/Blue.
        QDir().mkpath(QString::fromStdString(paths::folderOf(path(name))));
        ASSERT_TRUE(saveOvFile(bytes, path(name)));
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    // Styles one page of a job whose test style is testStyle, in the given mode.
    std::string styled(std::string page, std::string testStyle = "Main", int mode = TestStyles::modeFull)
    {
        // Page and style name are copies, because applyTestStyle changes both. The changed style
        // name is dropped here; a test that needs it, such as the one about several jobs, calls
        // applyTestStyle itself.
        styles.applyTestStyle(testStyle, pagePath, page, mode, testStyleText);
        return page;
    }

    // The first element of kind in a styled page.
    static std::string first(const std::string& page, const char* kind) { return getTag(page, kind); }

    // The folder must stay the first member: pagePath and styles are initialised from its path,
    // and members are initialised in the order of their declaration.
    QTemporaryDir folder;
    std::string pagePath = path("pages/page.ovq");
    std::string testStyleText;
    std::string masterStyle = "Main";
    // The callbacks give the master style's name, the word for no style picture, and a picture's
    // size. The name is read at the time of the call, so a test can change masterStyle later. The
    // size is 40 by 30 for any picture, whatever the file holds.
    TestStyles styles{folder.path().toStdString(),
                      {[this] { return masterStyle; }, [] { return std::string("None"); },
                       [](const std::string&, int& width, int& height) {
                           width = 40;
                           height = 30;
                           return true;
                       }}};
};

// A QuestionStyle of 0 follows the test style. The white background shows whether styling took
// place, since Main turns it into clNavy.
const std::string settingsFollowingTest = "<qSettings><QuestionStyle>0</QuestionStyle><bgColour>clWhite</bgColour></qSettings>";

// A test style of "1" switches styling off for the whole test. It even overrules a page that names
// another style, and no style text is loaded.
TEST_F(TestStylesFixture, TestStyleOneLeavesEveryPageAsItIs)
{
    for (const std::string& page : {settingsFollowingTest + "<ovField><FieldStyle>0</FieldStyle></ovField>",
                                   std::string("<qSettings><QuestionStyle>Other</QuestionStyle></qSettings>")})
        EXPECT_EQ(styled(page, "1"), page);
    EXPECT_EQ(testStyleText, "");
}

TEST_F(TestStylesFixture, ThePageChoosesTheTestStyleAnotherStyleOrNone)
{
    // The picture names a style picture that Main has, so an unstyled page must also leave its
    // pictures alone.
    const std::string picture = "<ovPicture><PicStyle>star</PicStyle></ovPicture>";
    EXPECT_EQ(styled("<qSettings><bgColour>clWhite</bgColour></qSettings>" + picture),
              "<qSettings><bgColour>clWhite</bgColour></qSettings>" + picture); // no QuestionStyle: unstyled
    EXPECT_EQ(getTag(styled(settingsFollowingTest), "bgColour"), "clNavy");

    // The page's own style decides the colour here, although the test style is still Main.
    const std::string other = styled("<qSettings><QuestionStyle>Other</QuestionStyle></qSettings>" + picture);
    EXPECT_EQ(getTag(other, "bgColour"), "clYellow");
    // The style pictures still come from the test style's folder.
    EXPECT_EQ(getTag(other, "picFilePathAbs"), path("Styles/Main/star.gif"));
    // The exporter keeps the test style's text, also for a page with a style of its own.
    EXPECT_NE(testStyleText.find("<textName>title</textName>"), std::string::npos);

    // A style name without a file leaves the page as it was; it does not fall back to the test
    // style.
    EXPECT_EQ(styled("<qSettings><QuestionStyle>Unknown</QuestionStyle></qSettings>"),
              "<qSettings><QuestionStyle>Unknown</QuestionStyle></qSettings>");
}

TEST_F(TestStylesFixture, APageWithoutSettingsOrBackgroundGetsBoth)
{
    // The page's style choice is found wherever it stands, here outside any settings element.
    const std::string page = styled("<ovVideo><v>1</v></ovVideo><QuestionStyle>0</QuestionStyle>");
    // Searching backwards from position 0 can match at the very start alone, so the added
    // background must come first.
    EXPECT_EQ(page.rfind("<ovBackground>", 0), 0u);
    // The new settings element holds the colour and a space. The style choice that stood outside
    // is not moved into it.
    EXPECT_EQ(getTag(page, "qSettings"), "<bgColour>clNavy</bgColour> ");
    const std::string background = first(page, "ovBackground");
    // The absolute path is worked out from the Styles folder, while the relative path stays as the
    // style has it.
    EXPECT_EQ(getTag(background, "bgFilePathAbs"), path("Styles/Main/back.gif"));
    EXPECT_EQ(getTag(background, "bgFilePathRel"), "Main/back.gif");
    EXPECT_EQ(getTag(background, "bgPosition"), "5");
    EXPECT_EQ(getTag(background, "bgWidth"), "10");
    EXPECT_EQ(getTag(background, "bgHeight"), "20");
}

TEST_F(TestStylesFixture, AStylesBackgroundCannotReachOutOfTheStylesFolder)
{
    // From pages/page.ovq the style's ../outside.gif would reach the real outside.gif by way of
    // the page's own folder. One level deeper it points to pages/outside.gif, which does not
    // exist, so the file could be found through the Styles folder alone, and that way must be
    // refused.
    pagePath = path("pages/deep/page.ovq"); // where the style's path finds nothing
    const std::string background =
        first(styled("<qSettings><QuestionStyle>Escaping</QuestionStyle></qSettings>"), "ovBackground");
    // A refused background gets the path 0, the same value that the style itself uses for no
    // absolute path.
    EXPECT_EQ(getTag(background, "bgFilePathAbs"), "0");
    EXPECT_EQ(getTag(background, "bgFilePathRel"), "../outside.gif");
}

// After styling, the page holds its background, its settings, the untouched rest, then the
// object kinds in a fixed order, each kind in its old order.
TEST_F(TestStylesFixture, ObjectsComeBackKindByKindInTheirOrder)
{
    // The input is deliberately out of order: feedback first, and a video and a second text after
    // the first text.
    const std::string page = styled(settingsFollowingTest
                                    + "<ovFeedback><FeedbackName>f</FeedbackName></ovFeedback><ovText><textName>a</textName></ovText>"
                                      "<ovVideo>v</ovVideo><ovText><textName>b</textName></ovText><ovField>x</ovField>");
    // The video stands for the untouched rest, between the settings and the first styled kind.
    const std::vector<std::string> order = {"<ovBackground>", "<qSettings>", "<ovVideo>", "<ovText><", "<ovField>",
                                            "<ovFeedback>"};
    std::size_t last = 0;
    for (const std::string& marker : order) {
        const auto at = page.find(marker);
        ASSERT_NE(at, std::string::npos) << marker;
        EXPECT_GE(at, last) << marker;
        last = at;
    }
    // Sorting by kind must not turn round the two texts within their kind.
    EXPECT_LT(page.find("<textName>a</textName>"), page.find("<textName>b</textName>"));
    EXPECT_EQ(page.find("<ovButton>"), std::string::npos); // a page without buttons gets none
}

TEST_F(TestStylesFixture, FieldsDragItemsMenusAndShapesFollowingThePageTakeItsLooks)
{
    // The three fields follow the page, keep their own looks, and name a style that has no field
    // sample. The last two must both stay at Verdana, for different reasons.
    const std::string page = styled(settingsFollowingTest
                                    + "<ovField><FieldStyle>0</FieldStyle><FieldFontName>Verdana</FieldFontName></ovField>"
                                      "<ovField><FieldStyle>1</FieldStyle><FieldFontName>Verdana</FieldFontName></ovField>"
                                      "<ovField><FieldStyle>Other</FieldStyle><FieldFontName>Verdana</FieldFontName></ovField>"
                                      "<ovDrag><DragStyle>0</DragStyle></ovDrag><ovMenu><MenuStyle>0</MenuStyle></ovMenu>"
                                      "<ovShape><SStyle>0</SStyle><ShapeColor>clRed</ShapeColor></ovShape>");
    // cutTag removes the first element of a kind and returns its content, so repeated calls on
    // this copy walk through the fields in order. The uncut page is still needed for the other
    // kinds.
    std::string rest = page;
    const std::string following = cutTag(rest, "ovField");
    EXPECT_EQ(getTag(following, "FieldFontName"), "Courier");
    EXPECT_EQ(getTag(following, "FieldBorder"), "0");
    EXPECT_EQ(getTag(following, "FieldFontColour"), ""); // the sample lacks it
    EXPECT_EQ(getTag(cutTag(rest, "ovField"), "FieldFontName"), "Verdana");
    EXPECT_EQ(getTag(cutTag(rest, "ovField"), "FieldFontName"), "Verdana");
    EXPECT_EQ(getTag(first(page, "ovDrag"), "DragColour"), "clAqua");
    EXPECT_EQ(getTag(first(page, "ovMenu"), "MenuBackColour"), "clSilver");
    // The shape's own clRed gives way to the sample's colour.
    EXPECT_EQ(getTag(first(page, "ovShape"), "ShapeColor"), "clTeal");
    EXPECT_EQ(getTag(first(page, "ovShape"), "ShapeShape"), "2");
}

TEST_F(TestStylesFixture, ButtonImagesComeFromTheStylesButtonFolder)
{
    // ButtonStyle 0 leads through the page's style to the button sample of Main, which names the
    // folder Blue. The s3 image is set because Blue has none to replace it with.
    const std::string button = "<ovButton><ButtonStyle>0</ButtonStyle><s3>mine.gif</s3></ovButton>";
    const std::string blue = first(styled(settingsFollowingTest + button), "ovButton");
    EXPECT_EQ(getTag(blue, "s1"), path("buttons/Blue/s1.gif"));
    // Next to the absolute path the button keeps one relative to the page, under the same name
    // with an r added.
    EXPECT_EQ(getTag(blue, "s1r"), relativePath(pagePath, path("buttons/Blue/s1.gif")));
    // Blue has s2 as a JPEG alone, so that is taken.
    EXPECT_EQ(getTag(blue, "s2"), path("buttons/Blue/s2.jpg"));
    EXPECT_EQ(getTag(blue, "s3"), "mine.gif"); // no such image: left as it was

    // Style "2" stands for the standard images; a GIF wins over a JPEG of the same name.
    const std::string standard =
        first(styled("<qSettings><QuestionStyle>Other</QuestionStyle></qSettings>" + button), "ovButton");
    EXPECT_EQ(getTag(standard, "s1"), path("buttons/s1.gif"));
    EXPECT_EQ(getTag(standard, "tf1"), path("buttons/tf1.jpg"));

    // A button with a style of 1 is not touched: not even empty image entries are added.
    const std::string own = "<ovButton><ButtonStyle>1</ButtonStyle></ovButton>";
    EXPECT_EQ(first(styled(settingsFollowingTest + own), "ovButton"), "<ButtonStyle>1</ButtonStyle>");
}

TEST_F(TestStylesFixture, TextsTakeTheSampleTheirNameSuggests)
{
    // One text for each way to a sample: a name containing "title", a name that matches nothing
    // and gets Body, a sample named by TextSubStyle, a text with its own looks, and a text that
    // names another style.
    const std::string page = styled(settingsFollowingTest
                                    + "<ovText><textName>Question title 2</textName><TextStyle>0</TextStyle></ovText>"
                                      "<ovText><textName>Answer</textName><TextStyle>0</TextStyle></ovText>"
                                      "<ovText><textName>Chosen</textName><TextSubStyle>title</TextSubStyle></ovText>"
                                      "<ovText><textName>Own</textName><TextStyle>1</TextStyle><ovFontSize>9</ovFontSize></ovText>"
                                      "<ovText><textName>Elsewhere</textName><TextStyle>Other</TextStyle></ovText>");
    // Each cut takes the next text, so the checks below must keep the order in which the texts
    // were written.
    std::string rest = page;
    EXPECT_EQ(getTag(cutTag(rest, "ovText"), "ovFontSize"), "20");
    const std::string answer = cutTag(rest, "ovText");
    EXPECT_EQ(getTag(answer, "ovFontSize"), "11");
    EXPECT_EQ(getTag(answer, "textbg"), "1");
    // No TextStyle is given here; the sub-style alone leads to the bold title sample.
    EXPECT_EQ(getTag(cutTag(rest, "ovText"), "ovBold"), "1");
    EXPECT_EQ(getTag(cutTag(rest, "ovText"), "ovFontSize"), "9");
    // The font comes from the Body sample of Other, since that style has no other text sample.
    EXPECT_EQ(getTag(cutTag(rest, "ovText"), "ovFontName"), "Times");
}

TEST_F(TestStylesFixture, OffsetsMoveATextWithItsAnimationStepsExceptInPackages)
{
    // The second animation step has its own position, which shows that the steps are shifted by
    // the same amount as the text and not set to the text's place.
    const std::string text = settingsFollowingTest
        + "<ovText><TextStyleAdjust>2</TextStyleAdjust><textLeft>100</textLeft><textTop>50</textTop>"
          "<ovA0><aLeft>1</aLeft><aTop>2</aTop></ovA0><ovA1><aLeft>30</aLeft><aTop>40</aTop></ovA1></ovText>";
    // With the offsets 10 and -5, the text goes from 100, 50 to 110, 45, the first step from 1, 2
    // to 11, -3, and the second step's top from 40 to 35. A result below zero is kept.
    const std::string moved = first(styled(text), "ovText");
    EXPECT_EQ(getTag(moved, "textLeft"), "110");
    EXPECT_EQ(getTag(moved, "textTop"), "45");
    EXPECT_EQ(getTag(getTag(moved, "ovA0"), "aLeft"), "11");
    EXPECT_EQ(getTag(getTag(moved, "ovA0"), "aTop"), "-3");
    EXPECT_EQ(getTag(getTag(moved, "ovA1"), "aTop"), "35");

    // The same page in the mode without offsets stays at 100, and its second step at 30.
    const std::string kept = first(styled(text, "Main", TestStyles::modeNoOffsets), "ovText");
    EXPECT_EQ(getTag(kept, "textLeft"), "100");
    EXPECT_EQ(getTag(getTag(kept, "ovA1"), "aLeft"), "30");
}

// A style that has no text sample does not leave the text's own looks in place: they are emptied.
TEST_F(TestStylesFixture, AStyleWithoutTextSamplesEmptiesTheTextLooks)
{
    const std::string text = first(
        styled("<qSettings><QuestionStyle>NoSamples</QuestionStyle></qSettings>"
               "<ovText><ovFontName>Verdana</ovFontName><ovBold>1</ovBold><textbgColour>clRed</textbgColour></ovText>"),
        "ovText");
    // Most of these tags are not in the text at all beforehand, so they must be added empty as
    // well as cleared.
    for (const char* tag : {"ovFontName", "ovFontSize", "ovFontColour", "ovBold", "ovItalic", "ovUnderline",
                            "ovAlignment", "textbg", "textbgSpace", "textLineColour", "textbgColour"}) {
        // Looks for the empty pair of tags itself, because getTag gives an empty string for a
        // missing tag too.
        EXPECT_NE(text.find(std::string("<") + tag + "></" + tag + ">"), std::string::npos) << tag;
    }
}

TEST_F(TestStylesFixture, FeedbackBoxesTakeTheirSampleOrTheStylesBoxesInTurn)
{
    // Three boxes: one whose name contains a sample's name, one that matches nothing, and one with
    // its own style, which must get no colour although it bears the exact name of a sample.
    const std::string named = styled(settingsFollowingTest
                                     + "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>Wrong answer</FeedbackName></ovFeedback>"
                                       "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>Other</FeedbackName></ovFeedback>"
                                       "<ovFeedback><FBStyle>1</FBStyle><FeedbackName>Wrong</FeedbackName></ovFeedback>");
    std::string rest = named;
    EXPECT_EQ(getTag(cutTag(rest, "ovFeedback"), "FeedbackColor"), "clRed");
    EXPECT_EQ(getTag(cutTag(rest, "ovFeedback"), "FeedbackColor"), "clLime"); // "Correct" when nothing fits
    EXPECT_EQ(getTag(cutTag(rest, "ovFeedback"), "FeedbackColor"), "");

    // No sample named "Correct": the boxes that find nothing take the style's boxes one by one.
    const std::string inTurn = styled("<qSettings><QuestionStyle>NoSamples</QuestionStyle></qSettings>"
                                      "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>a</FeedbackName></ovFeedback>"
                                      "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>b</FeedbackName></ovFeedback>"
                                      "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>c</FeedbackName></ovFeedback>");
    // The style has two boxes for the three on the page: a takes the first, b the second, and c
    // finds none left and stays exactly as it was.
    rest = inTurn;
    EXPECT_EQ(getTag(cutTag(rest, "ovFeedback"), "FeedbackColor"), "clMaroon");
    EXPECT_EQ(getTag(cutTag(rest, "ovFeedback"), "FeedbackColor"), "clOlive");
    EXPECT_EQ(cutTag(rest, "ovFeedback"), "<FBStyle>0</FBStyle><FeedbackName>c</FeedbackName>");

    // The next page starts again with the style's first box.
    const std::string next = styled("<qSettings><QuestionStyle>NoSamples</QuestionStyle></qSettings>"
                                    "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>a</FeedbackName></ovFeedback>");
    // The count of boxes used belongs to one page. If it lasted longer, this box would get no
    // colour, as c did.
    EXPECT_EQ(getTag(first(next, "ovFeedback"), "FeedbackColor"), "clMaroon");
}

TEST_F(TestStylesFixture, StylePicturesReplaceAPicturesFile)
{
    // For ../secret there is a file Styles/secret.gif, so that picture keeps its own file because
    // of where the name leads, not because nothing was found.
    const std::string page =
        styled(settingsFollowingTest
               + "<ovPicture><PicStyle>star</PicStyle><picOverFilePathAbs>/o.gif</picOverFilePathAbs></ovPicture>"
                 "<ovPicture><PicStyle>None</PicStyle><picFilePathAbs>/mine.gif</picFilePathAbs></ovPicture>"
                 "<ovPicture><PicStyle>../secret</PicStyle><picFilePathAbs>/mine.gif</picFilePathAbs></ovPicture>"
                 "<ovPicture><PicStyle>missing</PicStyle><picFilePathAbs>/mine.gif</picFilePathAbs></ovPicture>");
    std::string rest = page;
    const std::string star = cutTag(rest, "ovPicture");
    EXPECT_EQ(getTag(star, "picFilePathAbs"), path("Styles/Main/star.gif"));
    // Relative to where the background was found last: the Styles folder here.
    EXPECT_EQ(getTag(star, "picFilePathRel"), "Main/star.gif");
    // The picture for the mouse-over state is reset, so the page's own /o.gif does not appear over
    // a style picture.
    EXPECT_EQ(getTag(star, "picOverFilePathAbs"), "0");
    // Width and height are those that the fixture's size callback reports.
    EXPECT_EQ(getTag(star, "PictureWidth"), "40");
    EXPECT_EQ(getTag(star, "PictureHeight"), "30");
    // The word for no style picture, a name leading out of the style's folder, a missing picture.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(getTag(cutTag(rest, "ovPicture"), "picFilePathAbs"), "/mine.gif") << i;
}

// Calls applyTestStyle directly, because styled would hide the changed style name and share one
// style text between the two jobs.
TEST_F(TestStylesFixture, TheRunKeepsItsStyleAcrossJobs)
{
    // A style of "0" asks for the master style, whose name is written back into this variable.
    std::string jobStyle = "0";
    std::string page = settingsFollowingTest;
    styles.applyTestStyle(jobStyle, pagePath, page, TestStyles::modeFull, testStyleText);
    EXPECT_EQ(jobStyle, "Main"); // the master style's name, for the later pages of the job
    EXPECT_EQ(getTag(page, "bgColour"), "clNavy");

    // A second job whose style is not found keeps the style of the first.
    std::string secondStyle = "Gone";
    std::string secondPage = settingsFollowingTest;
    // Starts empty, so the text checked below must have been filled in by the second call from the
    // style that was kept.
    std::string secondText;
    styles.applyTestStyle(secondStyle, pagePath, secondPage, TestStyles::modeFull, secondText);
    EXPECT_EQ(getTag(secondPage, "bgColour"), "clNavy");
    EXPECT_NE(secondText.find("<textName>title</textName>"), std::string::npos);
}

// The counterpart of the test above: nothing has been loaded yet, so there is no earlier style to
// keep.
TEST_F(TestStylesFixture, AStyleNotFoundAtTheStartOfARunStylesNothing)
{
    EXPECT_EQ(styled(settingsFollowingTest, "Gone"), settingsFollowingTest);
    // An empty master style leaves "0" with nothing to stand for. This works as a second case
    // because the call before it found no style either; had it found one, the run would have kept
    // it.
    masterStyle = "";
    EXPECT_EQ(styled(settingsFollowingTest, "0"), settingsFollowingTest);
}

} // namespace
