// Writes the test styles of the program folder's "Styles" folder: for each style its page
// (NAME.ovq, through the file envelope), its further tags (NAME.txt) and its pictures (NAME/).
//   makestyles <program folder>
//
// "Clear": a calm, readable look. White answer boxes on a pale page under a blue band; dark
// slate texts in Verdana; soft green and red feedback boxes.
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

constexpr Rgb bandDark{44, 82, 130};
constexpr Rgb bandLight{96, 140, 190};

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

std::string textSample(const std::string& name, int top, const std::string& words, const std::string& looks)
{
    return element("ovText", "<TextLayer>1</TextLayer><textLeft>20</textLeft><textTop>" + std::to_string(top)
                                 + "</textTop><TextStyleAdjust>0</TextStyleAdjust><textWidth>600</textWidth>"
                                   "<textHeight>-1</textHeight><TextLink>-empty45646-</TextLink>"
                                   "<scrollbars>0</scrollbars><TextLockPosition>0</TextLockPosition>"
                                   "<feedback>0</feedback><TextIsSubtitle>0</TextIsSubtitle><TextStyle>1</TextStyle>"
                                   "<ovString>"
                                 + words + "</ovString>" + looks + "<id>Tclear" + name + "</id><textName>" + name
                                 + "</textName>");
}

std::string textLooks(const char* font, int size, const char* colour, int bold, int italic, int alignment,
                      const char* box, const char* boxColour, const char* lineColour)
{
    return std::string("<ovFontName>") + font + "</ovFontName><ovFontSize>" + std::to_string(size)
        + "</ovFontSize><ovFontColour>" + colour + "</ovFontColour><ovBold>" + std::to_string(bold)
        + "</ovBold><ovItalic>" + std::to_string(italic) + "</ovItalic><ovUnderline>0</ovUnderline><ovAlignment>"
        + std::to_string(alignment) + "</ovAlignment><textbg>" + box + "</textbg><textbgSpace>6</textbgSpace>"
        + "<textbgColour>" + boxColour + "</textbgColour><textLineColour>" + lineColour + "</textLineColour>";
}

std::string feedbackSample(const std::string& name, int left, const char* colour)
{
    return element("ovFeedback", "<FeedbackLeft>" + std::to_string(left)
                                     + "</FeedbackLeft><FeedbackTop>300</FeedbackTop><FeedbackWidth>250</FeedbackWidth>"
                                       "<FeedbackHeight>100</FeedbackHeight><FBStyle>1</FBStyle>"
                                       "<FeedbackStyle>1</FeedbackStyle><FeedbackShow>1</FeedbackShow><FeedbackColor>"
                                     + colour + "</FeedbackColor><FeedbackLockPosition>0</FeedbackLockPosition>"
                                     + "<FeedbackSubStyle></FeedbackSubStyle><id>FBclear" + name
                                     + "</id><FeedbackName>" + name + "</FeedbackName>");
}

std::string clearPage(const std::string& bandPath)
{
    std::string page = "<ovQuestion><qSettings><version>2</version><ResultsText>-empty45646-</ResultsText>"
                       "<xSize>640</xSize><ySize>434</ySize><bgColour>$00F8F4F0</bgColour><gridColour>clGray</gridColour>"
                       "<numSelections>0</numSelections><QuestionStyle>1</QuestionStyle><tickFileAbs>0</tickFileAbs>"
                       "<tickFileRel>0</tickFileRel><crossFileAbs>0</crossFileAbs><crossFileRel>0</crossFileRel>"
                       "<qFinish>-2</qFinish><questionAudioAbs>0</questionAudioAbs><questionAudioRel></questionAudioRel>"
                       "<xSnap>10</xSnap><ySnap>10</ySnap><isPreTest>0</isPreTest></qSettings>";
    // The band is found beside the style page by its relative path wherever the programs are.
    page += element("ovBackground", "<bgFilePathAbs>" + bandPath + "</bgFilePathAbs><bgFilePathRel>Clear/clearband.gif"
                                    "</bgFilePathRel><bgPosition>1</bgPosition><bgHeight>56</bgHeight><bgWidth>640</bgWidth>");
    page += element("ovField", "<FieldLeft>20</FieldLeft><FieldTop>250</FieldTop><FieldWidth>200</FieldWidth>"
                               "<FieldHeight>26</FieldHeight><FieldFontName>Verdana</FieldFontName>"
                               "<FieldEditType>0</FieldEditType><FieldResultsText>-empty45646-</FieldResultsText>"
                               "<FieldLockPosition>0</FieldLockPosition><FieldMarkIfIncorrect>0</FieldMarkIfIncorrect>"
                               "<FieldMarkIfNotSelected>0</FieldMarkIfNotSelected><fAnswers></fAnswers>"
                               "<FieldInitialValue></FieldInitialValue><FieldStyle>1</FieldStyle>"
                               "<FieldBorder>1</FieldBorder><FieldFontSize>11</FieldFontSize>"
                               "<FieldFontColour>$00463C32</FieldFontColour><FieldBackColour>clWhite</FieldBackColour>"
                               "<FieldFontStyle>0</FieldFontStyle><id>Fclear</id><FieldName>Answer box</FieldName>");
    page += element("ovMenu", "<MenuLeft>240</MenuLeft><MenuTop>250</MenuTop><MenuWidth>160</MenuWidth>"
                              "<MenuResultsText>-empty45646-</MenuResultsText><MenuLockPosition>0</MenuLockPosition>"
                              "<MenuFontName>Verdana</MenuFontName><MenuFontSize>11</MenuFontSize>"
                              "<MenuFontColour>$00463C32</MenuFontColour><MenuBackColour>clWhite</MenuBackColour>"
                              "<MenuFontStyle>0</MenuFontStyle><MenuStyle>1</MenuStyle>"
                              "<MenuMarkIfNotSelected>0</MenuMarkIfNotSelected><mItems></mItems><id>Mclear</id>"
                              "<MenuName>Choice list</MenuName>");
    page += textSample("title", 12, "Title of the page",
                       textLooks("Verdana", 18, "clWhite", 1, 0, 0, "0", "clWhite", "clWhite"));
    page += textSample("Body", 80, "Body text: the words of a question.",
                       textLooks("Verdana", 11, "$00463C32", 0, 0, 0, "0", "clWhite", "$00C8BEB4"));
    page += textSample("Question", 120, "Question: what the candidate is asked.",
                       textLooks("Verdana", 12, "$00825234", 1, 0, 0, "0", "clWhite", "$00C8BEB4"));
    page += textSample("Note", 160, "Note: a hint in smaller type.",
                       textLooks("Verdana", 9, "$00786E64", 0, 1, 0, "1", "$00FFFCF8", "$00D2C8BE"));
    page += element("ovShape", "<ShapeLayer>5</ShapeLayer><ShapeLeft>420</ShapeLeft><ShapeTop>80</ShapeTop>"
                               "<ShapeWidth>200</ShapeWidth><ShapeHeight>120</ShapeHeight><ShapeShape>1</ShapeShape>"
                               "<ShapePenWidth>1</ShapePenWidth><ShapePenColour>$00B48C60</ShapePenColour>"
                               "<ShapePenStyle>0</ShapePenStyle><SStyle>1</SStyle><ShapeColor>$00FCF2E8</ShapeColor>"
                               "<ShapeStyle>0</ShapeStyle><ShapeTransparent>0</ShapeTransparent>"
                               "<ShapeLockPosition>0</ShapeLockPosition><feedback>0</feedback><id>Sclear</id>"
                               "<ShapeName>Panel</ShapeName>");
    page += feedbackSample("Correct", 20, "$00DCF5DC");
    page += feedbackSample("Incorrect", 290, "$00DCDCF8");
    page += element("ovButton", "<ButtonLayer>8</ButtonLayer><buttonLeft>20</buttonLeft><buttonTop>210</buttonTop>"
                                "<buttonWidth>24</buttonWidth><buttonHeight>24</buttonHeight><buttonStretch>0</buttonStretch>"
                                "<buttonType>0</buttonType><ButtonStyle>2</ButtonStyle>"
                                "<buttonResultsText>-empty45646-</buttonResultsText><ButtonLockPosition>0</ButtonLockPosition>"
                                "<id>Bclear</id><ButtonName>Answer button</ButtonName>");
    page += element("ovDrag", "<DragLeft>420</DragLeft><DragTop>250</DragTop><DragHeight>30</DragHeight>"
                              "<DragWidth>120</DragWidth><dragFilePathAbs>0</dragFilePathAbs><dragFilePathRel></dragFilePathRel>"
                              "<DragFontName>Verdana</DragFontName><DragFontSize>11</DragFontSize>"
                              "<DragFontColour>$00463C32</DragFontColour><DragColour>$00FAEBDC</DragColour>"
                              "<DragFontStyle>0</DragFontStyle><DragBorder>1</DragBorder><DragStyle>1</DragStyle>"
                              "<DragResultsText>-empty45646-</DragResultsText><DragLockPosition>0</DragLockPosition>"
                              "<id>Dclear</id><DragName>Drag item</DragName>");
    return page + " </ovQuestion>";
}

bool writeClear(const std::filesystem::path& styles)
{
    const std::filesystem::path pictures = styles / "Clear";
    std::error_code error;
    std::filesystem::create_directories(pictures, error);
    const picture::Image band = paint(640, 56, [](double x, double y, int&) {
        if (y > 53)
            return Rgb{210, 222, 236};
        const double t = x / 640.0;
        return Rgb{static_cast<int>(bandDark.r + t * (bandLight.r - bandDark.r)),
                   static_cast<int>(bandDark.g + t * (bandLight.g - bandDark.g)),
                   static_cast<int>(bandDark.b + t * (bandLight.b - bandDark.b))};
    });
    const picture::Image tick = icon({46, 139, 87}, [](double x, double y) {
        return distanceToSegment(x, y, 6, 17, 13, 24) < 3.0 || distanceToSegment(x, y, 13, 24, 26, 8) < 3.0;
    });
    const picture::Image cross = icon({192, 57, 43}, [](double x, double y) {
        return distanceToSegment(x, y, 8, 8, 24, 24) < 3.0 || distanceToSegment(x, y, 24, 8, 8, 24) < 3.0;
    });
    const picture::Image star = icon({230, 170, 30}, insideStar);
    const picture::Image arrow = icon({44, 82, 130}, [](double x, double y) {
        return distanceToSegment(x, y, 6, 16, 24, 16) < 3.0 || distanceToSegment(x, y, 17, 8, 25, 16) < 3.0
            || distanceToSegment(x, y, 17, 24, 25, 16) < 3.0;
    });
    // The second offset set lifts a text into the band above the page.
    const std::string further = "<textxoffset1>0</textxoffset1><textyoffset1>12</textyoffset1>"
                                "<textxoffset2>10</textxoffset2><textyoffset2>-40</textyoffset2>\r\n";
    return writePicture(pictures / "clearband.gif", band) && writePicture(pictures / "tick.gif", tick)
        && writePicture(pictures / "cross.gif", cross) && writePicture(pictures / "star.gif", star)
        && writePicture(pictures / "arrow.gif", arrow) && saveOvFile(clearPage((pictures / "clearband.gif").generic_string()), (styles / "Clear.ovq").string())
        && saveOvFile(further, (styles / "Clear.txt").string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makestyles <program folder>\n";
        return 2;
    }
    if (!writeClear(std::filesystem::absolute(argv[1]) / "Styles")) {
        std::cerr << "makestyles: cannot write the style Clear\n";
        return 1;
    }
    return 0;
}
