// Writes the test styles of the program folder's "Styles" folder: for each style its page
// (NAME.ovq, through the file envelope), its further tags (NAME.txt) and its pictures (NAME/).
//   makestyles <program folder>
//
// "Clear": a calm, readable look. White answer boxes on a pale page under a light blue band; dark
// slate and navy texts in Verdana; soft green and red feedback boxes.
// "Comic": a playful look, the master style of a first start. A sunny page under a peach band
// with polka dots; bold purple texts in a comic hand; a round panel; bright feedback boxes.
// Every text of a style is dark and everything behind one light, so that a text reads wherever
// a page puts it (the band included).
#include "ovfile.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// What sets one style apart: its colours (class library colour texts), fonts and pictures.
struct TextLook {
    int size;
    const char* colour;
    int bold, italic;
    const char* box; // textbg: "1" a box behind the text
    const char* boxColour;
    const char* lineColour;
};

struct Look {
    const char* name;     // the style's name: NAME.ovq, NAME.txt and the folder NAME/
    const char* idStem;   // in the sample objects' ids
    const char* font;
    const char* pageColour;
    TextLook title, body, question, note;
    const char* answerColour;     // texts of fields, menus and drag items
    const char* answerBackColour; // fields and menus
    const char* dragColour;
    int panelShape;               // ShapeShape: 1 rounded rectangle, 2 ellipse
    int panelPenWidth;
    const char* panelPenColour;
    const char* panelColour;
    const char* correctColour, *incorrectColour;
    const char* further;          // NAME.txt
    // The band across the top of the page (640 by 56) at a pixel.
    std::function<Rgb(double, double)> band;
    Rgb tickColour, crossColour, starColour, arrowColour;
    double stroke;                // half the width of the icons' strokes
};

// Light enough that every text of the style reads on the band as on the page.
constexpr Rgb clearBandFrom{206, 222, 240};
constexpr Rgb clearBandTo{232, 240, 250};

Rgb blend(Rgb from, Rgb to, double t)
{
    return {static_cast<int>(from.r + t * (to.r - from.r)), static_cast<int>(from.g + t * (to.g - from.g)),
            static_cast<int>(from.b + t * (to.b - from.b))};
}

// A picture of width by height whose pixels paint gives (alpha 0 for transparent).
picture::Image paint(int width, int height, const std::function<Rgb(double, double, int&)>& pixel)
{
    picture::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int alpha = 255;
            const Rgb colour = pixel(x + 0.5, y + 0.5, alpha);
            const std::size_t at = static_cast<std::size_t>(y * width + x) * 4;
            image.rgba[at] = static_cast<std::uint8_t>(colour.r);
            image.rgba[at + 1] = static_cast<std::uint8_t>(colour.g);
            image.rgba[at + 2] = static_cast<std::uint8_t>(colour.b);
            image.rgba[at + 3] = static_cast<std::uint8_t>(alpha);
        }
    return image;
}

double distanceToSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// A 32 by 32 icon: the colour where stroke says so, transparent elsewhere.
picture::Image icon(Rgb colour, const std::function<bool(double, double)>& stroke)
{
    return paint(32, 32, [&](double x, double y, int& alpha) {
        alpha = stroke(x, y) ? 255 : 0;
        return colour;
    });
}

bool insideStar(double x, double y)
{
    // Five points around the centre; a point is inside when it lies inside the star polygon.
    constexpr double pi = 3.14159265358979323846;
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 15.0 : 6.5;
        const double angle = -pi / 2 + i * pi / 5;
        px[i] = 16 + radius * std::cos(angle);
        py[i] = 16.5 + radius * std::sin(angle);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
            inside = !inside;
    return inside;
}

bool writePicture(const std::filesystem::path& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodeGif(image);
    return encoded.ok && saveOvFile(encoded.bytes, file.string());
}

std::string element(const std::string& kind, const std::string& properties)
{
    return "<" + kind + ">" + properties + "</" + kind + ">\r\n";
}

std::string textLooks(const Look& look, const TextLook& text)
{
    return std::string("<ovFontName>") + look.font + "</ovFontName><ovFontSize>" + std::to_string(text.size)
        + "</ovFontSize><ovFontColour>" + text.colour + "</ovFontColour><ovBold>" + std::to_string(text.bold)
        + "</ovBold><ovItalic>" + std::to_string(text.italic) + "</ovItalic><ovUnderline>0</ovUnderline><ovAlignment>0"
        + "</ovAlignment><textbg>" + text.box + "</textbg><textbgSpace>6</textbgSpace>" + "<textbgColour>"
        + text.boxColour + "</textbgColour><textLineColour>" + text.lineColour + "</textLineColour>";
}

std::string textSample(const Look& look, const std::string& name, int top, const std::string& words, const TextLook& text)
{
    return element("ovText", "<TextLayer>1</TextLayer><textLeft>20</textLeft><textTop>" + std::to_string(top)
                                 + "</textTop><TextStyleAdjust>0</TextStyleAdjust><textWidth>600</textWidth>"
                                   "<textHeight>-1</textHeight><TextLink>-empty45646-</TextLink>"
                                   "<scrollbars>0</scrollbars><TextLockPosition>0</TextLockPosition>"
                                   "<feedback>0</feedback><TextIsSubtitle>0</TextIsSubtitle><TextStyle>1</TextStyle>"
                                   "<ovString>"
                                 + words + "</ovString>" + textLooks(look, text) + "<id>T" + look.idStem + name
                                 + "</id><textName>" + name + "</textName>");
}

std::string feedbackSample(const Look& look, const std::string& name, int left, const char* colour)
{
    return element("ovFeedback", "<FeedbackLeft>" + std::to_string(left)
                                     + "</FeedbackLeft><FeedbackTop>300</FeedbackTop><FeedbackWidth>250</FeedbackWidth>"
                                       "<FeedbackHeight>100</FeedbackHeight><FBStyle>1</FBStyle>"
                                       "<FeedbackStyle>1</FeedbackStyle><FeedbackShow>1</FeedbackShow><FeedbackColor>"
                                     + colour + "</FeedbackColor><FeedbackLockPosition>0</FeedbackLockPosition>"
                                     + "<FeedbackSubStyle></FeedbackSubStyle><id>FB" + look.idStem + name
                                     + "</id><FeedbackName>" + name + "</FeedbackName>");
}

std::string bandFile(const Look& look)
{
    return std::string(look.idStem) + "band.gif";
}

std::string stylePage(const Look& look, const std::string& bandPath)
{
    const std::string id = look.idStem;
    const std::string font = look.font;
    std::string page = std::string("<ovQuestion><qSettings><version>2</version><ResultsText>-empty45646-</ResultsText>"
                                   "<xSize>640</xSize><ySize>434</ySize><bgColour>")
        + look.pageColour
        + "</bgColour><gridColour>clGray</gridColour>"
          "<numSelections>0</numSelections><QuestionStyle>1</QuestionStyle><tickFileAbs>0</tickFileAbs>"
          "<tickFileRel>0</tickFileRel><crossFileAbs>0</crossFileAbs><crossFileRel>0</crossFileRel>"
          "<qFinish>-2</qFinish><questionAudioAbs>0</questionAudioAbs><questionAudioRel></questionAudioRel>"
          "<xSnap>10</xSnap><ySnap>10</ySnap><isPreTest>0</isPreTest></qSettings>";
    // The band is found beside the style page by its relative path wherever the programs are.
    page += element("ovBackground", "<bgFilePathAbs>" + bandPath + "</bgFilePathAbs><bgFilePathRel>" + look.name + "/"
                                        + bandFile(look)
                                        + "</bgFilePathRel><bgPosition>1</bgPosition><bgHeight>56</bgHeight><bgWidth>640</bgWidth>");
    page += element("ovField", "<FieldLeft>20</FieldLeft><FieldTop>250</FieldTop><FieldWidth>200</FieldWidth>"
                               "<FieldHeight>26</FieldHeight><FieldFontName>"
                                   + font + "</FieldFontName>"
                               "<FieldEditType>0</FieldEditType><FieldResultsText>-empty45646-</FieldResultsText>"
                               "<FieldLockPosition>0</FieldLockPosition><FieldMarkIfIncorrect>0</FieldMarkIfIncorrect>"
                               "<FieldMarkIfNotSelected>0</FieldMarkIfNotSelected><fAnswers></fAnswers>"
                               "<FieldInitialValue></FieldInitialValue><FieldStyle>1</FieldStyle>"
                               "<FieldBorder>1</FieldBorder><FieldFontSize>11</FieldFontSize>"
                               "<FieldFontColour>"
                                   + look.answerColour + "</FieldFontColour><FieldBackColour>" + look.answerBackColour
                                   + "</FieldBackColour>"
                                     "<FieldFontStyle>0</FieldFontStyle><id>F"
                                   + id + "</id><FieldName>Answer box</FieldName>");
    page += element("ovMenu", "<MenuLeft>240</MenuLeft><MenuTop>250</MenuTop><MenuWidth>160</MenuWidth>"
                              "<MenuResultsText>-empty45646-</MenuResultsText><MenuLockPosition>0</MenuLockPosition>"
                              "<MenuFontName>"
                                  + font + "</MenuFontName><MenuFontSize>11</MenuFontSize>"
                                  "<MenuFontColour>" + look.answerColour + "</MenuFontColour><MenuBackColour>"
                                  + look.answerBackColour
                                  + "</MenuBackColour>"
                                    "<MenuFontStyle>0</MenuFontStyle><MenuStyle>1</MenuStyle>"
                                    "<MenuMarkIfNotSelected>0</MenuMarkIfNotSelected><mItems></mItems><id>M"
                                  + id + "</id><MenuName>Choice list</MenuName>");
    page += textSample(look, "title", 12, "Title of the page", look.title);
    page += textSample(look, "Body", 80, "Body text: the words of a question.", look.body);
    page += textSample(look, "Question", 120, "Question: what the candidate is asked.", look.question);
    page += textSample(look, "Note", 160, "Note: a hint in smaller type.", look.note);
    page += element("ovShape", "<ShapeLayer>5</ShapeLayer><ShapeLeft>420</ShapeLeft><ShapeTop>80</ShapeTop>"
                               "<ShapeWidth>200</ShapeWidth><ShapeHeight>120</ShapeHeight><ShapeShape>"
                                   + std::to_string(look.panelShape) + "</ShapeShape><ShapePenWidth>"
                                   + std::to_string(look.panelPenWidth) + "</ShapePenWidth><ShapePenColour>"
                                   + look.panelPenColour
                                   + "</ShapePenColour>"
                                     "<ShapePenStyle>0</ShapePenStyle><SStyle>1</SStyle><ShapeColor>"
                                   + look.panelColour
                                   + "</ShapeColor>"
                                     "<ShapeStyle>0</ShapeStyle><ShapeTransparent>0</ShapeTransparent>"
                                     "<ShapeLockPosition>0</ShapeLockPosition><feedback>0</feedback><id>S"
                                   + id + "</id><ShapeName>Panel</ShapeName>");
    page += feedbackSample(look, "Correct", 20, look.correctColour);
    page += feedbackSample(look, "Incorrect", 290, look.incorrectColour);
    page += element("ovButton", "<ButtonLayer>8</ButtonLayer><buttonLeft>20</buttonLeft><buttonTop>210</buttonTop>"
                                "<buttonWidth>24</buttonWidth><buttonHeight>24</buttonHeight><buttonStretch>0</buttonStretch>"
                                "<buttonType>0</buttonType><ButtonStyle>2</ButtonStyle>"
                                "<buttonResultsText>-empty45646-</buttonResultsText><ButtonLockPosition>0</ButtonLockPosition>"
                                "<id>B"
                                    + id + "</id><ButtonName>Answer button</ButtonName>");
    page += element("ovDrag", "<DragLeft>420</DragLeft><DragTop>250</DragTop><DragHeight>30</DragHeight>"
                              "<DragWidth>120</DragWidth><dragFilePathAbs>0</dragFilePathAbs><dragFilePathRel></dragFilePathRel>"
                              "<DragFontName>"
                                  + font + "</DragFontName><DragFontSize>11</DragFontSize>"
                                  "<DragFontColour>" + look.answerColour + "</DragFontColour><DragColour>" + look.dragColour
                                  + "</DragColour>"
                                    "<DragFontStyle>0</DragFontStyle><DragBorder>1</DragBorder><DragStyle>1</DragStyle>"
                                    "<DragResultsText>-empty45646-</DragResultsText><DragLockPosition>0</DragLockPosition>"
                                    "<id>D"
                                  + id + "</id><DragName>Drag item</DragName>");
    return page + " </ovQuestion>";
}

bool writeStyle(const std::filesystem::path& styles, const Look& look)
{
    const std::filesystem::path pictures = styles / look.name;
    std::error_code error;
    std::filesystem::create_directories(pictures, error);
    const picture::Image band = paint(640, 56, [&look](double x, double y, int&) { return look.band(x, y); });
    const double w = look.stroke;
    const picture::Image tick = icon(look.tickColour, [w](double x, double y) {
        return distanceToSegment(x, y, 6, 17, 13, 24) < w || distanceToSegment(x, y, 13, 24, 26, 8) < w;
    });
    const picture::Image cross = icon(look.crossColour, [w](double x, double y) {
        return distanceToSegment(x, y, 8, 8, 24, 24) < w || distanceToSegment(x, y, 24, 8, 8, 24) < w;
    });
    const picture::Image star = icon(look.starColour, insideStar);
    const picture::Image arrow = icon(look.arrowColour, [w](double x, double y) {
        return distanceToSegment(x, y, 6, 16, 24, 16) < w || distanceToSegment(x, y, 17, 8, 25, 16) < w
            || distanceToSegment(x, y, 17, 24, 25, 16) < w;
    });
    const std::string name = look.name;
    return writePicture(pictures / bandFile(look), band) && writePicture(pictures / "tick.gif", tick)
        && writePicture(pictures / "cross.gif", cross) && writePicture(pictures / "star.gif", star)
        && writePicture(pictures / "arrow.gif", arrow)
        && saveOvFile(stylePage(look, (pictures / bandFile(look)).generic_string()), (styles / (name + ".ovq")).string())
        && saveOvFile(look.further, (styles / (name + ".txt")).string());
}

const Look clear{
    "Clear", "clear", "Verdana", "$00F8F4F0",
    {18, "$005C341C", 1, 0, "0", "clWhite", "clWhite"},
    {11, "$00463C32", 0, 0, "0", "clWhite", "$00C8BEB4"},
    {12, "$00643A1E", 1, 0, "0", "clWhite", "$00C8BEB4"},
    {9, "$00645A50", 0, 1, "1", "$00FFFCF8", "$00D2C8BE"},
    "$00463C32", "clWhite", "$00FAEBDC",
    1, 1, "$00B48C60", "$00FCF2E8",
    "$00DCF5DC", "$00DCDCF8",
    // The second offset set lifts a text into the band above the page.
    "<textxoffset1>0</textxoffset1><textyoffset1>12</textyoffset1>"
    "<textxoffset2>10</textxoffset2><textyoffset2>-40</textyoffset2>\r\n",
    [](double x, double y) { return y > 53 ? Rgb{170, 195, 225} : blend(clearBandFrom, clearBandTo, x / 640.0); },
    {46, 139, 87}, {192, 57, 43}, {230, 170, 30}, {44, 82, 130},
    3.0,
};

// Peach warming to pink, with pale dots on a grid that every other row shifts by half; light
// enough that every text of the style reads on it.
Rgb comicBand(double x, double y)
{
    if (y > 51)
        return {255, 160, 80};
    const double cellX = std::fmod(x + (static_cast<int>(y / 28) % 2) * 14, 28.0) - 14;
    const double cellY = std::fmod(y, 28.0) - 14;
    if (std::hypot(cellX, cellY) < 5.5)
        return {255, 246, 200};
    return blend({255, 214, 160}, {255, 192, 204}, x / 640.0);
}

const Look comic{
    "Comic", "comic", "Comic Sans MS", "$00D8F8FF",
    {20, "$00641450", 1, 0, "0", "clWhite", "clWhite"},
    {12, "$00502850", 0, 0, "0", "clWhite", "$0060B4FF"},
    {13, "$008C1E64", 1, 0, "0", "clWhite", "$0060B4FF"},
    {10, "$00804060", 0, 1, "1", "$00E6FAFF", "$0060B4FF"},
    "$00502850", "$00F0FFFF", "$00B4E6FF",
    2, 3, "$001E8CFF", "$00C8F0FF",
    "$00B4F0B4", "$00C8B4FF",
    // The second offset set lifts a text into the band above the page.
    "<textxoffset1>0</textxoffset1><textyoffset1>10</textyoffset1>"
    "<textxoffset2>14</textxoffset2><textyoffset2>-42</textyoffset2>\r\n",
    comicBand,
    {30, 160, 60}, {220, 40, 90}, {150, 60, 200}, {255, 120, 20},
    4.0,
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makestyles <program folder>\n";
        return 2;
    }
    const std::filesystem::path styles = std::filesystem::absolute(argv[1]) / "Styles";
    for (const Look* look : {&clear, &comic})
        if (!writeStyle(styles, *look)) {
            std::cerr << "makestyles: cannot write the style " << look->name << "\n";
            return 1;
        }
    return 0;
}
