// The picture, video, field, menu, button and drag panels: tables from a stored property text to
// what each control shows, the answers grids, the look controls with the grids below them, and
// hostile property texts under the sanitizers.
#include "buttontabsheet.h"
#include "panelsfixture.h"

#include <QStackedWidget>
#include <QTableWidget>

namespace {

// Adds readers for the answers grids and the button pages to the panel fixture. In the Row tables
// below, an entry gives the case's name, the text shown before, the text under test, the control
// and what it must show: #n for a list index, down or up for a box, otherwise the text or colour.
// The text shown before matters where a value is missing, since it proves that the old one does
// not linger.
class ObjectPanelsTest : public InspectorPanelsTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the window it sets up holds the list that is
        // extended here. The two folders become entries 3 and 4.
        InspectorPanelsTest::SetUp();
        // Two button style folders after the three fixed entries.
        window->controlAs<QComboBox>("ButtonStyle")->addItems({"roundish", "squares"});
    }

    QTableWidget& grid(const char* name) const { return *window->controlAs<QTableWidget>(name); }

    // Column 0 and column 1 of a grid row, joined by "|".
    std::string row(const char* gridName, int r) const
    {
        const QTableWidget& table = grid(gridName);
        std::string cells;
        for (int column = 0; column < 2; ++column) {
            // A cell that was never given an item counts as empty, so a row without content reads
            // as a lone bar whether or not its items exist.
            const QTableWidgetItem* item = table.item(r, column);
            cells += (column ? "|" : "") + (item ? item->text().toStdString() : std::string());
        }
        return cells;
    }

    // The grid rows from first to 200 that are not empty.
    std::vector<int> filledRowsFrom(const char* gridName, int first) const
    {
        std::vector<int> filled;
        // Row 0 holds the headings and slot n stands in row n + 1, so the last row, answerRows, is
        // included in the search.
        for (int r = first; r <= TInspector::answerRows; ++r)
            if (row(gridName, r) != "|")
                filled.push_back(r);
        return filled;
    }

    std::string buttonPage() const
    {
        // The name of the page on top is Select or TrueFalse, depending on the button's type.
        return window->ButtonTab->ButtonOptions->currentWidget()->objectName().toStdString();
    }

    // Puts a font into the three object font lists when the machine has no such font.
    void listFont(const char* family)
    {
        // A list can only select a font it contains. Adding the family just where it is missing
        // keeps a font that is installed from appearing twice.
        for (const char* list : {"FieldFontName", "MenuFontName", "DragFontName"})
            if (window->controlAs<QComboBox>(list)->findText(family) < 0)
                window->controlAs<QComboBox>(list)->addItem(family);
    }
};

TEST_F(ObjectPanelsTest, PictureSettingsShowAsTheRulesSay)
{
    // Entry 0 for no style picture, then the pictures of the style folder.
    auto* pictures = window->controlAs<QComboBox>("PicStyle");
    // The list is replaced by known entries, so the expected indexes do not depend on a folder:
    // none is 0, arrow 1 and star 2.
    pictures->clear();
    pictures->addItems({"none", "arrow", "star"});
    const std::string equalToEntry0 = "<PicStyle>none</PicStyle>";
    // Values past the end are treated in two ways. A position of 4 takes the selection away, #-1,
    // while a frame of 11 leaves the list at the 2 shown before. A style picture that is not found
    // goes back to entry 0 and does not keep star. File names are the last part of the path with
    // either kind of slash, and a stored 0 shows as no file.
    const Row rows[] = {
        {"layer missing: 5", "<PictureLayer>2</PictureLayer>", "", "PictureLayer", "#5"},
        {"layer", "", "<PictureLayer>7</PictureLayer>", "PictureLayer", "#7"},
        {"position missing: 0", "<picPosition>3</picPosition>", "", "picPosition", "#0"},
        {"position past the list selects none", "", "<picPosition>4</picPosition>", "picPosition", "#-1"},
        {"no picture under the mouse", "<picOverFilePathAbs>/a/over.gif</picOverFilePathAbs>",
         "<picOverFilePathAbs>0</picOverFilePathAbs>", "PictureOverFileName", ""},
        {"the normal picture's file name", "", "<picFilePathAbs>C:\\Pics\\sky.jpg</picFilePathAbs>", "PictureFileName",
         "sky.jpg"},
        {"the pressed picture's file name", "", "<picDownFilePathAbs>/p/down.png</picDownFilePathAbs>",
         "PictureDownFileName", "down.png"},
        {"the sound's file name", "", "<picAudioAbs>/s/ding.wav</picAudioAbs>", "PictureSoundFile", "ding.wav"},
        {"a frame of -1 keeps the list", "<picturebg>2</picturebg>", "<picturebg>-1</picturebg>", "picturebg", "#2"},
        {"a frame past the list keeps it", "<picturebg>2</picturebg>", "<picturebg>11</picturebg>", "picturebg", "#2"},
        {"a frame missing: 0", "<picturebg>2</picturebg>", "", "picturebg", "#0"},
        {"frame colour missing: white", "<picturebgColour>clRed</picturebgColour>", "", "picturebgColour", "clWhite"},
        {"a frame colour", "", "<picturebgColour>clTeal</picturebgColour>", "picturebgColour", "clTeal"},
        {"a style picture", "", "<PicStyle>star</PicStyle>", "PicStyle", "#2"},
        {"entry 0's text is entry 0", "<PicStyle>star</PicStyle>", equalToEntry0.c_str(), "PicStyle", "#0"},
        {"style pictures compare with case", "<PicStyle>star</PicStyle>", "<PicStyle>Star</PicStyle>", "PicStyle",
         "#0"},
        {"a missing style picture", "<PicStyle>star</PicStyle>", "", "PicStyle", "#0"},
        {"the empty name", "<PictureName>Old</PictureName>", "<PictureName>-empty45646-</PictureName>", "PictureName",
         ""},
        {"a link", "", "<PictureLink>http://example.org</PictureLink>", "PictureLink", "http://example.org"},
        {"new window by 1", "", "<PictureLinkNewWindow>1</PictureLinkNewWindow>", "PictureLinkNewWindow", "down"},
        {"lock only by 1", "", "<PictureLockPosition>2</PictureLockPosition>", "PictureLockPosition", "up"},
        {"geometry as stored", "", "<PictureWidth>0120</PictureWidth>", "PictureWidth", "0120"},
    };
    // The rows run before the extra entry is added below, while the text none can match entry 0
    // alone.
    expectRows(&TInspector::showPictureSettings, rows);

    // A style picture that bears entry 0's text is found among the pictures.
    pictures->addItem("none");
    // The pictures are searched from entry 1 on, so the added none at index 3 wins over entry 0,
    // which bears the same text.
    window->showPictureSettings(equalToEntry0);
    EXPECT_EQ(shown("PicStyle"), "#3");
    // These buttons act on the picture's files and must stay usable; the mark (off) would show one
    // as disabled.
    for (const char* button : {"picFilePathAbsAdd", "picOverFilePathAbsMin", "picAudioAbsMin"})
        EXPECT_EQ(shown(button).find("(off)"), std::string::npos) << button;
}

TEST_F(ObjectPanelsTest, AutoStartIsGreyWithoutControlsAndAChoiceAgainForTheNextVideoWithThem)
{
    // This video asks for auto start but has no control bar, so its box turns grey and is
    // disabled. It serves as the earlier text in three rows, where the next video must get back an
    // enabled box with its own value.
    const char* greyVideo = "<videoShowControls>0</videoShowControls><videoAutoStart>1</videoAutoStart>";
    // The boxes here go down for the value 1 and for no other number: 2 leaves both auto start and
    // the controls up. A missing videoShowControls counts as no control bar and so greys the auto
    // start box.
    const Row rows[] = {
        {"no control bar: grey, whatever it holds", "", greyVideo, "videoAutoStart", "grey (off)"},
        {"controls missing: grey", "", "<videoAutoStart>0</videoAutoStart>", "videoAutoStart", "grey (off)"},
        {"the next video with controls and auto start", greyVideo,
         "<videoShowControls>1</videoShowControls><videoAutoStart>1</videoAutoStart>", "videoAutoStart", "down"},
        {"the next video with controls only", greyVideo, "<videoShowControls>1</videoShowControls>", "videoAutoStart",
         "up"},
        {"auto start only by 1", greyVideo,
         "<videoShowControls>1</videoShowControls><videoAutoStart>2</videoAutoStart>", "videoAutoStart", "up"},
        {"controls by 1", "", "<videoShowControls>1</videoShowControls>", "videoShowControls", "down"},
        {"controls other than 1", "<videoShowControls>1</videoShowControls>",
         "<videoShowControls>2</videoShowControls>", "videoShowControls", "up"},
        {"the video's file name", "", "<videoFilePathAbs>C:\\v\\clip.avi</videoFilePathAbs>", "VideoFileName",
         "clip.avi"},
        {"lock by 1", "", "<VideoLockPosition>1</VideoLockPosition>", "VideoLockPosition", "down"},
        {"geometry as stored", "<VideoTop>5</VideoTop>", "", "VideoTop", ""},
    };
    expectRows(&TInspector::showVideoSettings, rows);
}

TEST_F(ObjectPanelsTest, FieldSettingsShowAsTheRulesSay)
{
    // Border and lock are read as numbers here: 0 is up, 2 is down, and a border that is no number
    // falls back to 1, down. This differs from the picture, whose lock needs exactly 1. The size
    // is found by its text, so 10 is entry 2 and 12 entry 4. A mark such as 1.239 is shown as
    // stored, without rounding.
    const Row rows[] = {
        {"border missing: checked", "<FieldBorder>0</FieldBorder>", "", "FieldBorder", "down"},
        {"border 0", "", "<FieldBorder>0</FieldBorder>", "FieldBorder", "up"},
        {"border by number", "", "<FieldBorder>2</FieldBorder>", "FieldBorder", "down"},
        {"border no number: default 1", "", "<FieldBorder>no</FieldBorder>", "FieldBorder", "down"},
        {"lock 2 by number", "", "<FieldLockPosition>2</FieldLockPosition>", "FieldLockPosition", "down"},
        {"lock missing", "<FieldLockPosition>1</FieldLockPosition>", "", "FieldLockPosition", "up"},
        {"size missing: 10", "<FieldFontSize>12</FieldFontSize>", "", "FieldFontSize", "#2"},
        {"size by text", "", "<FieldFontSize>12</FieldFontSize>", "FieldFontSize", "#4"},
        {"a font not installed", "", "<FieldFontName>No Such Font Here</FieldFontName>", "FieldFontName", "#-1"},
        {"font style missing: 0", "<FieldFontStyle>3</FieldFontStyle>", "", "FieldFontStyle", "#0"},
        {"edit type", "", "<FieldEditType>2</FieldEditType>", "FieldEditType", "#2"},
        {"font colour missing: black", "<FieldFontColour>clRed</FieldFontColour>", "", "FieldFontColour", "clBlack"},
        {"back colour missing: white", "<FieldBackColour>clRed</FieldBackColour>", "", "FieldBackColour", "clWhite"},
        {"style by name", "", "<FieldStyle>Comic</FieldStyle>", "FieldStyle", "#3"},
        {"the empty name", "<FieldName>Old</FieldName>", "<FieldName>-empty45646-</FieldName>", "FieldName", ""},
        {"the empty initial value", "<FieldInitialValue>x</FieldInitialValue>",
         "<FieldInitialValue>-empty45646-</FieldInitialValue>", "FieldInitialValue", ""},
        {"a results text", "", "<FieldResultsText>Capital</FieldResultsText>", "FieldResultsText", "Capital"},
        {"a mark box as stored", "", "<FieldMarkIfIncorrect>1.239</FieldMarkIfIncorrect>", "FieldMarkIfIncorrect",
         "1.239"},
        {"the other mark box", "<FieldMarkIfNotSelected>1</FieldMarkIfNotSelected>", "", "FieldMarkIfNotSelected", ""},
    };
    expectRows(&TInspector::showFieldSettings, rows);
}

TEST_F(ObjectPanelsTest, MenuSettingsShowAsTheRulesSay)
{
    // The menu follows other rules than the field in two places: a lock of 2 leaves the box up,
    // and a missing size selects nothing instead of 10. Its two colours have the field's defaults,
    // black for the font and white behind it.
    const Row rows[] = {
        {"lock 2 is not 1", "", "<MenuLockPosition>2</MenuLockPosition>", "MenuLockPosition", "up"},
        {"lock 1", "", "<MenuLockPosition>1</MenuLockPosition>", "MenuLockPosition", "down"},
        {"size missing: none", "<MenuFontSize>12</MenuFontSize>", "", "MenuFontSize", "#-1"},
        {"size by text", "", "<MenuFontSize>9</MenuFontSize>", "MenuFontSize", "#1"},
        {"font style missing: 0", "<MenuFontStyle>2</MenuFontStyle>", "", "MenuFontStyle", "#0"},
        {"font colour missing: black", "<MenuFontColour>clRed</MenuFontColour>", "", "MenuFontColour", "clBlack"},
        {"back colour missing: white", "<MenuBackColour>clRed</MenuBackColour>", "", "MenuBackColour", "clWhite"},
        {"style by number", "", "<MenuStyle>0</MenuStyle>", "MenuStyle", "#0"},
        {"the empty name", "<MenuName>Old</MenuName>", "<MenuName>-empty45646-</MenuName>", "MenuName", ""},
        {"the empty results text", "<MenuResultsText>Old</MenuResultsText>",
         "<MenuResultsText>-empty45646-</MenuResultsText>", "MenuResultsText", ""},
        {"a mark box as stored", "", "<MenuMarkIfNotSelected>-0.5</MenuMarkIfNotSelected>", "MenuMarkIfNotSelected",
         "-0.5"},
        {"width as stored", "", "<MenuWidth>150</MenuWidth>", "MenuWidth", "150"},
    };
    expectRows(&TInspector::showMenuSettings, rows);
}

// The field and the drag item default to Verdana, the menu to no font: a menu shown after a field
// must not keep the field's font.
TEST_F(ObjectPanelsTest, FieldAndDragItemDefaultToVerdanaAndAMenuToNoFont)
{
    // The default can only show if the list has the font, so Verdana is added on a machine without
    // it. Otherwise the outcome would depend on the installed fonts.
    listFont("Verdana");
    window->showFieldSettings("");
    EXPECT_EQ(window->controlAs<QComboBox>("FieldFontName")->currentText(), "Verdana");
    window->showDragSettings("");
    EXPECT_EQ(window->controlAs<QComboBox>("DragFontName")->currentText(), "Verdana");
    // Verdana is selected in the menu's own list first; the empty text then has to take the
    // selection away, and not merely leave a list in which nothing was ever chosen.
    window->showMenuSettings("<MenuFontName>Verdana</MenuFontName>");
    window->showMenuSettings("");
    EXPECT_EQ(shown("MenuFontName"), "#-1");
}

TEST_F(ObjectPanelsTest, ButtonSettingsShowAsTheRulesSay)
{
    // ButtonStyle holds either a number or a folder name. A number is the list index, so 2 gives
    // entry 2, while 9 is past the five entries and selects none. A name is looked up with case:
    // squares is entry 4. A name that is not found and a negative number keep the earlier
    // selection, as Squares does after 1. The marks are filled in whatever the type, so those for
    // the other type show their values too.
    const Row rows[] = {
        {"type 1", "", "<buttonType>1</buttonType>", "buttonType", "#1"},
        {"type missing: 0", "<buttonType>1</buttonType>", "", "buttonType", "#0"},
        {"layer missing: 3", "<ButtonLayer>6</ButtonLayer>", "", "ButtonLayer", "#3"},
        {"stretch missing: 0", "<buttonStretch>2</buttonStretch>", "", "buttonStretch", "#0"},
        {"style 2 by number", "", "<ButtonStyle>2</ButtonStyle>", "ButtonStyle", "#2"},
        {"a style folder by its name", "", "<ButtonStyle>squares</ButtonStyle>", "ButtonStyle", "#4"},
        {"an unknown name keeps the list", "<ButtonStyle>roundish</ButtonStyle>", "<ButtonStyle>gone</ButtonStyle>",
         "ButtonStyle", "#3"},
        {"names compare with case", "<ButtonStyle>1</ButtonStyle>", "<ButtonStyle>Squares</ButtonStyle>",
         "ButtonStyle", "#1"},
        {"a negative number keeps the list", "<ButtonStyle>2</ButtonStyle>", "<ButtonStyle>-1</ButtonStyle>",
         "ButtonStyle", "#2"},
        {"a number past the list selects none", "", "<ButtonStyle>9</ButtonStyle>", "ButtonStyle", "#-1"},
        {"no sound", "<ButtonSound2>/s/a.wav</ButtonSound2>", "<ButtonSound2>0</ButtonSound2>", "ButtonSound2", ""},
        {"a sound's file name", "", "<ButtonSound3>C:\\Sounds\\boing.wav</ButtonSound3>", "ButtonSound3",
         "boing.wav"},
        {"a select button's sound", "", "<ButtonSound1>/s/click.mp3</ButtonSound1>", "ButtonSound1", "click.mp3"},
        {"a true/false mark on a select button", "", "<buttonMarkIfTrueSelected>2.5</buttonMarkIfTrueSelected>",
         "buttonMarkIfTrueSelected", "2.5"},
        {"a select mark on a true/false button", "",
         "<buttonType>1</buttonType><buttonMarkIfSelected>1</buttonMarkIfSelected>", "buttonMarkIfSelected", "1"},
        {"the other marks emptied", "<buttonMarkIfNoTFSelection>3</buttonMarkIfNoTFSelection>", "",
         "buttonMarkIfNoTFSelection", ""},
        {"the empty name", "<ButtonName>Old</ButtonName>", "<ButtonName>-empty45646-</ButtonName>", "ButtonName", ""},
        {"a results text", "", "<buttonResultsText>Chose A</buttonResultsText>", "buttonResultsText", "Chose A"},
        {"lock by 1", "", "<ButtonLockPosition>1</ButtonLockPosition>", "ButtonLockPosition", "down"},
    };
    expectRows(&TInspector::showButtonSettings, rows);
}

TEST_F(ObjectPanelsTest, TheButtonsTypePicksItsPage)
{
    // A missing type, 0 and a text that is no number bring the Select page; the other numbers
    // tried here, 1 and also 7, bring TrueFalse.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Select"},
        {"<buttonType>1</buttonType>", "TrueFalse"},
        {"<buttonType>0</buttonType>", "Select"},
        {"<buttonType>7</buttonType>", "TrueFalse"},
        {"<buttonType>x</buttonType>", "Select"},
    };
    for (const auto& [props, page] : cases) {
        // The cases share one window, so going from 1 to 0 and from 7 to x also proves that the
        // page changes back.
        window->showButtonSettings(props);
        EXPECT_EQ(buttonPage(), page) << props;
    }
}

TEST_F(ObjectPanelsTest, DragSettingsShowAsTheRulesSay)
{
    // The drag item mixes the rules of the others: a missing border is checked and a missing size
    // is 10, as for the field, but the lock goes down for exactly 1, as for the menu. The mark
    // 0.50 keeps its closing zero, because mark boxes show the stored text.
    const Row rows[] = {
        {"size missing: 10", "<DragFontSize>12</DragFontSize>", "", "DragFontSize", "#2"},
        {"border missing: checked", "<DragBorder>0</DragBorder>", "", "DragBorder", "down"},
        {"border 0", "", "<DragBorder>0</DragBorder>", "DragBorder", "up"},
        {"intersect by 1", "", "<dragCanIntersect>1</dragCanIntersect>", "dragCanIntersect", "down"},
        {"lock only by 1", "", "<DragLockPosition>2</DragLockPosition>", "DragLockPosition", "up"},
        {"the normal picture", "", "<dragFilePathAbs>C:\\d\\card.gif</dragFilePathAbs>", "DragFileName", "card.gif"},
        {"no picture under the mouse", "<dragOverFilePathAbs>/o.gif</dragOverFilePathAbs>",
         "<dragOverFilePathAbs>0</dragOverFilePathAbs>", "DragOverFileName", ""},
        {"the pressed picture", "", "<dragDownFilePathAbs>/d/down.jpg</dragDownFilePathAbs>", "DragDownFileName",
         "down.jpg"},
        {"font colour missing: black", "<DragFontColour>clRed</DragFontColour>", "", "DragFontColour", "clBlack"},
        {"colour missing: white", "<DragColour>clRed</DragColour>", "", "DragColour", "clWhite"},
        {"font style", "", "<DragFontStyle>1</DragFontStyle>", "DragFontStyle", "#1"},
        {"style by name", "", "<DragStyle>Blue</DragStyle>", "DragStyle", "#2"},
        {"the empty name", "<DragName>Old</DragName>", "<DragName>-empty45646-</DragName>", "DragName", ""},
        {"the empty results text", "<DragResultsText>Old</DragResultsText>",
         "<DragResultsText>-empty45646-</DragResultsText>", "DragResultsText", ""},
        {"a mark box as stored", "", "<DragMarkIfNotSelected>0.50</DragMarkIfNotSelected>", "DragMarkIfNotSelected",
         "0.50"},
    };
    expectRows(&TInspector::showDragSettings, rows);
}

TEST_F(ObjectPanelsTest, FeedbackSettingsShowAsTheRulesSay)
{
    // Two kinds of style meet here. FeedbackStyle is a plain index that falls back to entry 0.
    // FBStyle takes a number or a name, and Comic stands at entry 3, behind two fixed entries and
    // Blue. A missing colour is yellow, unlike the white of the other panels.
    const Row rows[] = {
        {"a position as stored", "", "<FeedbackLeft>12</FeedbackLeft>", "FeedbackLeft", "12"},
        {"a missing size", "<FeedbackHeight>80</FeedbackHeight>", "", "FeedbackHeight", ""},
        {"the empty name", "<FeedbackName>Old</FeedbackName>", "<FeedbackName>-empty45646-</FeedbackName>",
         "FeedbackName", ""},
        {"a name", "", "<FeedbackName>Well done</FeedbackName>", "FeedbackName", "Well done"},
        {"no style: entry 0", "<FeedbackStyle>2</FeedbackStyle>", "", "FeedbackStyle", "#0"},
        {"style 3", "", "<FeedbackStyle>3</FeedbackStyle>", "FeedbackStyle", "#3"},
        {"no colour: yellow", "<FeedbackColor>clNavy</FeedbackColor>", "", "FeedbackColor", "clYellow"},
        {"a colour", "", "<FeedbackColor>clLime</FeedbackColor>", "FeedbackColor", "clLime"},
        {"no test style", "", "<FBStyle>1</FBStyle>", "FBStyle", "#1"},
        {"a test style by name", "", "<FBStyle>Comic</FBStyle>", "FBStyle", "#3"},
        {"a sound file", "", "<FeedbackAudioAbs>C:\\snd\\ding.wav</FeedbackAudioAbs>", "FeedbackSoundFile",
         "ding.wav"},
        {"no sound file", "<FeedbackAudioAbs>/a.wav</FeedbackAudioAbs>", "<FeedbackAudioAbs>0</FeedbackAudioAbs>",
         "FeedbackSoundFile", ""},
        {"locked by 1", "", "<FeedbackLockPosition>1</FeedbackLockPosition>", "FeedbackLockPosition", "down"},
        {"locked only by 1", "", "<FeedbackLockPosition>2</FeedbackLockPosition>", "FeedbackLockPosition", "up"},
    };
    expectRows(&TInspector::showFeedbackSettings, rows);
    // Filling the controls must not look like an edit by the user. If it did, merely showing a box
    // would write settings back to the page.
    EXPECT_TRUE(host->changedSettings.empty());
}

// Feedback boxes named in page order k, j, ... b, then a2 and a1, which would come first when
// sorted: the limit of 10 must drop them.
std::string feedbackStylePage()
{
    // The text object a0 would sort before the boxes. It is there to prove that names are taken
    // from feedback boxes and not from other objects on the page.
    std::string page = "<qSettings></qSettings><ovText><textName>a0</textName></ovText>";
    for (const char* name : {"k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a2", "a1"})
        page += std::string("<ovFeedback><FeedbackName>") + name + "</FeedbackName></ovFeedback>";
    return page;
}

TEST_F(ObjectPanelsTest, FeedbackSubStylesComeFromTheStylePageThatApplies)
{
    // The two texts are the style pages of Blue and Comic, in that order. The page for style 0
    // comes from the page window instead and is set on the host.
    mainWindow.texts = {feedbackStylePage(), "<ovFeedback><FeedbackName>comic box</FeedbackName></ovFeedback>"};
    host->setPageStyle("0", "<ovFeedback><FeedbackName>master box</FeedbackName></ovFeedback>");
    // An FBStyle of 1 or a missing one gives an empty list, even if the page has a style. A name
    // picks that style's page, and 0 follows the page's QuestionStyle, which may itself be 0 and
    // then leads to the page window's style page. The last number is the selected entry: d is 2
    // among b, c, d, and -1 stands where no sub style is stored.
    const SubStyleCase cases[] = {
        {"no style", "<QuestionStyle>Blue</QuestionStyle>", "<FBStyle>1</FBStyle>", {}, -1},
        {"the first 10 of 12 boxes, sorted", "", "<FBStyle>Blue</FBStyle><FeedbackSubStyle>d</FeedbackSubStyle>",
         {"b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 2},
        {"the page's style", "<QuestionStyle>Comic</QuestionStyle>", "<FBStyle>0</FBStyle>", {"comic box"}, -1},
        {"the page window's style page", "<QuestionStyle>0</QuestionStyle>",
         "<FBStyle>0</FBStyle><FeedbackSubStyle>master box</FeedbackSubStyle>", {"master box"}, 0},
        {"a box without FBStyle", "<QuestionStyle>Blue</QuestionStyle>", "", {}, -1},
    };
    // The limit of 10 is applied in page order and the sorting comes after it. From k, j and so on
    // down to b, then a2 and a1, the first ten are k to b, which the list shows as b to k.
    expectSubStyles(&TInspector::showFeedbackSettings, "FeedbackSubStyle", cases);
}

TEST_F(ObjectPanelsTest, ABoxShownAfterTheTabWasClearedHasEveryFieldEnabledAgain)
{
    static constexpr const char* fields[] = {
        "FeedbackName", "FeedbackNameLabel", "FeedbackLeft", "FeedbackLeftLabel", "FeedbackTop", "FeedbackTopLabel",
        "FeedbackWidth", "FeedbackWidthLabel", "FeedbackHeight", "FeedbackHeightLabel", "FeedbackLockPosition",
        "FeedbackColor", "FeedbackColorLabel", "FBStyle", "FBStyleLabel", "FeedbackStyle", "FeedbackStyleLabel",
        "FeedbackSubStyle", "FeedbackSubStyleLabel", "FeedbackSoundLabel", "FeedbackAudioAbsAdd",
        "FeedbackAudioAbsMin"};
    // The fields are checked as disabled first; without that, finding them enabled after the next
    // box would prove nothing.
    window->clearFeedbackTab();
    for (const char* name : fields)
        ASSERT_FALSE(window->control(name)->isEnabled()) << name;
    window->showFeedbackSettings("<FeedbackName>Box</FeedbackName>");
    for (const char* name : fields)
        EXPECT_TRUE(window->control(name)->isEnabled()) << name;
    // The inspector also remembers the text it has shown, so the stored copy has to be that of the
    // new box.
    EXPECT_EQ(window->shown.shownFeedbackProps, "<FeedbackName>Box</FeedbackName>");
}

// Builds an answer and a mark for count slots. Slot 2 gets fa2 with answer 2 and ft2 with 2.50,
// which the grid shows as 2.5: marks in the grid are rewritten as numbers, unlike those in the
// mark boxes.
std::string fieldAnswers(int count)
{
    std::string answers;
    for (int i = 0; i < count; ++i)
        answers += "<fa" + std::to_string(i) + ">answer " + std::to_string(i) + "</fa" + std::to_string(i) + "><ft"
                   + std::to_string(i) + ">" + std::to_string(i) + ".50</ft" + std::to_string(i) + ">";
    return "<fAnswers>" + answers + "</fAnswers>";
}

// Builds count targets, each closed by a semicolon: the slot, the name, an empty mark and four
// more numbers. The empty mark shows as 0 in the grid.
std::string dragTargets(int count)
{
    std::string targets = " ";
    for (int i = 0; i < count; ++i)
        targets += std::to_string(i) + ",target " + std::to_string(i) + ",,10,10,50,50;";
    return "<targets>" + targets + "</targets>";
}

// Every row is rewritten: an object with fewer answers than the one shown before must not keep the
// earlier object's answers in the rows it does not use.
TEST_F(ObjectPanelsTest, AnObjectWithFewerAnswersEmptiesTheRowsOfTheOneBefore)
{
    // All 200 slots are filled first, so the last answer, slot 199, stands in row 200. The three
    // answers that follow must leave the rows from 4 on empty.
    window->showFieldSettings(fieldAnswers(200));
    EXPECT_EQ(row("FieldTargetGrid", 200), "answer 199|199.5");
    window->showFieldSettings(fieldAnswers(3));
    EXPECT_EQ(row("FieldTargetGrid", 1), "answer 0|0.5");
    EXPECT_EQ(row("FieldTargetGrid", 3), "answer 2|2.5");
    EXPECT_EQ(filledRowsFrom("FieldTargetGrid", 4), std::vector<int>{});

    // Slots need not follow one another: 0 and 150 fill rows 1 and 151. The second menu has slot 1
    // alone, so row 2 must be the only one left. Its empty mark stays empty, whereas an empty mark
    // of a drag target reads as 0.
    window->showMenuSettings("<mItems><mi0>Red</mi0><mt0>1</mt0><mi150>Far</mi150><mt150>-1.00</mt150></mItems>");
    window->showMenuSettings("<mItems><mi1>Blue</mi1><mt1></mt1></mItems>");
    EXPECT_EQ(row("MenuTargetGrid", 2), "Blue|");
    EXPECT_EQ(filledRowsFrom("MenuTargetGrid", 1), std::vector<int>{2});

    window->showDragSettings(dragTargets(150));
    EXPECT_EQ(row("DragTargetGrid", 150), "target 149|0");
    window->showDragSettings(dragTargets(2));
    EXPECT_EQ(row("DragTargetGrid", 2), "target 1|0");
    EXPECT_EQ(filledRowsFrom("DragTargetGrid", 3), std::vector<int>{});
    // Writing the cells changes their items just as typing would, yet none of it may reach the
    // page as a changed setting.
    EXPECT_TRUE(host->changedSettings.empty());
}

// A cell left open for one object is closed before the next object's rows are written, so that
// its text never lands in the next object's grid; row 1 is then the current row.
TEST_F(ObjectPanelsTest, ACellBeingEditedIsClosedBeforeTheNextObjectIsShown)
{
    for (const auto& [gridName, show] :
         {std::pair{"FieldTargetGrid", &TInspector::showFieldSettings},
          {"MenuTargetGrid", &TInspector::showMenuSettings}, {"DragTargetGrid", &TInspector::showDragSettings}}) {
        QTableWidget& table = grid(gridName);
        // The grid's tab is brought to the front first, so that the cell is edited in a visible
        // table, as a user would do it.
        focus(gridName);
        (window.get()->*show)("");
        table.setCurrentCell(5, 0);
        table.editItem(table.item(5, 0));
        // The open cell editor is a line edit inside the table, which is how the test finds it.
        // The assertion stops the test before a null pointer is used.
        auto* editor = table.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << gridName;
        // The text stands in the editor and has not been committed to the cell. Showing the next
        // object has to discard it, so row 5 stays empty.
        editor->setText("typed for the first object");
        (window.get()->*show)("");
        EXPECT_EQ(row(gridName, 5), "|") << gridName;
        // For a cell being edited, indexWidget returns its editor, so a null pointer means that
        // the editor has been closed and not just hidden behind the new rows.
        EXPECT_EQ(table.indexWidget(table.model()->index(5, 0)), nullptr) << "the cell editor is closed: " << gridName;
        EXPECT_EQ(table.currentRow(), 1) << gridName;
    }
    EXPECT_TRUE(host->changedSettings.empty());
}

// The style 1 shows the object's own font and colour controls; 0 and a named style hide them and
// the grid takes their room. The top moves up and the bottom stays, so the grid grows.
TEST_F(ObjectPanelsTest, ANamedStyleHidesTheLookControlsAndMovesTheGridUpKeepingItsBottom)
{
    struct Case {
        Show show;
        const char* styleTag;
        const char* gridName;
        std::vector<const char*> look;
        std::vector<std::pair<const char*, int>> withoutLook;
    };
    // The numbers are the tops that the grid and its neighbours have while the look controls are
    // hidden. The field moves two more controls than the others, its edit type and that list's
    // label.
    const Case cases[] = {
        {&TInspector::showFieldSettings, "FieldStyle", "FieldTargetGrid",
         {"FieldFontName", "FieldFontSizeLabel", "FieldFontColour", "FieldBackColourLabel", "FieldBorder"},
         {{"FieldTargetGrid", 180}, {"FieldBevel2", 144}, {"FieldEditTypeLabel", 156}, {"FieldEditType", 152}}},
        {&TInspector::showMenuSettings, "MenuStyle", "MenuTargetGrid",
         {"MenuFontName", "MenuFontStyleLabel", "MenuFontColour", "MenuBackColour"},
         {{"MenuTargetGrid", 157}, {"MenuBevel2", 148}}},
        {&TInspector::showDragSettings, "DragStyle", "DragTargetGrid",
         {"DragFontName", "DragFontSize", "DragBorder", "DragColourLabel", "DragColour"},
         {{"DragTargetGrid", 150}, {"DragBevel2", 142}}},
    };
    for (const Case& c : cases) {
        const auto styled = [&c](const char* style) {
            return std::string("<") + c.styleTag + ">" + style + "</" + c.styleTag + ">";
        };
        QWidget* gridWidget = window->control(c.gridName);
        (window.get()->*c.show)(styled("1"));
        // The place with the look controls is measured and not written down, and both the bottom
        // edge and the final position are compared with it.
        const QRect withLook = gridWidget->geometry();
        // Comic comes twice to prove that a second named style does not move the grid up again.
        // The closing 1 has to bring back what was hidden.
        for (const char* style : {"Comic", "Comic", "0", "1"}) {
            (window.get()->*c.show)(styled(style));
            const bool look = std::string_view(style) == "1";
            // isHidden asks for the control's own state. isVisible would also be false for a
            // control whose tab is not in front, and the tabs are not brought forward here.
            for (const char* name : c.look)
                EXPECT_EQ(window->control(name)->isHidden(), !look) << style << " " << name;
            for (const auto& [name, top] : c.withoutLook) {
                if (!look) {
                    EXPECT_EQ(window->control(name)->y(), top) << style << " " << name;
                }
            }
            EXPECT_EQ(gridWidget->geometry().bottom(), withLook.bottom()) << style << " " << c.gridName;
        }
        EXPECT_EQ(gridWidget->geometry(), withLook) << "back in place with the look controls: " << c.gridName;
    }
}

TEST_F(ObjectPanelsTest, HostilePropertyTextsShowWhatTheyCanAndNeverCrash)
{
    // Builds 260 slots, 60 more than the grid has rows for, each with a mark too large for 32
    // bits.
    std::string longList;
    for (int i = 0; i < 260; ++i)
        longList += "<fa" + std::to_string(i) + ">a</fa" + std::to_string(i) + "><ft" + std::to_string(i)
                    + ">99999999999.999</ft" + std::to_string(i) + ">";
    // The texts start from ordinary settings and add odd ones: a path that is just a colon or a
    // drive, a colour with all bits set, slot 200 and slot -1 for the menu, and target slots of 2
    // to the power of 32 and 64. The last target, 3,Cut, lacks its semicolon.
    const std::pair<Show, std::string> shows[] = {
        {&TInspector::showPictureSettings,
         "<PictureName>n</PictureName><PictureLeft>1</PictureLeft><PictureLayer>3</PictureLayer>"
         "<picFilePathAbs>C:\\a\\b.jpg</picFilePathAbs><picOverFilePathAbs>:</picOverFilePathAbs>"
         "<picPosition>2</picPosition><picturebg>4</picturebg><picturebgColour>$FFFFFFFF</picturebgColour>"
         "<PicStyle>x</PicStyle><PictureLinkNewWindow>1</PictureLinkNewWindow>"},
        {&TInspector::showVideoSettings,
         "<VideoLeft>1</VideoLeft><videoFilePathAbs>/v.avi</videoFilePathAbs><videoShowControls>1</videoShowControls>"
         "<videoAutoStart>1</videoAutoStart><VideoLockPosition>1</VideoLockPosition>"},
        {&TInspector::showFieldSettings,
         "<FieldName>f</FieldName><FieldEditType>1</FieldEditType><FieldFontSize>12</FieldFontSize>"
         "<FieldFontStyle>2</FieldFontStyle><FieldStyle>Comic</FieldStyle><FieldBorder>0</FieldBorder>"
         "<FieldLockPosition>1</FieldLockPosition><fAnswers><fa0>a</fa0><ft0>1.5</ft0><fa3>b</fa3><ft3>x</ft3>"
         "</fAnswers>"},
        {&TInspector::showMenuSettings,
         "<MenuName>m</MenuName><MenuLockPosition>1</MenuLockPosition><MenuFontStyle>1</MenuFontStyle>"
         "<MenuStyle>Blue</MenuStyle><mItems><mi0>a</mi0><mt0>1</mt0><mi199>b</mi199><mt199>-2147483648</mt199>"
         "<mi200>c</mi200><mi-1>d</mi-1></mItems>"},
        {&TInspector::showButtonSettings,
         "<ButtonName>b</ButtonName><buttonType>1</buttonType><ButtonLayer>4</ButtonLayer><ButtonStyle>2</ButtonStyle>"
         "<buttonStretch>1</buttonStretch><ButtonSound2>C:\\s.wav</ButtonSound2>"
         "<buttonMarkIfSelected>1</buttonMarkIfSelected>"},
        {&TInspector::showFeedbackSettings,
         "<FeedbackName>f</FeedbackName><FeedbackLeft>1</FeedbackLeft><FeedbackStyle>2</FeedbackStyle>"
         "<FBStyle>Blue</FBStyle><FeedbackSubStyle>b</FeedbackSubStyle><FeedbackAudioAbs>C:</FeedbackAudioAbs>"
         "<FeedbackLockPosition>1</FeedbackLockPosition><FeedbackColor>$FFFFFFFF</FeedbackColor>"},
        {&TInspector::showDragSettings,
         "<DragName>d</DragName><DragFontSize>12</DragFontSize><DragStyle>0</DragStyle><DragBorder>1</DragBorder>"
         "<targets> 4294967296,Wrapped,1,0,0,9,9;-4294967297,Neg,1;18446744073709551616,Huge,1,1,1,1,1;"
         "199,Last,99999999999;0,,,,,,,,,;3,Cut</targets>"},
    };
    // Each text goes to the method it was written for, so that its names are really looked up and
    // its values reach the controls.
    for (const auto& [show, props] : shows)
        feedHostileTexts(show, props);
    // A list longer than the slots, cut here and there inside its elements.
    const std::string longField = "<fAnswers>" + longList + "</fAnswers>";
    // Steps of 397 characters put the cuts at changing places, within names, values and closing
    // parts. The first text is empty.
    for (std::size_t length = 0; length <= longField.size(); length += 397)
        window->showFieldSettings(longField.substr(0, length));

    // Entry 6 is the drag text, so the number must follow if an entry is put in before it. Slot
    // 0's own entry comes after the one numbered 4294967296, so row 1 ends up as shown whether
    // that one is dropped or lands on slot 0.
    window->showDragSettings(shows[6].second);
    EXPECT_EQ(row("DragTargetGrid", 1), "|0") << "the last entry for slot 0, an empty one";
    // The mark 99999999999 does not fit in 32 bits and reads as 0, while the name beside it is
    // kept.
    EXPECT_EQ(row("DragTargetGrid", 200), "Last|0");
    EXPECT_EQ(row("DragTargetGrid", 4), "|") << "the unclosed remainder is ignored";
    // Slot 199 is the last that has a row; the 60 slots after it must neither be written past the
    // grid nor replace what row 200 shows.
    window->showFieldSettings(longField);
    EXPECT_EQ(row("FieldTargetGrid", 200), "a|0") << "a mark beyond 32 bits reads as 0";
    EXPECT_TRUE(host->changedSettings.empty());
}

} // namespace
