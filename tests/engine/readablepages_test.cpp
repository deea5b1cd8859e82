// Every text of the pages the programs ship is readable: the page templates of the editor and of
// the set conversion, the contents page and the sample test, each as it stands and as each shipped
// test style (Clear, Comic) makes it look, and the styles' own sample pages. A text's colour must
// stand out at least 4.5 times (the contrast ratio of the relative luminances) from everything
// drawn behind it: its box when it has one, else the page colour, the pixels of the page's
// background picture and the shapes behind it; an answer's text from its own box or button; and
// every text of a style from the colours of the style's feedback boxes, in which any text may
// stand. The fault this catches: dark blue question texts that the templates put on the dark
// blue band of the Clear style.
#include "teststyles.h"

#include "backgroundlayout.h"
#include "colourtext.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr double leastContrast = 4.5;
constexpr int pageWidth = 640, pageHeight = 434;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a 0x00BBGGRR colour.
double luminance(std::int32_t bgr)
{
    return 0.2126 * channel(bgr & 0xFF) + 0.7152 * channel((bgr >> 8) & 0xFF) + 0.0722 * channel((bgr >> 16) & 0xFF);
}

double contrast(std::int32_t a, std::int32_t b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::int32_t colour(const std::string& text, const char* fallback)
{
    return colourToRgb(colourOf(text, fallback));
}

std::vector<std::string> blocks(std::string text, const char* kind)
{
    std::vector<std::string> found;
    for (std::string block = cutTag(text, kind); !block.empty(); block = cutTag(text, kind))
        found.push_back(block);
    return found;
}

QRect boundsOf(const std::string& block, const char* left, const char* top, const char* width, const char* height)
{
    return {getTagInt(block, left, 0), getTagInt(block, top, 0), getTagInt(block, width, 0), getTagInt(block, height, 0)};
}

// Where a text's words go: its box, or for a height or width that follows the words, an estimate
// of its lines at the font's size (a character at most 0.65 of the size, a line 1.6 of it, in
// pixels of 96 per inch).
QRect textBounds(const std::string& text)
{
    const double size = getTagInt(text, "ovFontSize", 10) * 96.0 / 72.0;
    const auto characters = static_cast<double>(getTag(text, "ovString").size());
    int width = getTagInt(text, "textWidth", -1);
    if (width < 1)
        width = static_cast<int>(characters * size * 0.65) + 1;
    int height = getTagInt(text, "textHeight", -1);
    if (height < 1)
        height = static_cast<int>(std::ceil(characters * size * 0.65 / width) * size * 1.6);
    return {getTagInt(text, "textLeft", 0), getTagInt(text, "textTop", 0), width, height};
}

// What a page draws behind its objects.
struct Backdrop {
    std::int32_t pageColour = 0xFFFFFF;
    QImage picture; // the background picture, placed at pictureAt
    QPoint pictureAt;
    struct Shape {
        QRect bounds;
        int layer;
        std::set<std::int32_t> colours;
    };
    std::vector<Shape> shapes;

    // The colours behind an object of layer in bounds (a later layer number lies further back).
    std::set<std::int32_t> behind(const QRect& bounds, int layer) const
    {
        std::set<std::int32_t> colours{pageColour};
        const QRect onPicture = bounds.translated(-pictureAt).intersected(picture.rect());
        for (int y = onPicture.top(); y <= onPicture.bottom(); ++y)
            for (int x = onPicture.left(); x <= onPicture.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) > 0)
                    colours.insert(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
            }
        for (const Shape& shape : shapes)
            if (shape.layer >= layer && shape.bounds.intersects(bounds))
                colours.insert(shape.colours.begin(), shape.colours.end());
        return colours;
    }
};

Backdrop backdropOf(const std::string& page)
{
    Backdrop backdrop;
    backdrop.pageColour = colour(getTag(getTag(page, "qSettings"), "bgColour"), "clWhite");
    const std::string background = getTag(page, "ovBackground");
    const std::string picture = getTag(background, "bgFilePathAbs");
    if (!picture.empty() && picture != "0") {
        backdrop.picture = QImage(QString::fromStdString(picture));
        EXPECT_FALSE(backdrop.picture.isNull()) << picture;
        const background::Layout layout = background::layoutOf(getTagInt(background, "bgPosition", 0),
                                                               backdrop.picture.width(), backdrop.picture.height(),
                                                               pageWidth, pageHeight);
        EXPECT_EQ(layout.columns * layout.rows, 1) << "a tiled picture is not looked at here";
        backdrop.pictureAt = {layout.left, layout.top};
    }
    for (const std::string& shape : blocks(page, "ovShape")) {
        if (getTag(shape, "feedback") != "0" || getTagInt(shape, "ShapeTransparent", 0) == 1)
            continue;
        // A hatch lets the page through between its lines.
        std::set<std::int32_t> colours{colour(getTag(shape, "ShapeColor"), "clYellow")};
        const int fill = getTagInt(shape, "ShapeStyle", 1);
        if (fill >= 1 && fill <= 6)
            colours.insert(backdrop.pageColour);
        backdrop.shapes.push_back({boundsOf(shape, "ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight"),
                                   getTagInt(shape, "ShapeLayer", 5), colours});
    }
    return backdrop;
}

// The background of backgrounds that a text's colour stands out from least.
std::int32_t worstBehind(std::int32_t text, const std::set<std::int32_t>& backgrounds)
{
    return *std::min_element(backgrounds.begin(), backgrounds.end(),
                             [text](std::int32_t a, std::int32_t b) { return contrast(text, a) < contrast(text, b); });
}

// The texts of a page with too little contrast, one line each: "" when every text reads well.
std::string unreadableTexts(const std::string& page)
{
    std::string found;
    const auto check = [&found](const std::string& what, std::int32_t text, const std::set<std::int32_t>& backgrounds) {
        const std::int32_t behind = worstBehind(text, backgrounds);
        if (contrast(text, behind) < leastContrast)
            found += what + ": " + colourText(text) + " on " + colourText(behind) + " (" + std::to_string(contrast(text, behind))
                + ")\n";
    };
    const Backdrop backdrop = backdropOf(page);
    const std::vector<std::string> pictures = blocks(page, "ovPicture");
    for (const std::string& text : blocks(page, "ovText")) {
        if (getTag(text, "feedback") != "0" || getTag(text, "ovString").empty())
            continue;
        const std::string what = "text \"" + getTag(text, "ovString") + "\"";
        const std::int32_t shown = colour(getTag(text, "ovFontColour"), "clBlack");
        if (getTagInt(text, "textbg", 0) > 0) {
            check(what, shown, {colour(getTag(text, "textbgColour"), "clWhite")});
            continue;
        }
        const QRect bounds = textBounds(text);
        for (const std::string& picture : pictures)
            if (boundsOf(picture, "PictureLeft", "PictureTop", "PictureWidth", "PictureHeight").intersects(bounds))
                found += what + " lies over a picture\n";
        check(what, shown, backdrop.behind(bounds, getTagInt(text, "TextLayer", 1)));
    }
    for (const std::string& field : blocks(page, "ovField"))
        check("field", colour(getTag(field, "FieldFontColour"), "clBlack"), {colour(getTag(field, "FieldBackColour"), "clWhite")});
    for (const std::string& menu : blocks(page, "ovMenu"))
        check("menu", colour(getTag(menu, "MenuFontColour"), "clBlack"), {colour(getTag(menu, "MenuBackColour"), "clWhite")});
    for (const std::string& item : blocks(page, "ovDrag"))
        check("drag item", colour(getTag(item, "DragFontColour"), "clBlack"), {colour(getTag(item, "DragColour"), "clWhite")});
    return found;
}

// The pages the programs ship, by their path in the program folder.
std::vector<std::string> shippedPages()
{
    std::vector<std::string> pages;
    for (const char* folder : {"Templates", "Templates/Questions", "SimpleTemplates/Conversion", "Samples", "Settings"}) {
        const QDir listed(QString::fromStdString(testenv::programFolder() + folder));
        for (const QString& name : listed.entryList({"*.ovq"}, QDir::Files, QDir::Name))
            pages.push_back(testenv::programFolder() + folder + "/" + name.toStdString());
    }
    return pages;
}

const char* const shippedStyles[] = {"Clear", "Comic"};

TEST(ReadablePages, EveryTextOfAShippedPageStandsOutFromWhatIsBehindIt)
{
    const std::vector<std::string> pages = shippedPages();
    ASSERT_GE(pages.size(), 20u) << "the templates, the contents page and the sample are built";
    TestStyles styles(testenv::programFolder(), {[] { return std::string("Clear"); }, [] { return std::string("none"); },
                                                 [](const std::string& path, int& width, int& height) {
                                                     const QImage picture(QString::fromStdString(path));
                                                     width = picture.width();
                                                     height = picture.height();
                                                     return !picture.isNull();
                                                 }});
    for (const std::string& path : pages) {
        const std::string stored = ovOpen(path);
        ASSERT_EQ(stored.rfind("<ovQuestion>", 0), 0u) << path;
        EXPECT_EQ(unreadableTexts(stored), "") << path << " as it stands";
        for (const char* style : shippedStyles) {
            std::string inside = getTag(stored, "ovQuestion");
            std::string chosen = style, styleText;
            styles.applyTestStyle(chosen, path, inside, TestStyles::modeFull, styleText);
            EXPECT_EQ(unreadableTexts("<ovQuestion>" + inside + "</ovQuestion>"), "") << path << " in the style " << style;
        }
    }
}

TEST(ReadablePages, EveryTextOfAShippedStyleReadsOnItsPageItsBandAndItsFeedbackBoxes)
{
    for (const char* style : shippedStyles) {
        SCOPED_TRACE(style);
        const std::string page = ovOpen(testenv::programFolder() + "Styles/" + style + ".ovq");
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(unreadableTexts(page), "");
        const Backdrop backdrop = backdropOf(page);
        // A text of the style may stand anywhere on the page: over the band, or in a feedback box.
        std::set<std::int32_t> backgrounds = backdrop.behind(QRect(0, 0, pageWidth, pageHeight), 0);
        for (const std::string& box : blocks(page, "ovFeedback"))
            backgrounds.insert(colour(getTag(box, "FeedbackColor"), "clWhite"));
        for (const std::string& text : blocks(page, "ovText")) {
            if (getTagInt(text, "textbg", 0) > 0)
                continue;
            const std::int32_t shown = colour(getTag(text, "ovFontColour"), "clBlack");
            const std::int32_t worst = worstBehind(shown, backgrounds);
            EXPECT_GE(contrast(shown, worst), leastContrast)
                << getTag(text, "textName") << " " << colourText(shown) << " on " << colourText(worst);
        }
    }
}

} // namespace
