// The runtime text on real widgets: its caption, look, box, scroll box, subtitle and link, as the
// candidate sees them.
#include "runtimetest.h"
#include "shapewidget.h"
#include "textlabel.h"

#include <QScrollArea>
#include <QTest>

namespace {

// Builds pages holding one ovText block and reads back the real child widgets: the label, the box
// behind it, the scroll box. Each textWith call goes through buildPage, which first frees the page
// shown, so a text, label or box taken from one call is dead after the next. Values such as a
// QColor may outlive it. Host settings (characterSet, subtitlesOn, validLinks) are set before the
// call whose text should show them.
class RuntimeText : public RuntimeTest {
protected:
    // A page of one text on the page itself with these property tags.
    runtime::ovText& textWith(const std::string& props)
    {
        // Feedback "0" puts the text on the page itself, so buildPage builds its controls at once;
        // the texts of a feedback box would have to wait for their box.
        host->buildPage(block("ovText", "<feedback>0</feedback>" + props));
        return *host->texts.at(0);
    }
};

TEST_F(RuntimeText, CaptionDropsLineMarkersAndShowsAmpersands)
{
    struct Row {
        const char* name;
        const char* stored;
        QString shown;
    };
    // The stored column is the raw tag content, the shown column the caption expected from it: two
    // ovLine blocks join without a break, while a stored CR LF becomes a single line feed.
    const Row rows[] = {
        {"line markers removed", "<ovLine>one</ovLine><ovLine>two</ovLine>", "onetwo"},
        {"an ampersand is no shortcut", "Salt & Pepper", "Salt & Pepper"},
        {"line ends", "first\r\nsecond", "first\nsecond"},
    };
    for (const Row& row : rows) {
        const TextLabel* label = textWith(std::string("<ovString>") + row.stored + "</ovString>").label();
        // A null label ends the whole test here, because the lines below dereference it.
        ASSERT_TRUE(label) << row.name;
        EXPECT_EQ(label->text(), row.shown) << row.name;
        // With plain text, markup left in a caption is shown as characters and not interpreted as
        // rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << row.name;
        EXPECT_TRUE(label->wordWrap()) << row.name;
        EXPECT_FALSE(label->autoFillBackground()) << row.name << ": transparent";
    }
}

TEST_F(RuntimeText, CaptionIsReadInTheLanguagesCodePage)
{
    host->characterSet = 204; // Cyrillic: code page 1251, whatever the current one
    // The same two bytes, C0 and E1, are built twice; only characterSet differs, so a changed
    // caption can only come from the code page chosen.
    EXPECT_EQ(textWith("<ovString>\xC0\xE1</ovString>").label()->text(), QString::fromUtf8("Аб"));
    host->characterSet = 1;
    EXPECT_EQ(textWith("<ovString>\xC0\xE1</ovString>").label()->text(), QString::fromUtf8("Àá"));
}

TEST_F(RuntimeText, AlignmentZeroLeftOneCentredAnyOtherRight)
{
    // Only 0 and 1 are special; every other readable number, negative ones included, aligns right.
    // "x" is not a number, so it becomes 0 and aligns left.
    const std::pair<const char*, Qt::Alignment> rows[] = {
        {"0", Qt::AlignLeft}, {"1", Qt::AlignHCenter}, {"2", Qt::AlignRight},
        {"9", Qt::AlignRight}, {"-1", Qt::AlignRight}, {"x", Qt::AlignLeft}, // unreadable: the default 0
    };
    for (const auto& [value, alignment] : rows) {
        const TextLabel* label = textWith(std::string("<ovAlignment>") + value + "</ovAlignment>").label();
        // The label's alignment holds horizontal and vertical flags together; the mask leaves the
        // horizontal one to compare, and the top flag is checked by itself.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, alignment) << value;
        EXPECT_TRUE(label->alignment() & Qt::AlignTop) << value;
    }
}

TEST_F(RuntimeText, FontColourAndStylesFollowTheTags)
{
    const TextLabel* label = textWith("<ovFontName>Liberation Serif</ovFontName><ovFontSize>20</ovFontSize>"
                                      "<ovFontColour>clRed</ovFontColour><ovBold>1</ovBold><ovItalic>2</ovItalic>"
                                      "<ovUnderline>1</ovUnderline>")
                                 .label();
    // QFont returns the family asked for, not the one found by matching, so this holds even where
    // the font is not installed.
    EXPECT_EQ(label->font().family(), "Liberation Serif");
    EXPECT_EQ(label->font().pointSize(), 20);
    EXPECT_TRUE(label->font().bold());
    EXPECT_FALSE(label->font().italic()) << "only 1 switches a style on";
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));

    // Copied as a value, since the next textWith frees the label it came from.
    const QColor windowText = textWith("").label()->palette().color(QPalette::WindowText);
    EXPECT_EQ(textWith("<ovFontColour><newColour>clRed</newColour></ovFontColour>").label()->palette().color(QPalette::WindowText),
              windowText)
        << "a new-colour value counts as the window text colour";
    // 12 points is the size without an ovFontSize tag.
    EXPECT_EQ(textWith("").label()->font().pointSize(), 12);
}

TEST_F(RuntimeText, BoxBehindTheTextTakesItsMarginAndBorder)
{
    runtime::ovText& text = textWith("<textLeft>10</textLeft><textTop>10</textTop><textWidth>100</textWidth>"
                                     "<textHeight>50</textHeight><textbg>3</textbg><textbgSpace>5</textbgSpace>"
                                     "<textLineColour>clNavy</textLineColour><textbgColour>clYellow</textbgColour>");
    const ShapeWidget* box = text.box();
    ASSERT_TRUE(box);
    // The margin of 5 is added on all four sides: 10 - 5 = 5 for left and top, 100 + 2 * 5 = 110
    // wide, 50 + 2 * 5 = 60 high.
    EXPECT_EQ(box->geometry(), QRect(5, 5, 110, 60));
    EXPECT_EQ(box->penWidth(), 2);
    EXPECT_EQ(box->penStyle(), ShapeWidget::PenStyle::Solid);
    EXPECT_EQ(box->penColour(), QColor(0, 0, 128));
    EXPECT_EQ(box->brushColour(), QColor(Qt::yellow));
    EXPECT_EQ(text.label()->geometry(), QRect(10, 10, 100, 50));
    // Qt paints sibling widgets in the order of the child list, so the lower index lies
    // underneath.
    const QObjectList stacking = host->children();
    EXPECT_LT(stacking.indexOf(text.box()), stacking.indexOf(text.label())) << "the box lies behind the text";

    text.SetContentPosition(true, 40, 70, true);
    // The position given is the text's; the box keeps its margin of 5 from it: 40 - 5 = 35, 70 - 5
    // = 65.
    EXPECT_EQ(box->pos(), QPoint(35, 65));

    EXPECT_EQ(textWith("<textbg>1</textbg>").box()->penStyle(), ShapeWidget::PenStyle::Clear) << "1: no border";
    // 0 makes no box at all, whereas 1 makes one without a border.
    EXPECT_FALSE(textWith("<textbg>0</textbg>").box());
}

TEST_F(RuntimeText, ScrollingTextSitsInABoxTwentyPixelsWider)
{
    // 500 characters wrap to far more than 60 pixels of height at a width of 120, so there is
    // something to scroll.
    std::string longText;
    for (int i = 0; i < 100; ++i)
        longText += "word ";
    runtime::ovText& text = textWith("<textLeft>30</textLeft><textTop>40</textTop><textWidth>120</textWidth>"
                                     "<textHeight>60</textHeight><ScrollText>1</ScrollText><ovString>" + longText +
                                     "</ovString>");
    const QScrollArea* scrollBox = text.scrollBox();
    ASSERT_TRUE(scrollBox);
    // 120 + 20 = 140 wide; the height stays the stored 60, and the label inside keeps its width of
    // 120.
    EXPECT_EQ(scrollBox->geometry(), QRect(30, 40, 140, 60));
    EXPECT_EQ(scrollBox->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text.label()->pos(), QPoint(0, 0));
    EXPECT_EQ(text.label()->width(), 120);
    EXPECT_GT(text.label()->height(), 60) << "as high as its text, to scroll";

    text.SetContentPosition(true, 5, 6, true);
    EXPECT_EQ(scrollBox->pos(), QPoint(5, 6)) << "the scroll box moves, not the label inside it";
    // Start values that differ from the expected 5 and 6, so a call that sets nothing fails the
    // test.
    std::int32_t left = 0, top = 0;
    text.GetContentPosition(left, top);
    EXPECT_EQ(QPoint(left, top), QPoint(5, 6));
}

TEST_F(RuntimeText, SubtitleIsBuiltOnlyWhileSubtitlesAreOn)
{
    // With subtitles off the label is not created, so callers of label() must expect null.
    EXPECT_FALSE(textWith("<TextIsSubtitle>1</TextIsSubtitle>").label());
    host->subtitlesOn = true;
    EXPECT_TRUE(textWith("<TextIsSubtitle>1</TextIsSubtitle>").label());
    host->subtitlesOn = false;
    // A tag of 0 marks an ordinary text, which does not depend on the subtitle setting.
    EXPECT_TRUE(textWith("<TextIsSubtitle>0</TextIsSubtitle>").label());
}

TEST_F(RuntimeText, ALinkTheWindowAcceptsHasTheHandAndAClickFollowsIt)
{
    host->validLinks = {"https://example.org/"};
    TextLabel* label = textWith("<TextLink>https://example.org/</TextLink><ovString>more</ovString>").label();
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(host->openedLinks, (std::vector<std::string>{"https://example.org/"}));

    host->openedLinks.clear();
    label = textWith("<TextLink>file:///etc/passwd</TextLink><ovString>more</ovString>").label();
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(host->openedLinks.empty()) << "only the left button clicks";
}

TEST_F(RuntimeText, UnreadableNumbersTakeTheirDefaults)
{
    // A number must be readable as a whole: "1x" gives 0 and not 1, "12.5" gives 100 and not 12.
    // The margin "?" becomes 0, so the box has exactly the label's geometry.
    runtime::ovText& text = textWith("<textLeft>1x</textLeft><textTop></textTop><textWidth>wide</textWidth>"
                                     "<textHeight>12.5</textHeight><textbg>2</textbg><textbgSpace>?</textbgSpace>");
    EXPECT_EQ(text.label()->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(text.box()->geometry(), QRect(0, 0, 100, 100));
}

// The editor and the web page show a stored size of -1 as automatic; a label of that size would
// show nothing at all.
TEST_F(RuntimeText, SizesBelowOneFollowTheText)
{
    runtime::ovText& text = textWith("<textLeft>10</textLeft><textTop>20</textTop><textWidth>90</textWidth>"
                                     "<textHeight>-1</textHeight><textbg>2</textbg><textbgSpace>3</textbgSpace>"
                                     "<ovString>one two three four five six seven eight nine ten</ovString>");
    const TextLabel* label = text.label();
    EXPECT_EQ(label->width(), 90);
    // A stored height of -1 is replaced by the height the wrapped text needs at the stored width
    // of 90.
    EXPECT_EQ(label->height(), label->heightForWidth(90));
    EXPECT_GT(label->height(), QFontMetrics(label->font()).height()) << "several lines";
    // The box is laid round the measured label, not the stored -1: from 10, 20 and a width of 90
    // it goes to 7, 17 and 96.
    EXPECT_EQ(text.box()->geometry(), label->geometry().adjusted(-3, -3, 3, 3));

    // With the width automatic too, the label must be at least as wide as its caption on one line.
    const TextLabel* free = textWith("<textWidth>-1</textWidth><textHeight>-1</textHeight><ovString>short</ovString>").label();
    EXPECT_GE(free->width(), QFontMetrics(free->font()).horizontalAdvance("short"));
    EXPECT_GT(free->height(), 0);
}

} // namespace
