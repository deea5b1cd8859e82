// Writes the sample test that data/Samples holds (copied into the program folder's "Samples/"):
// a test list, "Sample test.ovl", of a welcome page and three questions (a picture, a sound and
// shapes, each with an answer field), and the picture and sound in "media/". Objects start from
// the page objects' own default texts; pages and the list are written as the editor writes them,
// with the language and configuration of the program folder. The sample is shipped, so its files
// name each other by paths relative to its folder only (in both tags of a pair): no path of the
// machine it was made on.
//   makesample <program folder> <sample folder>
// as in: build/tools/makesample build/bin data/Samples
#include "defaultsettings.h"
#include "filebytes.h"
#include "languagechoice.h"
#include "languagefile.h"
#include "mainwindowservices.h"
#include "ovbackground.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovshape.h"
#include "ovtext.h"
#include "paths.h"
#include "pcmwav.h"
#include "picture.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The page objects read their default words from the main window; the sample sets its own.
class NoMainWindow final : public MainWindowServices {
public:
    // Any message number reads as an empty text, so default words taken from here stay blank until
    // with() sets them.
    std::string messageText(int) const override { return {}; }
    const std::string& configText() const override { return configuration; }
    void HelpExecute() override {}
    ovSound& soundPlayer() override { return player; }

private:
    // Stays empty. It is a member because configText() returns a reference, which must outlive the
    // call.
    std::string configuration;
    ovSound player{false};
};

using Settings = std::vector<std::pair<const char*, std::string>>;

// Nothing is escaped. Callers rely on this to nest whole elements as the value, so a plain text
// passed here must not hold tag markers itself.
std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// A property text with some of its values replaced.
std::string with(std::string props, const Settings& settings)
{
    // Each replacement works on the result of the one before. The tags are bare pointers, which
    // holds because the callers pass string literals.
    for (const auto& [tag, value] : settings)
        props = setTag(props, tag, value);
    return props;
}

// Left edge and width are fixed: 30 + 580 ends at 610, inside the page width of 640 that page()
// sets. Only the top and the font size tell the texts of a page apart, so the caller must leave
// room between them.
std::string text(const std::string& id, const std::string& name, const std::string& shown, int top, int size, bool bold)
{
    return element("ovText", with(ovText::defaultProps("0"), {{"id", id},
                                                              {"textName", name},
                                                              {"ovString", shown},
                                                              {"textLeft", "30"},
                                                              {"textTop", std::to_string(top)},
                                                              {"textWidth", "580"},
                                                              {"ovFontSize", std::to_string(size)},
                                                              {"ovBold", bold ? "1" : "0"}}));
}

// Gives the field one accepted answer, at number 0: "Jupiter" becomes fa0 with the word and ft0
// with 1. The place is fixed, so a second field on the same page would cover the first.
std::string answerField(const std::string& id, const std::string& answer, const std::string& resultsText)
{
    return element("ovField", with(ovField::defaultProps(), {{"id", id},
                                                             {"FieldName", "Answer"},
                                                             {"FieldLeft", "30"},
                                                             {"FieldTop", "360"},
                                                             {"FieldWidth", "200"},
                                                             {"FieldResultsText", resultsText},
                                                             {"fAnswers", element("fa0", answer) + element("ft0", "1")}}));
}

// Shapes are 120 wide and share one top edge, so left alone keeps them apart: on the shapes page
// they span 60 to 180 and 240 to 360.
std::string shape(const std::string& id, int shapeKind, int left, const std::string& colour)
{
    return element("ovShape", with(ovShape::defaultProps(), {{"id", id},
                                                             {"ShapeShape", std::to_string(shapeKind)},
                                                             {"ShapeLeft", std::to_string(left)},
                                                             {"ShapeTop", "140"},
                                                             {"ShapeWidth", "120"},
                                                             {"ShapeHeight", "120"},
                                                             {"ShapeColor", colour},
                                                             {"ShapePenColour", "clNavy"}}));
}

// Both arguments must be complete elements, or empty. The settings join the fixed ones inside
// qSettings, while the objects follow the background as its siblings.
std::string page(const std::string& settings, const std::string& objects)
{
    return element("ovQuestion", element("qSettings", "<version>2</version><xSize>640</xSize><ySize>434</ySize>"
                                                          "<QuestionStyle>0</QuestionStyle><ovpsswrd></ovpsswrd>"
                                                          + settings)
                                     + element("ovBackground", ovBackground::defaultProps()) + objects);
}

// A planet with bands and a ring on a dark sky.
picture::Image planetPicture()
{
    constexpr int width = 240, height = 160;
    // Four bytes a pixel, 240 * 160 * 4 = 153600 in all. The loops below set every one of them,
    // alpha included.
    picture::Image image{width, height, std::vector<std::uint8_t>(width * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Offsets from the centre of the picture; dy grows downwards, so a positive dy is the
            // lower half.
            const double dx = x - 120.0, dy = y - 80.0;
            const double r = std::hypot(dx, dy);
            int red = 12, green = 16, blue = 40;
            // Hits about one pixel in 97 in a fixed pattern, so each run draws the same sky: in
            // row 0 the stars are at x 0, 97 and 194. Planet and ring are painted later and cover
            // the stars beneath them.
            if (((x * 7 + y * 13) % 97) == 0)
                red = green = blue = 230; // stars
            // Stretching dy before measuring turns a circle into a flat ellipse: the outer limit
            // of 96 reaches 96 pixels sideways but only 30 up or down.
            const double ring = std::hypot(dx, dy * 3.2);
            if (r < 52) {
                // Depends on dy alone, so the bands run level. One light and dark cycle takes
                // about 38 rows, and red swings between 170 and 240.
                const double band = std::sin(dy / 6.0);
                red = static_cast<int>(205 + 35 * band);
                green = static_cast<int>(150 + 30 * band);
                blue = static_cast<int>(95 + 20 * band);
                // Light comes from the upper left. Up to the diagonal through the centre the
                // factor is held at 1.15, then it falls: at dx = dy = 30 it is 1.15 - 0.5 = 0.65.
                const double shade = std::clamp(1.15 - (dx + dy) / 120.0, 0.45, 1.15);
                // The brightest band times 1.15 is about 276, which would wrap to a dark value
                // when stored in a byte; the limit keeps it at 255.
                red = std::min(255, static_cast<int>(red * shade));
                green = std::min(255, static_cast<int>(green * shade));
                blue = std::min(255, static_cast<int>(blue * shade));
            }
            // Beside the planet the ring is drawn all round, but over the disc only in the lower
            // half. That makes it pass in front below and behind above. This must come after the
            // disc, which would otherwise paint over it.
            if (ring > 78 && ring < 96 && (r >= 52 || dy > 0)) {
                red = 200;
                green = 190;
                blue = 160;
            }
            // Rows follow each other from the top: x 1, y 1 is pixel 241 and starts at byte 964.
            const std::size_t at = static_cast<std::size_t>(y * width + x) * 4;
            image.rgba[at] = static_cast<std::uint8_t>(red);
            image.rgba[at + 1] = static_cast<std::uint8_t>(green);
            image.rgba[at + 2] = static_cast<std::uint8_t>(blue);
            image.rgba[at + 3] = 255;
        }
    return image;
}

// Three rising notes as a 16-bit mono WAV file.
std::string chimeSound()
{
    constexpr std::uint32_t rate = 11025;
    constexpr double notes[] = {523.25, 659.25, 783.99};
    std::vector<std::int16_t> samples;
    // Whole-number division gives 2756 samples a note, just under a quarter of a second, and 8268
    // for the three.
    for (const double frequency : notes)
        for (std::uint32_t i = 0; i < rate / 4; ++i) {
            const double t = static_cast<double>(i) / rate;
            // t starts again at 0 with each note, so every note sets in at full strength and has
            // faded to about 0.22 at its end. The jump in loudness marks where the next note
            // begins, which the question about the number of notes depends on.
            const double envelope = std::exp(-6.0 * t);
            // The peak of 12000 stays well within the 16-bit limit of 32767, so the cast cannot
            // overflow.
            samples.push_back(static_cast<std::int16_t>(12000 * envelope * std::sin(2 * 3.14159265358979 * frequency * t)));
        }
    return pcmwav::mono16(samples, rate);
}

// Takes the picture and the sound as raw bytes; tag texts go through writePage and saveOvFile
// instead.
bool writeBytes(const std::string& file, const std::string& bytes)
{
    if (filebytes::write(file, bytes).ok)
        return true;
    std::cerr << "makesample: cannot write " << file << "\n";
    return false;
}

bool writePage(const std::string& file, const std::string& pageText)
{
    if (saveOvFile(pageText, file))
        return true;
    std::cerr << "makesample: cannot write " << file << "\n";
    return false;
}

} // namespace

// Ends with 0 when everything was written, 1 when a step failed and 2 when the arguments are not
// exactly two. After a failed write the run goes on, so the messages can name several files.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: makesample <program folder> <sample folder>\n";
        return 2;
    }
    NoMainWindow mainWindow;
    // Must come before the first defaultProps call, since the defaults look here for their words.
    // The object is a local of main and so outlasts all the page building.
    installMainWindow(&mainWindow);
    const std::string programFolder = paths::withTrailingSeparator(argv[1]);
    // Made absolute and ended with a separator because this exact text is cut out of the list's
    // references at the end.
    const std::string folder = paths::withTrailingSeparator(paths::storedPath(std::filesystem::absolute(argv[2])));
    // Makes missing parent folders as well and accepts a folder that is already there. It has to
    // run before the first write into "media/".
    std::filesystem::create_directories(paths::nativePath(folder + "media"));

    const std::string planet = folder + "media/planet.jpg";
    const std::string chime = folder + "media/chime.wav";
    const picture::Encoded jpeg = picture::encodeJpeg(planetPicture(), 85);
    // Each step runs only if the one before worked, so a picture that cannot be encoded also
    // leaves the chime unwritten. The pages are still made, and the exit code becomes 1.
    bool ok = jpeg.ok && writeBytes(planet, jpeg.bytes) && writeBytes(chime, chimeSound());

    // Shown at its own 240 by 160 size. It ends at 600 across and 280 down, clear of the page's
    // right edge and of the answer field at 360.
    const std::string picture = element(
        "ovPicture", "<id>P0000000sam1</id><PictureName>Planet</PictureName><PictureLeft>360</PictureLeft>"
                     "<PictureTop>120</PictureTop><PictureWidth>240</PictureWidth><PictureHeight>160</PictureHeight>"
                     "<PictureLayer>3</PictureLayer><feedback>0</feedback><picFilePathAbs>"
            "media/planet.jpg</picFilePathAbs><picFilePathRel>media/planet.jpg</picFilePathRel><picOverFilePathAbs>0"
                       "</picOverFilePathAbs><picDownFilePathAbs>0</picDownFilePathAbs><picAudioAbs>0</picAudioAbs>");
    // The order here is the order in which the references are added to the list.
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"Welcome.ovq",
         page("<isPreTest>1</isPreTest>",
              text("T0000000sam1", "Title", "Welcome to the sample test", 40, 18, true)
                  + text("T0000000sam2", "Explanation",
                         "Three short questions: one with a picture, one with a sound and one with shapes.", 100, 11,
                         false)
                  + shape("S0000000sam1", 0, 30, "clSkyBlue"))},
        {"Planets.ovq",
         page("", text("T0000000sam3", "Question", "Which planet is the largest in our solar system?", 40, 14, true)
                      + picture + answerField("F0000000sam1", "Jupiter", "[Question]"))},
        {"Listen.ovq",
         page("<questionAudioAbs>media/chime.wav</questionAudioAbs><questionAudioRel>media/chime.wav</questionAudioRel>",
              text("T0000000sam4", "Question", "Listen to the sound. How many notes do you hear?", 40, 14, true)
                  + answerField("F0000000sam2", "3", "Notes heard"))},
        // Every output draws shapes in its own way (a web page as rectangles, a test style in its
        // own form and colours), so the question asks what holds in all of them: how many there are.
        {"Shapes.ovq",
         page("", text("T0000000sam5", "Question", "How many shapes are there on this page?", 40, 14, true)
                      + shape("S0000000sam2", 0, 60, "clYellow") + shape("S0000000sam3", 2, 240, "clLime")
                      + answerField("F0000000sam3", "2", "Shapes"))},
    };
    testlistfile::List list;
    for (const auto& [name, pageText] : pages) {
        // Not a short-circuit "and": the page is written even when an earlier step failed.
        ok &= writePage(folder + name, pageText);
        list.references.push_back(testlistfile::newReference(folder + name));
    }

    const std::string languages = ovOpen(languagechoice::languageFile(programFolder, languagechoice::standardLanguage));
    const languagefile::EditorSection editor = languagefile::readEditorSection(languagefile::section(languages, "editor"));
    // Gives an empty text for a number the section lacks; if a number occurs twice, the later
    // entry counts. It holds the section by reference, so editor must stay alive while the lambda
    // is used.
    const auto languageText = [&editor](int n) {
        std::string found;
        for (const auto& [number, value] : editor.texts)
            if (number == n)
                found = value;
        return found;
    };
    // The fresh list's settings come from the program's configuration, and the four values given
    // here then replace its own.
    list.settingsText = with(defaultsettings::newListSettings(ovOpen(programFolder + "Settings/Config.ovc"), languageText),
                             {{"TestName", "Sample test"}, {"TestStyle", "Clear"}, {"ShowFeedback", "1"}, {"CreateChoice", "0"}});
    // The cut runs over the whole list text, so both tags of a reference are covered: with the
    // folder /work/Samples/, /work/Samples/Welcome.ovq becomes Welcome.ovq.
    const std::string listPath = folder + "Sample test.ovl";
    // The references, found from the sample's folder, lose that folder.
    if (!saveOvFile(replaceAll(testlistfile::fileText(list, listPath, ""), folder, ""), listPath)) {
        std::cerr << "makesample: cannot write " << listPath << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
