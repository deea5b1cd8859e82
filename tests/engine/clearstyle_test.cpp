// The test styles that ship with the programs ("Clear" and "Comic", written at build time): the
// engine finds them in the program folder, reads a page, further tags and pictures, and styles a
// page by it.
#include "enginefixture.h"

#include "filetags.h"
#include "keptpictures.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"

#include <QImage>

namespace {

using ShippedStyle = EngineFixture;

// The page handed to the engine has one object of each kind and few properties, so the values read
// back afterwards show what the style supplied or changed.
TEST_F(ShippedStyle, ClearStylesAPageOfTheMasterStyle)
{
    // The page below asks for style "0", and this value decides which style that turns out to be.
    writeValue("MasterStyleName", "Clear", enginekeys::common);
    writeValue("processfile", "<CreateChoice>9</CreateChoice>");
    TMainForm& engine = run();
    // The test writes no file at this path: the page itself travels as a string, and the path only
    // goes along with it.
    QTemporaryDir pages;
    const std::string pagePath = pages.path().toStdString() + "/page.ovq";
    std::string page = "<qSettings><QuestionStyle>0</QuestionStyle></qSettings>"
                       "<ovText><textName>Question title 1</textName><TextStyle>0</TextStyle><textLeft>20</textLeft>"
                       "<textTop>60</textTop><TextStyleAdjust>2</TextStyleAdjust></ovText>"
                       "<ovField><FieldStyle>0</FieldStyle></ovField>"
                       "<ovPicture><PicStyle>tick</PicStyle></ovPicture>"
                       "<ovFeedback><FBStyle>0</FBStyle><FeedbackName>Incorrect answer</FeedbackName></ovFeedback>";
    // A variable, not a literal, because the call replaces it: "0" goes in and the name of the
    // style used, "Clear", comes out.
    std::string testStyle = "0";
    engine.testStyles.applyTestStyle(testStyle, pagePath, page, TestStyles::modeFull, engine.exporter.testStyleText);
    EXPECT_EQ(testStyle, "Clear");

    const std::string styles = engine.testStyles.stylesFolder();
    EXPECT_EQ(styles, testenv::programFolder() + "Styles/");
    EXPECT_EQ(getTag(page, "bgColour"), "$00F8F4F0");
    EXPECT_EQ(getTag(getTag(page, "ovBackground"), "bgFilePathAbs"), styles + "Clear/clearband.gif");
    const std::string text = getTag(page, "ovText");
    EXPECT_EQ(getTag(text, "ovFontSize"), "18"); // the "title" sample
    // The page put the text at left 20 and top 60, so it ends 10 further right and 40 higher.
    EXPECT_EQ(getTag(text, "textLeft"), "30");   // moved by the offsets in Clear.txt
    EXPECT_EQ(getTag(text, "textTop"), "20");
    EXPECT_EQ(getTag(getTag(page, "ovField"), "FieldFontName"), "Verdana");
    EXPECT_EQ(getTag(getTag(page, "ovFeedback"), "FeedbackColor"), "$00DCDCF8");
    const std::string picture = getTag(page, "ovPicture");
    // The PicStyle "tick" has become a file in the style's own folder, and the width, which the
    // page did not give, came with it.
    EXPECT_EQ(getTag(picture, "picFilePathAbs"), styles + "Clear/tick.gif");
    EXPECT_EQ(getTag(picture, "PictureWidth"), "32");
    EXPECT_FALSE(engine.exporter.testStyleText.empty());
}

// Every picture of each shipped style decodes, and each style page opens as a page: a look at
// the band and the icons is saved for the eye.
TEST_F(ShippedStyle, ItsPicturesAndPageAreSound)
{
    const std::string styles = testenv::programFolder() + "Styles/";
    for (const std::string style : {"Clear", "Comic"}) {
        SCOPED_TRACE(style);
        const std::string page = ovOpen(styles + style + ".ovq");
        // With 0 as its second argument rfind looks at the start only, so this is a test of the
        // prefix.
        EXPECT_EQ(page.rfind("<ovQuestion><qSettings>", 0), 0u);
        EXPECT_EQ(getTag(page, "version"), "2");
        for (const char* name : {"title", "Body", "Question", "Note"})
            EXPECT_NE(page.find(std::string("<textName>") + name + "</textName>"), std::string::npos) << name;
        const std::string band = getTag(getTag(page, "ovBackground"), "bgFilePathRel");
        EXPECT_TRUE(band.starts_with(style + "/")) << band;
        QImage sheet(640, 100, QImage::Format_ARGB32);
        // The same colour as Clear's bgColour, $00F8F4F0, whose bytes run blue, green, red: F0 is
        // red 240, F4 green 244, F8 blue 248.
        sheet.fill(QColor(240, 244, 248));
        int left = 0;
        // The band's path loses its folder here, since the loop adds it again:
        // "Clear/clearband.gif" gives "clearband.gif".
        for (const std::string& name : {band.substr(style.size() + 1), std::string("tick.gif"), std::string("cross.gif"),
                                       std::string("star.gif"), std::string("arrow.gif")}) {
            QImage image(QString::fromStdString(styles + style + "/" + name));
            ASSERT_FALSE(image.isNull()) << name;
            // A picture wider than 100 is the band and goes to the top left corner; the others
            // stand in a row from y 60, at x 0, 40, 80 and 120. Transparent pixels leave the
            // background as it is, and rows below the sheet are dropped.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0 && (image.width() > 100 ? y : y + 60) < sheet.height())
                        sheet.setPixel(image.width() > 100 ? x : left + x, image.width() > 100 ? y : y + 60, image.pixel(x, y));
            if (image.width() <= 100)
                left += 40;
        }
        // The style is part of the name, so the second sheet does not replace the first.
        keepPicture(sheet, QString::fromStdString("orvandel-" + style + "-style.png"));
    }
}

} // namespace
