// Pictures on the web page: frame, picture, rollover and down divs, the events of a press (down
// picture, sound page, start of the test, link), the names by the picture's index in its layer
// pass, the feedback box a picture may lie in, and the default start-test button.
#include "sections.h"

#include "filebytes.h"
#include "picture.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::preparedPage;

// A picture with the given tags, the rest as the editor stores them (the first of a tag counts).
std::string pictureObject(const std::string& tags)
{
    return tags + "<id>P1</id><feedback>0</feedback><PictureLeft>10</PictureLeft><PictureTop>20</PictureTop><PictureWidth>100"
           "</PictureWidth><PictureHeight>50</PictureHeight><picFilePathAbs>rn1.jpg</picFilePathAbs><picOverFilePathAbs>0"
           "</picOverFilePathAbs><picDownFilePathAbs>0</picDownFilePathAbs><picAudioAbs>0</picAudioAbs>";
}

// The main image's tag, from "<img" to its end.
std::string mainImage(const std::string& body)
{
    const std::size_t start = body.find("<img");
    return start == std::string::npos ? "" : body.substr(start, body.find('>', start) + 1 - start);
}

// Every piece at once: a frame, the three pictures, a sound, a link and an animation.
TEST(Pictures, FramedPictureWithRolloverDownSoundAndLink)
{
    webtest::SectionRun section;
    writePicture(section.run, section.page,
                 pictureObject("<picturebg>3</picturebg><picturebgColour>clRed</picturebgColour><picOverFilePathAbs>rn2.jpg"
                         "</picOverFilePathAbs><picDownFilePathAbs>rn3.jpg</picDownFilePathAbs><picAudioAbs>rn4.mp3"
                         "</picAudioAbs><PictureLink>next.htm</PictureLink>" + webtest::moveStep),
                 0);
    webtest::expectGolden(section.page.pageBody, "pictures/framed.html");
    EXPECT_EQ(section.page.animationList, "[[['P1bg',-3],['P10div',0],['P10rolldiv',0],['P10downdiv',0]],0,-1,"
                                          "[0,25,10,20,100,200,1]], ");
    EXPECT_EQ(filebytes::read(section.web.resourceFolder() + "q0s.htm"),
              " <audio id=\"ov\" src=\"rn4.mp3\" autoplay></audio>");
}

// A picture without file writes nothing, not even its frame; picPosition 0 clips the divs to the
// box and leaves the image its own size; a plain picture has no mouse handlers.
TEST(Pictures, NoFileClippingAndPlainPicture)
{
    webtest::SectionRun none;
    writePicture(none.run, none.page, pictureObject("<picturebg>2</picturebg><picFilePathAbs>0</picFilePathAbs>" + webtest::moveStep), 0);
    EXPECT_EQ(none.page.pageBody, "");
    EXPECT_EQ(none.page.animationList, "");

    webtest::SectionRun clipped;
    writePicture(clipped.run, clipped.page, pictureObject("<picPosition>0</picPosition>"), 0);
    EXPECT_EQ(clipped.page.pageBody,
              "<div id=\"P10div\" style=\"position: absolute; top: 20px; left: 10px; width: 100px; height: 50px; "
              "clip:rect(auto,100,50,auto); z-index: 10; visibility: visible; \">\r"
              "<img src=\"rn1.jpg\" name=\"P10\"  border=\"0\"> </div>\r");

    webtest::SectionRun plain;
    writePicture(plain.run, plain.page, pictureObject("<PictureLink> </PictureLink>"), 0);
    EXPECT_EQ(mainImage(plain.page.pageBody), "<img src=\"rn1.jpg\" name=\"P10\" width=\"100\" height=\"50\"  border=\"0\">");
}

// The link of a press: a bank becomes its web test; a web test loads it in place of its frames,
// a SCORM package and a single page as their mode says; a script link is no link.
TEST(Pictures, LinkActions)
{
    struct Case {
        const char* name;
        std::string tags;
        int outputKind;
        bool single;
        std::string up;
    };
    const Case cases[] = {
        {"bank in a web test", "<PictureLink>other.ovb</PictureLink>", ovExport::webTest, false,
         "onMouseUp=\"parent.location.href='other.html'; \" "},
        {"new window", "<PictureLink>a.htm</PictureLink><PictureLinkNewWindow>1</PictureLinkNewWindow>", ovExport::webTest,
         false, "onMouseUp=\"window.open('a.htm'); \" "},
        {"SCORM package", "<PictureLink>other.ovb</PictureLink>", ovExport::scormPackage, false,
         "onMouseUp=\"window.open('other.html'); \" "},
        {"single page", "<PictureLink>a.htm</PictureLink>", ovExport::webTest, true, "onMouseUp=\"location.href='a.htm'; \" "},
        {"quote in the link", "<PictureLink>it's.htm</PictureLink>", ovExport::webTest, false,
         "onMouseUp=\"parent.location.href='it\\&#39;s.htm'; \" "},
        {"script link", "<PictureLink>javascript:alert(1)</PictureLink>", ovExport::webTest, false, ""},
        {"no link", "<PictureLink>-empty45646-</PictureLink>", ovExport::webTest, false, ""},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        section.web.exporter.outputKind = c.outputKind;
        if (c.single)
            section.singlePage();
        writePicture(section.run, section.page, pictureObject(c.tags), 0);
        const std::string image = mainImage(section.page.pageBody);
        const std::size_t up = image.find("onMouseUp=");
        EXPECT_EQ(up == std::string::npos ? "" : image.substr(up, image.find(" border") - up), c.up) << c.name;
    }
}

// A sound page is named from the picture's key without its first six characters; inside a
// feedback box the press plays it in the question page's frame; in a single page it lies beside
// the page in the media folder.
TEST(Pictures, SoundPages)
{
    webtest::SectionRun section;
    section.page.pageNumber = 4;
    section.page.feedbackSlots[0] = {"Praise", "FB12345678901", "fb78901", "<html>"};
    writePicture(section.run, section.page, pictureObject("<id>P1234567890a</id><picAudioAbs>rn4.mp3</picAudioAbs>"), 2);
    writePicture(section.run, section.page,
                 pictureObject("<id>Pbox</id><picAudioAbs>rn4.mp3</picAudioAbs><feedback>Praise</feedback>" + webtest::moveStep), 0);
    EXPECT_NE(section.page.pageBody.find("onMouseDown=\"bs.location = 'q4s67890a2.htm'; \" "), std::string::npos);
    EXPECT_TRUE(paths::isExistingFile(section.web.resourceFolder() + "q4s67890a2.htm"));
    EXPECT_NE(section.page.feedbackSlots[0].html.find("onMouseDown=\"parent.bs.location = 'q4s.htm'; \" "),
              std::string::npos);
    EXPECT_EQ(section.page.animationList, "") << "a picture in a box is not animated";

    webtest::SectionRun single;
    single.singlePage();
    writePicture(single.run, single.page, pictureObject("<id>P1234567</id><picAudioAbs>C:\\m\\ding.wav</picAudioAbs>"), 0);
    EXPECT_NE(single.page.pageBody.find("bs.location = 'ovresources/q0s670.htm'; "), std::string::npos);
    ASSERT_EQ(single.output.sideFiles.size(), 1u);
    EXPECT_EQ(single.output.sideFiles[0].path, "ovresources/q0s670.htm");
    EXPECT_EQ(single.output.sideFiles[0].bytes, " <audio id=\"ov\" src=\"ovresources/ding.wav\" autoplay></audio>");
}

// Names count every picture block taken earlier in the same layer pass: A on layer 9 and B on
// layer 0 are both the first of their pass; a picture without a file still counts.
TEST(Pictures, NamesFollowTheIndexInTheLayerPass)
{
    webtest::WebJobFixture web;
    web.exporter.resourceFolder.clear();
    const auto on = [](const std::string& id, const std::string& layer, const std::string& file) {
        return element("ovPicture", pictureObject("<id>" + id + "</id><PictureLayer>" + layer + "</PictureLayer><picFilePathAbs>"
                                            + file + "</picFilePathAbs>"));
    };
    web.setPages({}, {preparedPage("", on("A", "9", "a.gif") + on("B", "0", "b.gif") + on("C", "0", "0") + on("D", "0", "d.gif"))});
    const std::string html = web.write("").html;
    EXPECT_NE(html.find("<div id=\"A0div\""), std::string::npos);
    EXPECT_NE(html.find("<div id=\"B0div\""), std::string::npos);
    EXPECT_NE(html.find("<div id=\"D2div\""), std::string::npos);
    EXPECT_EQ(html.find("C1div"), std::string::npos);
}

void writeStartTestPicture(const std::string& folder, int width, int height)
{
    picture::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    ASSERT_TRUE(filebytes::write(folder + "StartTest0.gif", picture::encodeGif(image).bytes).ok);
}

// A pre-test page gets the default start-test button, centred and 100 pixels above the middle,
// unless a picture named StartTest starts the test; on a question page that picture is ordinary,
// and one that names a feedback box (which a pre-test page lacks) is dropped without taking the
// button's place.
TEST(Pictures, StartTestPictureAndDefaultButton)
{
    webtest::WebJobFixture web;
    web.exporter.controlImageFolder = web.outputFolder();
    web.exporter.pageWidth = 640;
    web.exporter.pageHeight = 443;
    ASSERT_NO_FATAL_FAILURE(writeStartTestPicture(web.outputFolder(), 120, 40));
    const std::string startPicture = element("ovPicture", pictureObject("<PictureName>StartTest</PictureName>"));
    const std::string inABox = element("ovPicture", pictureObject("<PictureName>starttest</PictureName><feedback>Praise</feedback>"));
    web.setPages({preparedPage(""), preparedPage("", startPicture), preparedPage("", inABox)}, {preparedPage("", startPicture)});
    web.write();
    const std::string plain = filebytes::read(web.resourceFolder() + "p0.htm").value_or("");
    const std::string withPicture = filebytes::read(web.resourceFolder() + "p1.htm").value_or("");
    const std::string question = filebytes::read(web.resourceFolder() + "q0.htm").value_or("");

    const std::string attributes =
        "width=\"120\" height=\"40\" cache=\"true\" onMouseOver=\"document.getElementById('starttestdiv1').style.visibility = "
        "'visible';\" onMouseDown=\"document.getElementById('starttestdiv2').style.visibility = 'visible';\" \r"
        "onMouseOut=\"document.getElementById('starttestdiv1').style.visibility = 'hidden'; "
        "document.getElementById('starttestdiv2').style.visibility = 'hidden';\" \r"
        "onMouseUp=\"parent.control.startTest();\" border=\"0\">\r</div>\r";
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(plain.find("<div id=\"starttestdiv" + std::to_string(i) + "\" " + (i == 1 ? "class=\"roll\" " : "")
                             + "style=\"position: absolute; top: 121px; left: 260px; width: 120px; height: 40px; "
                               "z-index: 50; visibility: hidden; \">\r<img src=\"buttons/starttest"
                             + std::to_string(i) + ".gif\" " + attributes),
                  std::string::npos)
            << i;

    EXPECT_EQ(withPicture.find("starttestdiv"), std::string::npos);
    EXPECT_NE(mainImage(withPicture.substr(withPicture.find("P10div"))).find("name=\"stbutton\" width=\"100\" height=\"50\" "
                                                                              "onMouseDown=\"parent.control.startTest(); \" "),
              std::string::npos);
    EXPECT_EQ(question.find("starttest"), std::string::npos);
    const std::string boxed = filebytes::read(web.resourceFolder() + "p2.htm").value_or("");
    EXPECT_NE(boxed.find("starttestdiv0"), std::string::npos) << "a start picture that is dropped starts nothing";
    EXPECT_EQ(boxed.find("P10div"), std::string::npos);
    EXPECT_NE(question.find("name=\"P10\""), std::string::npos);
}

// Without the style's picture the button is 0 by 0 with its left edge at the middle.
TEST(Pictures, DefaultButtonWithoutTheStylePicture)
{
    webtest::SectionRun section;
    section.page.pass = 0;
    section.web.exporter.controlImageFolder = section.web.outputFolder() + "nowhere/";
    writeStartTestImage(section.run, section.page);
    EXPECT_NE(section.page.pageBody.find("top: 121px; left: 320px; width: 0px; height: 0px; "), std::string::npos);
}

// Values that travelled with the page stay inside their attributes and script strings.
TEST(Pictures, StoredValuesCannotChangeTheMarkup)
{
    webtest::SectionRun section;
    writePicture(section.run, section.page,
                 pictureObject("<id>P'\"x</id><PictureTop>1\" onload=\"x</PictureTop><picDownFilePathAbs>d.gif</picDownFilePathAbs>"
                         "<picFilePathAbs>a\"b.gif</picFilePathAbs>" + webtest::moveStep),
                 0);
    const std::string& body = section.page.pageBody;
    EXPECT_EQ(body.find("onload=\""), std::string::npos) << body;
    EXPECT_NE(body.find("document.getElementById('P\\&#39;\\&quot;x0downdiv')"), std::string::npos) << body;
    EXPECT_EQ(section.page.animationList.rfind("[[['P\\'\\\"x0div',0]", 0), 0u) << section.page.animationList;
}

} // namespace
