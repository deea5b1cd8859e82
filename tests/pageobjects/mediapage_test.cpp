// A page with a picture in each sizing mode, a missing picture, a feedback box holding a picture
// and a shape, and a video whose frame size has arrived, grabbed as the author sees it in the
// editor: the layout of the kinds together, checked at a few telling pixels and saved for a look
// (media-page.png).
#include "fakemediabackend.h"
#include "keptpictures.h"
#include "pageobjectstest.h"
#include "picturefiles.h"
#include "tagtext.h"

namespace {

// Builds one page from generated files and compares single pixels of its grab with the layout
// expected. pictureAt turns a sizing mode and a box into property text, sample supplies a picture
// whose halves and edge tell stretching, centring and cropping apart, and the fake media backend
// reports a video size without a player. Objects are created first, then their properties are
// edited, the view is refreshed and the frame size delivered; the grab comes last.
class MediaPage : public PageObjectsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the host.
        PageObjectsTest::SetUp();
        host->document().filePath = files.path("pages/page.ovq");
        host->resize(760, 470);
    }

    // 60 × 40: red left half, blue right half, a black edge two pixels wide.
    static picture::Image sample()
    {
        picture::Image image = PictureFiles::filled(60, 40, Qt::red);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                // Four bytes per pixel, rows without padding: the last pixel (59, 39) starts at
                // (39 * 60 + 59) * 4 = 9596 of 9600 bytes. The fourth byte keeps what filled()
                // gave it.
                std::uint8_t* pixel = image.rgba.data() + (std::size_t(y) * 60 + std::size_t(x)) * 4;
                const bool edge = x < 2 || y < 2 || x >= 58 || y >= 38;
                pixel[0] = edge ? 0 : (x < 30 ? 255 : 0);
                pixel[1] = 0;
                pixel[2] = edge ? 0 : (x < 30 ? 0 : 255);
            }
        }
        return image;
    }

    static std::string pictureAt(const std::string& id, const std::string& file, int sizing, QRect box,
                                 const std::string& feedback = "0")
    {
        std::string text = ovPicture::defaultProps(feedback) + "<id>" + id + "</id><PictureName>" + id + "</PictureName>";
        text = setTag(text, "picFilePathAbs", file);
        text = setTag(text, "picPosition", std::to_string(sizing));
        text = setTag(text, "PictureLeft", std::to_string(box.x()));
        text = setTag(text, "PictureTop", std::to_string(box.y()));
        text = setTag(text, "PictureWidth", std::to_string(box.width()));
        return setTag(text, "PictureHeight", std::to_string(box.height()));
    }

    PictureFiles files;
    // A fixture member is constructed before SetUp runs, so the fake is in place before the test
    // creates its video.
    FakeMediaBackend media;
};

TEST_F(MediaPage, PicturesInEachSizingModeABoxAndAVideoLookRight)
{
    const std::string file = files.writeJpeg("pages/sample.jpg", sample());
    // The GIF copy serves the checks for exact colours inside a picture; JPEG is lossy, so the
    // JPEG copies are checked only beside the picture.
    const std::string gif = files.writeGif("pages/sample.gif", sample());
    host->changeSetting("windowSize", "1"); // a page of 800 x 554
    host->CreatePicture(pictureAt("P0", file, 0, {20, 20, 120, 90}));
    host->CreatePicture(pictureAt("P1", file, 1, {160, 20, 120, 90}));
    const std::string framed = setTag(pictureAt("P2", gif, 2, {300, 20, 120, 90}), "picturebg", "4");
    host->CreatePicture(setTag(framed, "picturebgColour", "clNavy"));
    host->CreatePicture(pictureAt("P3", file, 3, {440, 20, 120, 90}));
    host->CreatePicture(pictureAt("P9", gif, 9, {580, 20, 120, 90}));
    host->CreatePicture(pictureAt("Pmissing", "/nowhere/lost.jpg", 2, {20, 330, 200, 100}));

    host->CreateFeedback(ovFeedback::defaultProps() + "<id>FBbox</id><FeedbackName>Correct</FeedbackName>");
    host->CreatePicture(pictureAt("Pin", file, 1, {20, 20, 60, 40}, "FBbox"));
    host->CreateShape(setTag(setTag(setTag(ovShape::defaultProps(), "feedback", "FBbox"), "ShapeLeft", "120"), "ShapeTop", "10") +
                      "<id>Sin</id><ShapeName>in</ShapeName>");
    ovFeedback* box = host->feedbacks[0];
    // The properties are written directly into the text here, without an inspector edit;
    // refreshPageView below brings the widgets in line with them.
    box->props = setTag(setTag(box->props, "FeedbackWidth", "300"), "FeedbackTop", "160");
    box->props = setTag(box->props, "FeedbackLeft", "20");

    const std::string movie = files.writeBytes("pages/film.avi", "RIFF\x10\0\0\0AVI LIST");
    host->CreateVideo(ovVideo::defaultProps() + "<id>Vfilm</id><VideoName>film</VideoName>");
    ovVideo* video = host->videos[0];
    video->props = setTag(setTag(setTag(video->props, "videoFilePathAbs", movie), "VideoLeft", "360"), "VideoTop", "170");
    host->refreshPageView();
    media.deliverFrameSize(320, 240);
    box->SetSelected(true);

    const QImage page = host->page().pageArea()->grab().toImage();
    keepPicture(page, "media-page.png");

    // Point (70, 60) lies outside a 60 x 40 picture at the top left corner, but would lie inside a
    // centred or stretched one.
    EXPECT_EQ(page.pixelColor(20 + 70, 20 + 60), QColor(Qt::white)) << "mode 0 leaves the box's rest empty";
    EXPECT_EQ(page.pixelColor(580 + 59, 20 + 39), QColor(Qt::black)) << "mode 9 gives the box the picture's size";
    EXPECT_EQ(page.pixelColor(580 + 61, 20 + 41), QColor(Qt::white));
    // Stretched to 120 pixels the halves meet at x = 60, so 10 is red and 100 is blue; the black
    // edge grows to about 4 pixels and stays clear of both points.
    EXPECT_EQ(page.pixelColor(300 + 10, 20 + 60), QColor(Qt::red)) << "mode 2 stretches the picture over the box";
    EXPECT_EQ(page.pixelColor(300 + 100, 20 + 60), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(300 - 2, 20 + 60), QColor(0, 0, 128)) << "the navy box 4 pixels wide";
    EXPECT_EQ(page.pixelColor(440 + 5, 20 + 5), QColor(Qt::white)) << "mode 3 centres the picture";
    EXPECT_EQ(page.pixelColor(20 + 100, 330 + 50), QColor(Qt::red)) << "the missing picture's placeholder";
    EXPECT_EQ(box->boxPanel()->geometry(), QRect(20, 160, 300, 120));
    // The panel is 2 pixels larger each way than the 320 x 240 frame delivered, with the play
    // bar's height added below.
    EXPECT_EQ(video->videoPanel()->geometry(), QRect(360, 170, 322, 242 + FakeMediaBackend::playBarHeight));
}

} // namespace
