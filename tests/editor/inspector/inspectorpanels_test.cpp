// The page, text and shape panels: tables from a stored property text to what each control shows,
// the sub-style lists, the look controls, and hostile property texts under the sanitizers.
#include "panelrules.h"
#include "panelsfixture.h"
#include "tagtext.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Two rules meet in the size rows. A stored negative size falls back to windowSize, and a page
// with neither shows 640 x 434. A size that is stored but not listed, such as 801 x 554, selects
// entry 0 instead of falling back.
TEST_F(InspectorPanelsTest, PageSettingsShowAsTheRulesSay)
{
    // The columns are title, text shown first, text under test, control and expected state. The
    // first text moves a control off its default, so a row such as "qFinish missing" passes when
    // the second show really resets it: 1 is shown, then the tag is gone and entry 0 must be back.
    // "#n" is the selected entry of a list, "#-1" no selection, and "down" or "up" the state of a
    // button.
    const Row rows[] = {
        {"a size from windowSize 2", "", "<windowSize>2</windowSize>", "windowSize", "#3"},
        {"a negative size takes windowSize", "", "<xSize>-1</xSize><ySize>554</ySize><windowSize>2</windowSize>",
         "windowSize", "#3"},
        {"no size and no windowSize is 640 x 434", "", "<QuestionStyle>1</QuestionStyle>", "windowSize", "#1"},
        {"a stored size wins over windowSize", "", "<xSize>800</xSize><ySize>554</ySize><windowSize>2</windowSize>",
         "windowSize", "#2"},
        {"the 50th listed size", "", "<xSize>1900</xSize><ySize>1000</ySize>", "windowSize", "#50"},
        {"an unlisted size", "", "<xSize>801</xSize><ySize>554</ySize>", "windowSize", "#0"},
        {"style 0", "", "<QuestionStyle>0</QuestionStyle>", "QuestionStyle", "#0"},
        {"style 1", "", "<QuestionStyle>1</QuestionStyle>", "QuestionStyle", "#1"},
        {"style 3 by number", "", "<QuestionStyle>3</QuestionStyle>", "QuestionStyle", "#3"},
        {"a style name: its place + 2", "", "<QuestionStyle>Comic</QuestionStyle>", "QuestionStyle", "#3"},
        {"an unknown name: no style", "", "<QuestionStyle>Gone</QuestionStyle>", "QuestionStyle", "#1"},
        {"names compare with case", "", "<QuestionStyle>comic</QuestionStyle>", "QuestionStyle", "#1"},
        {"a missing style: no style", "", "", "QuestionStyle", "#1"},
        {"a number past the list selects none", "", "<QuestionStyle>99</QuestionStyle>", "QuestionStyle", "#-1"},
        {"the empty value shows empty", "<ResultsText>Old</ResultsText>", "<ResultsText>-empty45646-</ResultsText>",
         "ResultsText", ""},
        {"a results text", "", "<ResultsText>Well done</ResultsText>", "ResultsText", "Well done"},
        {"qFinish missing", "<qFinish>1</qFinish>", "", "qFinish", "#0"},
        {"qFinish 3", "", "<qFinish>3</qFinish>", "qFinish", "#5"},
        {"qFinish at the top of the range", "", "<qFinish>2147483647</qFinish>", "qFinish", "#-1"},
        {"numSelections", "", "<numSelections>4</numSelections>", "numSelections", "#4"},
        {"bgPosition past the list", "<bgPosition>2</bgPosition>", "<bgPosition>9</bgPosition>", "bgPosition", "#-1"},
        {"bgPosition no number", "<bgPosition>2</bgPosition>", "<bgPosition>x</bgPosition>", "bgPosition", "#0"},
        {"no file", "<bgFilePathAbs>/a/b.jpg</bgFilePathAbs>", "<bgFilePathAbs>0</bgFilePathAbs>", "bgImageFile", ""},
        {"a missing file tag", "<bgFilePathAbs>/a/b.jpg</bgFilePathAbs>", "", "bgImageFile", ""},
        {"a Windows path", "", "<bgFilePathAbs>C:\\Pictures\\sky.jpg</bgFilePathAbs>", "bgImageFile", "sky.jpg"},
        {"a Linux path", "", "<tickFileAbs>/home/me/ticks/tick.gif</tickFileAbs>", "TickGraphic", "tick.gif"},
        {"a drive-relative path", "", "<crossFileAbs>D:cross.gif</crossFileAbs>", "CrossGraphic", "cross.gif"},
        {"a mixed path", "", "<questionAudioAbs>C:\\a/b\\c/ding.wav</questionAudioAbs>", "QuestionSoundFile",
         "ding.wav"},
        {"a short colour text is missing", "", "<bgColour>red</bgColour>", "bgColour", "clWhite"},
        {"a colour name", "", "<bgColour>clNavy</bgColour>", "bgColour", "clNavy"},
        {"a colour number", "", "<bgColour>$00123456</bgColour>", "bgColour", "$00123456"},
        {"gridColour missing", "<gridColour>clBlue</gridColour>", "", "gridColour", "clRed"},
        {"pre-test by number", "", "<isPreTest>2</isPreTest>", "isPreTest", "down"},
        {"pre-test no number", "<isPreTest>1</isPreTest>", "<isPreTest>yes</isPreTest>", "isPreTest", "up"},
        {"a snap step as stored", "", "<xSnap>15</xSnap>", "xSnap", "15"},
        {"a missing snap step", "<ySnap>15</ySnap>", "", "ySnap", ""},
    };
    // Two rows depend on arithmetic. The style name Comic is at place 1 counted from zero, so it
    // lands on entry 3, the same entry the number 3 selects. A stored qFinish of 3 shows entry 5,
    // two higher; adding two to 2147483647 would overflow a 32-bit int, and that row expects no
    // selection.
    expectRows(&TInspector::showPageSettings, rows);
}

// A colour without a name shows its value ("#FFF8D8"); the page's colour boxes were too narrow for
// it and showed "#FFF", which reads as another colour.
TEST_F(InspectorPanelsTest, ThePagesColourBoxesShowAColourValueWhole)
{
    // The test measures widget rectangles, so the window is shown before any box is asked for its
    // size.
    window->show();
    // The stored number holds blue, green and red from the high byte down, the reverse of the text
    // in the box: $00D8F8FF reads as #FFF8D8 and $00123456 as #563412. Neither value has a name,
    // so the long form must fit.
    window->showPageSettings("<bgColour>$00D8F8FF</bgColour><gridColour>$00123456</gridColour>");
    for (const char* name : {"bgColour", "gridColour"}) {
        auto* box = qobject_cast<QComboBox*>(window->control(name));
        // Stops the test at a control that is missing or is no combo box, since the lines below
        // dereference the pointer.
        ASSERT_NE(box, nullptr) << name;
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The edit field is what remains for icon and text after the style has taken its frame and
        // arrow, so the full width of the box would be too generous a measure.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // The colour sample is drawn as the item's icon, and Qt's common style leaves 4 pixels
        // between icon and text. Both come off the room for the text, so they are added to its
        // width here.
        const int needed = box->iconSize().width() + 4 + box->fontMetrics().horizontalAdvance(box->currentText());
        EXPECT_GE(field.width(), needed) << name << " shows " << box->currentText().toStdString();
    }
}

// With fewer sizes listed than the list can hold, the entries past them must not match a size.
TEST_F(InspectorPanelsTest, APageSizeThatIsNotListedSelectsTheFirstItem)
{
    // Two tab-separated lines of width, height and name replace the long size list, which leaves
    // the rest of the list's capacity unused.
    useSizeFile("800\t554\tmedium\n640\t434\tsmall\n");
    // A stored 0 x 0 is not negative, so it counts as a size and must be looked up; it is also
    // what a zero-filled unused entry would hold, and matching one would select a wrong item. The
    // windowSize 1 row still finds entry 1, which shows that the short list was read and that the
    // zeros above are real misses.
    const Row rows[] = {
        {"windowSize 2 unlisted", "", "<windowSize>2</windowSize>", "windowSize", "#0"},
        {"no size", "", "<xSize>0</xSize><ySize>0</ySize>", "windowSize", "#0"},
        {"windowSize 1", "", "<windowSize>1</windowSize>", "windowSize", "#1"},
    };
    expectRows(&TInspector::showPageSettings, rows);
}

// Controls differ in what they do with a value they cannot show, so the rows fix the behaviour for
// each one. A shared fallback for all lists would break some of them.
TEST_F(InspectorPanelsTest, TextSettingsShowAsTheRulesSay)
{
    // With 2 shown first, a textbg of 5 is past entries 0 to 2 and leaves entry 2 selected, while
    // a missing textbg goes back to 0. TextStyleAdjust also keeps its entry for 6 but clears it
    // for -1, and an unlisted font size clears the selection. Flags accept the text "1" and
    // nothing else tried here: "true" and "2" leave the button up. Alignment is checked on two
    // buttons per value, because pressing one must release the other.
    const Row rows[] = {
        {"alignment missing: right", "<ovAlignment>0</ovAlignment>", "", "RightAlign", "down"},
        {"alignment missing: not left", "<ovAlignment>0</ovAlignment>", "", "LeftAlign", "up"},
        {"alignment 1: centre", "", "<ovAlignment>1</ovAlignment>", "CenterAlign", "down"},
        {"alignment 1: not right", "", "<ovAlignment>1</ovAlignment>", "RightAlign", "up"},
        {"alignment 0: left", "", "<ovAlignment>0</ovAlignment>", "LeftAlign", "down"},
        {"textbg past a list of 3 keeps it", "<textbg>2</textbg>", "<textbg>5</textbg>", "textbg", "#2"},
        {"textbg missing", "<textbg>2</textbg>", "", "textbg", "#0"},
        {"textbgSpace negative keeps it", "<textbgSpace>7</textbgSpace>", "<textbgSpace>-1</textbgSpace>",
         "textbgSpace", "#7"},
        {"TextStyleAdjust -1 clears it", "<TextStyleAdjust>2</TextStyleAdjust>",
         "<TextStyleAdjust>-1</TextStyleAdjust>", "TextStyleAdjust", "#-1"},
        {"TextStyleAdjust past the list keeps it", "<TextStyleAdjust>2</TextStyleAdjust>",
         "<TextStyleAdjust>6</TextStyleAdjust>", "TextStyleAdjust", "#2"},
        {"name empty value", "<textName>Old</textName>", "<textName>-empty45646-</textName>", "textName", ""},
        {"link", "", "<TextLink>http://example.org</TextLink>", "TextLink", "http://example.org"},
        {"layer missing: 1", "<TextLayer>4</TextLayer>", "", "TextLayer", "#1"},
        {"geometry as stored", "", "<textLeft>0012</textLeft>", "textLeft", "0012"},
        {"bold by 1", "", "<ovBold>1</ovBold>", "BoldButton", "down"},
        {"italic only by 1", "<ovItalic>1</ovItalic>", "<ovItalic>true</ovItalic>", "ItalicButton", "up"},
        {"scroll by 1", "", "<ScrollText>1</ScrollText>", "ScrollText", "down"},
        {"note only by 1", "<TextIsNote>1</TextIsNote>", "<TextIsNote>2</TextIsNote>", "TextIsNote", "up"},
        {"font size by text", "", "<ovFontSize>12</ovFontSize>", "FontSize", "#4"},
        {"a size not listed", "<ovFontSize>12</ovFontSize>", "<ovFontSize>13</ovFontSize>", "FontSize", "#-1"},
        {"a font not installed", "", "<ovFontName>No Such Font Here</ovFontName>", "FontName", "#-1"},
        {"font colour missing", "<ovFontColour>clRed</ovFontColour>", "", "TextColour", "clBlack"},
        {"line colour missing", "<textLineColour>clRed</textLineColour>", "", "textLineColour", "clBlue"},
        {"background colour missing", "<textbgColour>clRed</textbgColour>", "", "textbgColour", "clWhite"},
        {"a font colour", "", "<ovFontColour>clGreen</ovFontColour>", "TextColour", "clGreen"},
        {"style by name", "", "<TextStyle>Blue</TextStyle>", "TextStyle", "#2"},
    };
    expectRows(&TInspector::showTextSettings, rows);
}

TEST_F(InspectorPanelsTest, AnInstalledFontIsSelectedByItsName)
{
    // The installed fonts differ between machines, so the name is taken from the system and not
    // written into the test.
    const QStringList families = QFontDatabase::families();
    // Calling last() on an empty list is not allowed, so a system without fonts has to end the
    // test here.
    ASSERT_FALSE(families.empty());
    // The last family is used because a list that simply stayed on its first entry would pass with
    // the first one.
    const QString family = families.last();
    window->showTextSettings("<ovFontName>" + family.toStdString() + "</ovFontName>");
    EXPECT_EQ(window->controlAs<QComboBox>("FontName")->currentText(), family);
}

// The line style depends on the pen width: it is enabled and selected for width 1, and cleared and
// disabled for the other widths tried, whatever ShapePenStyle says.
TEST_F(InspectorPanelsTest, ShapeSettingsShowAsTheRulesSay)
{
    // "(off)" after the entry means the control is disabled as well. In the "pen 2" row style 3 is
    // shown first with width 1, then the same style comes with width 2, so the old selection has
    // to be removed and not just left grey. A ShapeStyle past its list clears the selection,
    // unlike textbg on the text panel, which keeps it.
    const Row rows[] = {
        {"pen 1 shows its style", "", "<ShapePenWidth>1</ShapePenWidth><ShapePenStyle>3</ShapePenStyle>",
         "ShapePenStyle", "#3"},
        {"pen 2 has no style", "<ShapePenWidth>1</ShapePenWidth><ShapePenStyle>3</ShapePenStyle>",
         "<ShapePenWidth>2</ShapePenWidth><ShapePenStyle>3</ShapePenStyle>", "ShapePenStyle", "#-1 (off)"},
        {"no pen width has no style", "", "<ShapePenStyle>3</ShapePenStyle>", "ShapePenStyle", "#-1 (off)"},
        {"no pen width is entry 0", "<ShapePenWidth>4</ShapePenWidth>", "", "ShapePenWidth", "#0"},
        {"a pen past the list has no style", "", "<ShapePenWidth>21</ShapePenWidth><ShapePenStyle>1</ShapePenStyle>",
         "ShapePenStyle", "#-1 (off)"},
        {"layer missing: 5", "<ShapeLayer>2</ShapeLayer>", "", "ShapeLayer", "#5"},
        {"colour missing: yellow", "<ShapeColor>clRed</ShapeColor>", "", "ShapeColor", "clYellow"},
        {"pen colour missing: red", "<ShapePenColour>clBlue</ShapePenColour>", "", "ShapePenColour", "clRed"},
        {"shape", "", "<ShapeShape>2</ShapeShape>", "ShapeShape", "#2"},
        {"brush past the list", "<ShapeStyle>6</ShapeStyle>", "<ShapeStyle>7</ShapeStyle>", "ShapeStyle", "#-1"},
        {"transparent by 1", "", "<ShapeTransparent>1</ShapeTransparent>", "ShapeTransparent", "down"},
        {"lock by 1", "", "<ShapeLockPosition>1</ShapeLockPosition>", "ShapeLockPosition", "down"},
        {"geometry as stored", "", "<ShapeWidth>120</ShapeWidth>", "ShapeWidth", "120"},
        {"style by name", "", "<SStyle>Comic</SStyle>", "SStyle", "#3"},
    };
    expectRows(&TInspector::showShapeSettings, rows);
    // The order matters: the thick pen disables the line style first, so the second call must both
    // enable it and choose an entry although no style is stored.
    window->showShapeSettings("<ShapePenWidth>2</ShapePenWidth>");
    window->showShapeSettings("<ShapePenWidth>1</ShapePenWidth>");
    EXPECT_EQ(shown("ShapePenStyle"), "#0") << "a thin pen enables the line style again, default 0";
}

// Showing is read-only: no panel may send a value back, and the colour lists' change signal, which
// the colour change handler listens to, stays silent while a colour is shown.
TEST_F(InspectorPanelsTest, ShowingSendsNothingBack)
{
    // A QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers. The
    // spies are connected before the first show, or an early signal would go unseen.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : {"bgColour", "gridColour", "TextColour", "textLineColour", "textbgColour", "ShapeColor",
                             "ShapePenColour"})
        spies.push_back(std::make_unique<QSignalSpy>(window->controlAs<ColourList>(name), &ColourList::colourChanged));
    // The forms are a name, a number, a text too short to count as a colour, and another name. The
    // value changes from round to round, so the lists really have something to update and a stray
    // signal has a chance to fire.
    for (const char* colour : {"clNavy", "$00ABCDEF", "red", "clLime"}) {
        const std::string c(colour);
        window->showPageSettings("<bgColour>" + c + "</bgColour><gridColour>" + c + "</gridColour>");
        window->showTextSettings("<ovFontColour>" + c + "</ovFontColour><textLineColour>" + c
                                 + "</textLineColour><textbgColour>" + c + "</textbgColour><TextStyle>1</TextStyle>");
        window->showShapeSettings("<ShapeColor>" + c + "</ShapeColor><ShapePenColour>" + c
                                  + "</ShapePenColour><ShapePenWidth>1</ShapePenWidth>");
    }
    // Confirms that the last colour reached the control; without this, spies that count nothing
    // could also mean that nothing was shown.
    EXPECT_EQ(shown("ShapeColor"), "clLime");
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    EXPECT_TRUE(host->changedSettings.empty());
}

// The look controls belong to a text without a style. "1" and the unknown name "Gone" show them; a
// named style and "0", the page's own style, hide them.
TEST_F(InspectorPanelsTest, TheTextStyleShowsOrHidesTheLookControlsAndMovesTheRestUp)
{
    struct Case {
        const char* style;
        bool look;
        int scrollTop;
        int linkTop;
    };
    // The gap closes in two steps: ScrollText rises by 107 (286 to 179) and TextLink by 214 (489
    // to 275), so one shared offset would fail. "Gone" comes after two hidden cases on the same
    // window, which checks that the controls come back and the rest moves down to its first place
    // again.
    const Case cases[] = {{"1", true, 286, 489}, {"Blue", false, 179, 275}, {"0", false, 179, 275},
                          {"Gone", true, 286, 489}};
    for (const Case& c : cases) {
        window->showTextSettings(std::string("<TextStyle>") + c.style + "</TextStyle>");
        for (const char* name : {"FontName", "TextColour", "BoldButton", "RightAlign", "TextBevel2", "textbgColour"})
            EXPECT_EQ(window->control(name)->isHidden(), !c.look) << c.style << " " << name;
        EXPECT_EQ(window->control("ScrollText")->y(), c.scrollTop) << c.style;
        EXPECT_EQ(window->control("TextLink")->y(), c.linkTop) << c.style;
        EXPECT_FALSE(window->control("TextStyleAdjust")->isHidden()) << "moved, never hidden";
    }
}

TEST_F(InspectorPanelsTest, AShapeStyleHidesEveryLookControl)
{
    const char* look[] = {"ShapeTransparent", "ShapeShapeLabel", "ShapeShape", "ShapeColor", "ShapeStyle",
                          "ShapePenColour", "ShapePenWidth", "ShapeLineStyleLabel", "ShapePenStyle"};
    // The hiding style goes first, so the second round proves that the same controls are brought
    // back.
    for (const auto& [style, shows] : {std::pair{"Blue", false}, {"1", true}}) {
        window->showShapeSettings(std::string("<SStyle>") + style + "</SStyle>");
        for (const char* name : look)
            EXPECT_EQ(window->control(name)->isHidden(), !shows) << style << " " << name;
        // Position fields are no part of the look and must stay in both rounds.
        EXPECT_FALSE(window->control("ShapeLeft")->isHidden());
    }
}

// A style page whose text objects come in an order that is neither sorted nor case-blind sorted.
std::string stylePage(int texts, const std::string& prefix)
{
    std::string page = "<qSettings></qSettings>";
    // Counts down, so 30 texts come as b39 to b10 and a sorted list differs from page order.
    // Starting at 10 keeps the numbers at two digits, where sorting as text equals sorting by
    // number. The shape after each text checks that other objects neither count as sub-styles nor
    // end the list.
    for (int i = texts - 1; i >= 0; --i)
        page += "<ovText><textName>" + prefix + std::to_string(10 + i) + "</textName></ovText><ovShape>s</ovShape>";
    return page;
}

// A TextStyle of "0" defers to the page's QuestionStyle, which may be a named style, the master
// style "0" or no style. A named TextStyle goes straight to its own style page.
TEST_F(InspectorPanelsTest, SubStylesComeFromTheStylePageThatApplies)
{
    // The 31st text, last in page order, would come first when sorted: the limit must drop it.
    mainWindow.texts = {stylePage(30, "b") + "<ovText><textName>a</textName></ovText>",
                        "<ovText><textName>comic</textName></ovText><ovText><textName>Bold</textName></ovText>"};
    host->setPageStyle("0", "<ovText><textName>master</textName></ovText>");
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty.append("b" + QString::number(10 + i));
    // The columns are title, page settings, text settings, expected entries and expected
    // selection. For b12 the sorted list starts b10, b11, b12, so entry 2 is selected. Entries are
    // sorted without regard to case, yet the stored name must match exactly: "comic" selects entry
    // 1 and "Comic" selects none.
    const SubStyleCase cases[] = {
        {"a page style on a page without style", "<QuestionStyle>1</QuestionStyle>",
         "<TextStyle>0</TextStyle><TextSubStyle>b10</TextSubStyle>", {}, -1},
        {"30 of 31 texts, sorted", "", "<TextStyle>Blue</TextStyle><TextSubStyle>b12</TextSubStyle>", thirty, 2},
        {"sorted without regard to case", "", "<TextStyle>Comic</TextStyle><TextSubStyle>comic</TextSubStyle>",
         {"Bold", "comic"}, 1},
        {"a name differing in case selects none", "", "<TextStyle>Comic</TextStyle><TextSubStyle>Comic</TextSubStyle>",
         {"Bold", "comic"}, -1},
        {"the page's named style", "<QuestionStyle>Comic</QuestionStyle>", "<TextStyle>0</TextStyle>",
         {"Bold", "comic"}, -1},
        {"the master style through the page window", "<QuestionStyle>0</QuestionStyle>",
         "<TextStyle>0</TextStyle><TextSubStyle>master</TextSubStyle>", {"master"}, 0},
        {"no QuestionStyle is no style", "", "<TextStyle>0</TextStyle>", {}, -1},
        {"no style", "", "<TextStyle>1</TextStyle>", {}, -1},
        {"an unknown style", "", "<TextStyle>Gone</TextStyle>", {}, -1},
    };
    expectSubStyles(&TInspector::showTextSettings, "TextSubStyle", cases);
}

TEST_F(InspectorPanelsTest, TheMasterStyleNeedsAnActivePageWindow)
{
    host->setPageStyle("0", "<ovText><textName>master</textName></ovText>");
    // The host still has a master page with one text, so an empty list can only come from the
    // missing page window.
    mainWindow.activePage = nullptr;
    // Sets the remembered page settings directly; TextStyle "0" then leads through QuestionStyle
    // "0" to the master style.
    window->shown.shownPageSettings = "<QuestionStyle>0</QuestionStyle>";
    window->showTextSettings("<TextStyle>0</TextStyle>");
    EXPECT_TRUE(entries("TextSubStyle").empty());
}

TEST_F(InspectorPanelsTest, AnEmptyTextEndsTheSubStyles)
{
    // If the empty text were merely skipped, the list would be a, z. Reading stops at it, so z
    // alone remains.
    mainWindow.texts = {"<ovText><textName>z</textName></ovText><ovText></ovText><ovText><textName>a</textName></ovText>"};
    window->showTextSettings("<TextStyle>Blue</TextStyle>");
    EXPECT_EQ(entries("TextSubStyle"), QStringList{"z"});
}

TEST_F(InspectorPanelsTest, EditsAndMemosAreFoundWithoutRegardToCase)
{
    window->showTagInEdit("<RESULTSTEXT>Shown</RESULTSTEXT>", "RESULTSTEXT", emptyValue);
    EXPECT_EQ(shown("ResultsText"), "Shown");
    window->showTagInEdit("<textname>-empty45646-</textname>", "textname", emptyValue);
    EXPECT_EQ(shown("textName"), "");
    // Puts the list on entry 1 first. The next call uses the exact control name with the value 2,
    // so a list left on entry 1 was passed over for its kind and not because its name was not
    // found.
    window->showPageSettings("<QuestionStyle>1</QuestionStyle>");
    window->showTagInEdit("<QuestionStyle>2</QuestionStyle>", "QuestionStyle", emptyValue);
    EXPECT_EQ(shown("QuestionStyle"), "#1") << "a list is left alone";
}

TEST(PanelRulesTest, FileLabels)
{
    // The label is what follows the last slash, backslash or colon, so "D:c.wav" gives "c.wav" and
    // a path ending in a separator gives nothing. A stored "0" stands for no file, but the
    // comparison is exact: "00" is kept as a name.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""},
        {"", ""},
        {"00", "00"},
        {"plain.jpg", "plain.jpg"},
        {"C:\\a\\b.jpg", "b.jpg"},
        {"/x/y/z.gif", "z.gif"},
        {"D:c.wav", "c.wav"},
        {"C:\\folder\\", ""},
    };
    for (const auto& [stored, label] : cases)
        EXPECT_EQ(panelrules::fileLabel(stored), label) << stored;
}

TEST_F(InspectorPanelsTest, HostilePropertyTextsShowDefaultsAndNeverCrash)
{
    // Each panel's show method is paired with a well-formed text that fills many of its tags, the
    // starting material for feedHostileTexts.
    const std::pair<Show, std::string> shows[] = {
        {&TInspector::showPageSettings,
         "<xSize>800</xSize><ySize>554</ySize><windowSize>2</windowSize><QuestionStyle>Comic</QuestionStyle>"
         "<ResultsText>r</ResultsText><numSelections>3</numSelections><bgPosition>2</bgPosition>"
         "<bgFilePathAbs>C:\\a\\b.jpg</bgFilePathAbs><tickFileAbs>/t.gif</tickFileAbs><bgColour>clNavy</bgColour>"
         "<gridColour>$00FF00FF</gridColour><isPreTest>1</isPreTest><xSnap>10</xSnap><qFinish>1</qFinish>"},
        {&TInspector::showTextSettings,
         "<textName>n</textName><textLeft>1</textLeft><TextLayer>3</TextLayer><TextLink>l</TextLink>"
         "<ScrollText>1</ScrollText><ovBold>1</ovBold><ovAlignment>1</ovAlignment><ovFontSize>12</ovFontSize>"
         "<textbg>1</textbg><textbgSpace>4</textbgSpace><TextStyleAdjust>2</TextStyleAdjust><TextStyle>0</TextStyle>"
         "<TextSubStyle>b</TextSubStyle><ovFontColour>clRed</ovFontColour><textbgColour>0x000000FF</textbgColour>"},
        {&TInspector::showShapeSettings,
         "<ShapeTransparent>1</ShapeTransparent><ShapeShape>1</ShapeShape><ShapeStyle>2</ShapeStyle>"
         "<ShapePenWidth>1</ShapePenWidth><ShapePenStyle>2</ShapePenStyle><ShapeLeft>5</ShapeLeft>"
         "<ShapeLayer>7</ShapeLayer><ShapeColor>clRed</ShapeColor><SStyle>Blue</SStyle>"},
    };
    // The sub-style lists read style pages as a second source of text, so these are broken too:
    // both end inside an open textName.
    mainWindow.texts = {"<ovText><textName>b</textName></ovText><ovText><textName>"};
    host->setPageStyle("0", "<ovText><textName>");
    for (const auto& [show, props] : shows)
        feedHostileTexts(show, props);
    // Ends with numbers at the edge: the largest int as a layer and a negative pen width. Both
    // must be treated as out of range, and correct results here also show that the panel still
    // works after the broken texts.
    window->showShapeSettings("<ShapeLayer>2147483647</ShapeLayer><ShapePenWidth>-1</ShapePenWidth>");
    EXPECT_EQ(shown("ShapeLayer"), "#-1");
    EXPECT_EQ(shown("ShapePenStyle"), "#-1 (off)");
    EXPECT_TRUE(host->changedSettings.empty());
}

} // namespace
