// The control panel built from a bank that carries the default control style's pictures (the
// program folder's cbuttons/): where every item goes under the settings, the show-answer pictures
// standing for Cheat, the answer buttons disabled, the slider and its track, the list of
// unanswered questions, and damaged pictures. Set ORVANDEL_SCREENSHOTS to a folder to keep the
// window with the default style's panel, the named style's and the disabled buttons.
#include "tmainform.h"

#include "examfixture.h"
#include "examkeys.h"
#include "filebytes.h"
#include "imagewidget.h"
#include "ovfield.h"
#include "picturefiles.h"
#include "textlabel.h"
#include "tagtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// A page of the size that keeps the window at its idle size (a client area of 632 by 434).
std::string panelPage(const std::string& blocks)
{
    // The blocks follow qSettings inside the question, so a caller passing an empty string gets a
    // page with no objects on it.
    return "<ovQuestion><xSize>640</xSize><ySize>433</ySize><qSettings><bgColour>clWhite</bgColour></qSettings>\r\n"
        + blocks + "</ovQuestion>";
}

// Tests reach this field as pageObjects.fields[0] once goToPage has loaded a page. Bern is the
// answer that holding the Cheat picture puts in it.
const std::string answerField = "<ovField><id>F1</id><FieldLeft>200</FieldLeft><FieldTop>100</FieldTop><FieldWidth>200"
                                "</FieldWidth><FieldEditType>0</FieldEditType><fAnswers><ft0>1</ft0> <fa0>Bern</fa0> "
                                "</fAnswers></ovField>\r\n";

using examtest::defaultStyle;
using examtest::styleMedia;

// Tests call build, then look the pictures up by object name: a stem such as Back and a state
// digit, 0 as the button normally stands, 1 under the mouse, 2 held down or switched on, 3
// disabled. The state pictures of one button lie on top of each other, so tests ask which of them
// is visible, not where it is.
class ControlPanelTest : public examtest::ExamFixture {
protected:
    // The window is destroyed before the base fixture's teardown runs. Left to the member's
    // destructor, it would live on until after that teardown.
    void TearDown() override
    {
        form.reset();
        ExamFixture::TearDown();
    }

    // The panel of a test of pages (one field each unless given) with these settings.
    void build(const std::string& settings, std::vector<bankfile::Medium> media = styleMedia(defaultStyle()),
               int pages = 3, const std::string& blocks = answerField)
    {
        // The same page is repeated, so pages are told apart by currentPage and not by what they
        // show. On a repeated build the new window is opened before the assignment destroys the
        // old one, unless the test resets form first.
        form = openPages(std::vector<std::string>(static_cast<std::size_t>(pages), panelPage(blocks)), settings,
                         {panelPage("")}, std::move(media));
        // Shown before any check, because a child of a window that is not shown never counts as
        // visible in Qt.
        form->show();
        form->buildControlPanel();
    }

    // Gives null for a picture the panel does not have, which is how the tests check that one was
    // left out. Tests that go on to use the result must be sure of the picture first.
    ImageWidget* image(const char* name) const
    {
        return form->ControlPanel->findChild<ImageWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    // A set, so that comparing it with the expected names does not depend on the order in which
    // the panel made its children.
    std::set<std::string> imageNames() const
    {
        std::set<std::string> names;
        for (const ImageWidget* each : form->ControlPanel->findChildren<ImageWidget*>(Qt::FindDirectChildrenOnly))
            names.insert(each->objectName().toStdString());
        return names;
    }
    // Looks the field up on each call, so it reads the page shown at that moment. The page must
    // have a field first in its list; a first field of another type makes the cast throw.
    QString fieldText() { return dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->text(); }

    // The point is relative to the picture, and the default lies inside a 24 × 24 button. The
    // event goes straight to the widget given, even if another state picture lies over it, so
    // tests can click Reset0 while Reset3 covers it.
    void click(QWidget* widget, QPoint at = QPoint(5, 5)) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

    // Without the variable this does nothing, so an ordinary run writes no pictures.
    void screenshot(const char* name)
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QDir().mkpath(folder);
            form->layout()->activate(); // the window takes the panel's height
            form->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
        }
    }

    // Null until build and after a reset. The widgets that image() returns belong to the window
    // and must not be used once it is gone.
    std::unique_ptr<TMainForm> form;
};

// Each row: the settings, the left edge of every button (its pictures at top 2, 24 × 24, state 0
// shown), and the slide line's span (none when its ends are equal), with the slider on it or
// not; any other picture must be missing. The panel is 632 × 27.
TEST_F(ControlPanelTest, EveryItemGoesWhereTheSettingsPutIt)
{
    // The stem and a state digit make the object name, as in Help0; left holds for all pictures of
    // the button.
    struct Button {
        std::string stem;
        int left;
    };
    // What a row leaves out keeps its default: no line, no slider, no timer label, no list.
    struct Case {
        const char* what;
        std::string settings;
        std::vector<Button> buttons;
        int lineFrom = 0, lineTo = 0;
        bool slider = false, timerLabel = false, unfinishedMenu = false;
    };
    // Items stand one pixel apart. From the left: Help at 1, Back at 1 + 24 + 1 = 26, the line
    // from 51. From the right: Finish at 632 - 24 = 608, Cheat at 608 - 1 - 24 = 583, and so on to
    // Forward at 533, with the line ending at 532. An item switched off leaves no gap, so with
    // Finish off Cheat moves to 608. With everything on, the timer label and the list take the
    // room between Finish and Reset, and the steps of 25 go on from Reset at 459.
    const Case cases[] = {
        {"the defaults", "",
         {{"Help", 1}, {"Back", 26}, {"Finish", 608}, {"Cheat", 583}, {"Mark", 558}, {"Forward", 533}}, 51, 532, true},
        {"everything on",
         "<subTbutton>1</subTbutton><timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu>"
         "<resetSButton>1</resetSButton>",
         {{"Help", 1}, {"Subtitle", 26}, {"Back", 51}, {"Finish", 608}, {"Reset", 459}, {"Cheat", 434}, {"Mark", 409},
          {"Forward", 384}},
         76, 383, true, true, true},
        {"help, back, finish, mark and forward off; the line alone",
         "<helpButton>0</helpButton><backButton>0</backButton><finishButton>0</finishButton>"
         "<allowMarking>0</allowMarking><forwardButton>0</forwardButton><sliderStatus>1</sliderStatus>",
         {{"Cheat", 608}}, 1, 607},
        {"show answer in place of cheating", "<allowCheating>0</allowCheating><sliderStatus>0</sliderStatus>",
         {{"Help", 1}, {"Back", 26}, {"Finish", 608}, {"Cheat", 583}, {"Mark", 558}, {"Forward", 533}}},
        {"neither cheating nor show answer",
         "<allowCheating>0</allowCheating><ShowAnswer>0</ShowAnswer><sliderStatus>0</sliderStatus>",
         {{"Help", 1}, {"Back", 26}, {"Finish", 608}, {"Mark", 583}, {"Forward", 558}}},
        {"a survey", "<isSurvey>1</isSurvey><allowCheating>0</allowCheating><sliderStatus>0</sliderStatus>",
         {{"Help", 1}, {"Back", 26}, {"Finish", 608}, {"Forward", 583}}},
        {"an exam", "<isExam>1</isExam><sliderStatus>0</sliderStatus>",
         {{"Help", 1}, {"Back", 26}, {"Finish", 608}, {"Forward", 583}}},
    };
    // The buttons with the disabled picture 3 besides 0 to 2.
    const std::set<std::string> fourStates = {"Finish", "Reset", "Cheat", "Mark"};

    for (const Case& c : cases) {
        build(c.settings);
        std::map<std::string, std::pair<QRect, bool>> places;
        for (const Button& button : c.buttons) {
            // All pictures of a button are expected to exist at the same place, with only picture
            // 0 shown after a fresh build.
            for (int k = 0; k < (fourStates.count(button.stem) ? 4 : 3); ++k)
                places[button.stem + std::to_string(k)] = {QRect(button.left, 2, 24, 24), k == 0};
        }
        if (c.lineTo != c.lineFrom) {
            // The line is 4 high and centred in the panel of 27: (27 - 4) / 2 = 11 in whole
            // pixels. For the defaults it is 532 - 51 = 481 wide.
            places["slideline"] = {QRect(c.lineFrom, 11, c.lineTo - c.lineFrom, 4), true};
            // Checked only for rows with a line, because a build without a track leaves the stored
            // end as it was.
            EXPECT_EQ(form->panel.sliderTrackEnd, c.lineTo) << c.what;
        }
        // No page has been opened yet, so the slider is expected at the very start of the line.
        if (c.slider)
            places["slider"] = {QRect(c.lineFrom, 2, 10, 18), true};
        std::set<std::string> expected;
        for (const auto& [name, place] : places) {
            expected.insert(name);
            const ImageWidget* placed = image(name.c_str());
            // Ends the test on a missing picture, since the next lines use the pointer.
            ASSERT_TRUE(placed) << c.what << ": " << name;
            EXPECT_EQ(placed->geometry(), place.first) << c.what << ": " << name;
            // Asks whether the picture is hidden within the form, whatever the state of the window
            // itself.
            EXPECT_EQ(placed->isVisibleTo(form.get()), place.second) << c.what << ": " << name;
        }
        // The loop above finds only missing pictures; comparing the whole set also finds one too
        // many, such as a Mark picture in a survey.
        EXPECT_EQ(imageNames(), expected) << c.what;
        EXPECT_EQ(form->timerLabel != nullptr, c.timerLabel) << c.what;
        EXPECT_EQ(form->unfinishedMenu != nullptr, c.unfinishedMenu) << c.what;
        EXPECT_TRUE(form->CheatButton->isHidden() && form->HelpButton->isHidden() && form->AutoPlay->isHidden()
                    && form->questionSlider->isHidden())
            << "the standard buttons give way";
    }
}

TEST_F(ControlPanelTest, TheLabelListColourAndFontComeFromTheSettings)
{
    build("<timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu><navbarfontname>Verdana</navbarfontname>"
          "<navbarfontsize>10</navbarfontsize><navbarfontcolour>$00284A1E</navbarfontcolour>"
          "<subTbutton>1</subTbutton>");
    // One pixel left of Finish: 608 - 1 - 60 = 547. From top 4 a height of 23 reaches the bottom
    // of the 27 pixel panel.
    EXPECT_EQ(form->timerLabel->geometry(), QRect(547, 4, 60, 23));
    EXPECT_EQ(form->timerLabel->font().pointSize(), 10);
    EXPECT_EQ(form->timerLabel->font().family(), "Verdana");
    // The setting holds blue, green, red from high byte to low, so $00284A1E is red 1E, green 4A,
    // blue 28.
    EXPECT_EQ(form->timerLabel->palette().color(QPalette::WindowText), QColor(0x1E, 0x4A, 0x28));
    EXPECT_EQ(form->unfinishedMenu->x(), 485);
    // The list keeps a small font of its own and does not take the 10 points of navbarfontsize.
    EXPECT_EQ(form->unfinishedMenu->font().pointSize(), 6);
    EXPECT_FALSE(form->unfinishedMenu->isEnabled());
    // With no unanswered page the list holds just the entry for the page shown and the "-" under
    // it, and is disabled.
    EXPECT_EQ(form->unfinishedMenu->count(), 2);
    EXPECT_EQ(form->ControlPanel->palette().color(QPalette::Window), QColor(0xE1, 0xDF, 0xD3)) << "0x00D3DFE1";
    EXPECT_FALSE(image("Subtitle2")->isVisibleTo(form.get()));

    form->item("Subtitles")->setChecked(true);
    // Changes the session's own settings text, which buildControlPanel reads anew. Neither this
    // nor the subtitle switch above is checked until the rebuild.
    TestSessionProbe::state(form->session).settingsText = TestSessionProbe::state(form->session).settingsText.str() + "<ControlColour>clRed</ControlColour>";
    form->buildControlPanel();
    EXPECT_TRUE(image("Subtitle2")->isVisibleTo(form.get())) << "subtitles on";
    EXPECT_EQ(form->ControlPanel->palette().color(QPalette::Window), QColor(Qt::red));
    // Counts the timer label alone, as the pictures are not QLabels. A second one would mean the
    // old panel's label was left behind.
    EXPECT_EQ(form->ControlPanel->findChildren<QLabel*>().size(), 1u) << "the rebuild replaced the label";

    // Clearing also sets the label and list pointers to null, so code that uses them must allow
    // for a panel without them.
    form->clearControlPanel();
    EXPECT_TRUE(imageNames().empty());
    EXPECT_FALSE(form->timerLabel);
    EXPECT_FALSE(form->unfinishedMenu);
}

TEST_F(ControlPanelTest, AMissingRightHandPictureMovesTheNextItemOnePixel)
{
    build("", styleMedia(defaultStyle(), {{"Finish0.gif", ""}}));
    EXPECT_FALSE(image("Finish0"));
    // The button without its picture takes no width but still its one pixel gap: Cheat stands at
    // 607, against 583 beside a Finish picture and 608 when the settings switch Finish off.
    EXPECT_EQ(image("Cheat0")->x(), 632 - 1 - 24);
    EXPECT_EQ(image("Mark0")->x(), 632 - 1 - 24 - 1 - 24);
}

// A style of 24 × 40 buttons: the panel stands 3 pixels higher than they are.
TEST_F(ControlPanelTest, TallerPicturesMakeThePanelAndTheWindowTaller)
{
    PictureFiles files;
    std::map<std::string, std::string> tall;
    for (const QString& name : QDir(QString::fromStdString(defaultStyle())).entryList({"*.gif"})) {
        // The line and the slider keep their default pictures, so the growth comes from the
        // buttons alone.
        if (!name.startsWith("slide"))
            tall[name.toStdString()] = files.writeGif(name.toStdString(), PictureFiles::filled(24, 40, QColor(200, 40, 40)));
    }
    build("", styleMedia(defaultStyle(), tall));
    // 40 + 3 = 43, as the default buttons give 24 + 3 = 27. The window grows by the difference, 43
    // - 27 = 16.
    EXPECT_EQ(form->ControlPanel->height(), 43);
    EXPECT_EQ(form->Client->height(), 434 + 16) << "the window grows, not the page";
    EXPECT_EQ(form->ControlPanel->geometry().bottom(), form->Client->height() - 1) << "at the bottom still";
    EXPECT_EQ(image("Back0")->geometry(), QRect(26, 2, 24, 40));
    EXPECT_EQ(image("slideline")->y(), (43 - 4) / 2) << "the line in the middle";
    screenshot("controlpanel-tall.png");

    // A rebuild must work from the height the panel has now; adding the 16 pixels again would make
    // the window grow each time.
    form->buildControlPanel();
    EXPECT_EQ(form->ControlPanel->height(), 43) << "the same pictures, the same panel";
    form.reset();
    build("");
    EXPECT_EQ(form->ControlPanel->height(), 27);
    EXPECT_EQ(form->Client->height(), 434);
}

// A field answered "Paris" whose best answer is "Bern".
TEST_F(ControlPanelTest, ShowAnswerPicturesActAsTheCheatButton)
{
    // Show answer is not switched off here, so it takes the place of Cheat, under the Cheat names.
    build("<allowCheating>0</allowCheating>");
    form->goToPage(0);
    form->enablePanelButtons(true);
    dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->setText("Paris");
    ImageWidget* cheat = image("Cheat0");
    ASSERT_TRUE(cheat);
    EXPECT_FALSE(image("ShowAnswer0"));
    // Press and release are sent apart because the best answer stands in the field only while the
    // button is held; the release puts the given answer back.
    QTest::mousePress(cheat, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(fieldText(), "Bern");
    EXPECT_TRUE(image("Cheat2")->isVisible());
    QTest::mouseRelease(cheat, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(fieldText(), "Paris");
    EXPECT_FALSE(image("Cheat2")->isVisible());
}

TEST_F(ControlPanelTest, DisabledButtonsIgnoreResetMarkAndFinishButNotTheWayAround)
{
    build("<resetSButton>1</resetSButton><timerDisplay>1</timerDisplay>");
    form->goToPage(1);
    form->timerLabel->setText("12:00");
    form->enablePanelButtons(false);
    for (const char* name : {"Cheat3", "Mark3", "Reset3", "Finish3"})
        EXPECT_TRUE(image(name)->isVisible()) << name;
    EXPECT_TRUE(form->timerLabel->text().isEmpty());
    screenshot("controlpanel-disabled.png");

    // Typed after the buttons were disabled, so that a reset or a best answer that still got
    // through would change it.
    dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->setText("Paris");
    // Clicks the disabled picture as well as the normal one beneath it, since neither may pass the
    // click on.
    for (const char* name : {"Reset3", "Reset0", "Mark3", "Cheat3", "Cheat0", "Finish3"})
        click(image(name));
    EXPECT_EQ(fieldText(), "Paris") << "no reset, no best answer";
    // Only the press is sent first, because picture 2 would be hidden again after a whole click.
    QTest::mousePress(image("Mark0"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(image("Mark2")->isVisible()) << "the Mark picture cannot be held down";
    QTest::mouseRelease(image("Mark0"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    click(image("Forward0"));
    EXPECT_EQ(form->state.currentPage, 2);
    click(image("Back0"));
    EXPECT_EQ(form->state.currentPage, 1);
    QTest::mousePress(image("Help0"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(image("Help2")->isVisible()) << "Help still reacts";
    QTest::mouseRelease(image("Help0"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(image("Help2")->isVisible());

    form->enablePanelButtons(true);
    for (const char* name : {"Cheat3", "Mark3", "Reset3", "Finish3"})
        EXPECT_FALSE(image(name)->isVisible()) << name;
    // Typed again after the page changes above, so that Reset has an answer to clear.
    dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->setText("Paris");
    click(image("Reset0"));
    EXPECT_EQ(fieldText(), "") << "Reset works again";
}

TEST_F(ControlPanelTest, TheSubtitleButtonSwitchesTheSubtitles)
{
    const std::string subtitle = "<ovText><id>T1</id><TextLayer>6</TextLayer><feedback>0</feedback><textLeft>20"
                                 "</textLeft><textTop>380</textTop><textWidth>300</textWidth><TextIsSubtitle>1"
                                 "</TextIsSubtitle><ovString>The Rhine rises in the Alps.</ovString></ovText>";
    // This page has a subtitle and no field, so fieldText must not be used in this test.
    build("<subTbutton>1</subTbutton>", styleMedia(defaultStyle()), 1, subtitle);
    form->goToPage(0);
    // The text object stays while the page does, but its label comes and goes with the subtitles,
    // so label() is asked again after each click.
    const auto& text = form->pageObjects.texts[0];
    EXPECT_FALSE(text.label()) << "subtitles are off";
    click(image("Subtitle0"));
    EXPECT_TRUE(form->subtitles());
    ASSERT_TRUE(text.label());
    EXPECT_TRUE(text.label()->isVisible());
    EXPECT_TRUE(image("Subtitle2")->isVisible());
    // The click also stores the choice, as the integer 1 under the exam key.
    platform::Registry settings = store();
    ASSERT_TRUE(settings.openKey(examkeys::exam, false));
    EXPECT_EQ(settings.readInteger("Subtitles"), 1);

    // With subtitles on, picture 2 is the one in view, so it has to take the click that switches
    // them off.
    click(image("Subtitle2"));
    EXPECT_FALSE(form->subtitles());
    EXPECT_FALSE(text.label());
    EXPECT_FALSE(image("Subtitle2")->isVisible());
}

TEST_F(ControlPanelTest, TheMouseShowsAndHidesTheStatePictures)
{
    build("");
    form->enablePanelButtons(true);
    QTest::mouseMove(image("Back0"), QPoint(4, 4));
    EXPECT_TRUE(image("Back1")->isVisible());
    QTest::mouseMove(image("Forward0"), QPoint(4, 4));
    EXPECT_FALSE(image("Back1")->isVisible()) << "one rollover at a time";
    EXPECT_TRUE(image("Forward1")->isVisible());
    // A bare spot of the panel: between Back, which ends at 50, and Forward at 533, and above the
    // line at 11.
    QTest::mouseMove(form->ControlPanel, QPoint(300, 2));
    EXPECT_FALSE(image("Forward1")->isVisible()) << "the panel itself clears the rollovers";
}

// The default style: the track runs from 51 to 532 and the slider is 10 wide (travel 471).
TEST_F(ControlPanelTest, TheSliderFollowsThePagesAndTurnsThemWhenDropped)
{
    // Four pages leave three steps, so one page is 471 / 3 = 157 pixels of travel.
    build("", styleMedia(defaultStyle()), 4);
    ExamState& state = TestSessionProbe::state(form->session);
    form->goToPage(0);
    ImageWidget* slider = image("slider");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->x(), 51);
    EXPECT_EQ(form->panel.sliderTrackStart, 51);
    EXPECT_EQ(form->panel.sliderWidth, 10);

    // Dragged by 300 pixels from its grip at 5: page 300 / 157 rounded, then placed on it.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The point is relative to the slider at 51, gripped at 5: 51 + 305 - 5 = 351. The distance of
    // 300 is 1.91 pages, which rounds to page 2, placed at 51 + 2 × 157 = 365.
    QTest::mouseMove(slider, QPoint(305, 5));
    EXPECT_EQ(slider->x(), 351);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(state.currentPage, 2);
    EXPECT_EQ(slider->x(), 51 + 314);
    // -1 stands for no drag under way.
    EXPECT_EQ(form->panel.sliderDragStart, -1);

    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(slider, QPoint(900, 5));
    EXPECT_EQ(slider->x(), 532 - 10) << "kept on the track";
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(state.currentPage, 3);

    // The slider is at 522 for page 3 and the click at 51 + 10 = 61, so it turns back one page,
    // however far away it is. The slider then stands at 365, left of the next click at 521.
    click(image("slideline"), QPoint(10, 2));
    EXPECT_EQ(state.currentPage, 2) << "a click left of the slider goes back";
    click(image("slideline"), QPoint(470, 2));
    EXPECT_EQ(state.currentPage, 3) << "right of it, forward";

    // A click on the slider where it stands turns no page, even where the whole-pixel steps of a
    // drop and the page change's steps part (100 pages: steps of 4.71 placed, of 4 dropped).
    state.lastQuestion = 100;
    // Set straight in the state, since no such pages exist; placeSlider needs just the numbers.
    // Page 99 lies about 466 pixels along, which in whole steps of 4 would read as page 116, so a
    // click without movement must not be taken for a drop.
    state.currentPage = 99;
    form->placeSlider();
    const int placed = slider->x();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(state.currentPage, 99);
    EXPECT_EQ(slider->x(), placed);
}

TEST_F(ControlPanelTest, WithOnePageToGoTheWholeTrackIsOneStep)
{
    build("", styleMedia(defaultStyle()), 2);
    form->goToPage(0);
    ImageWidget* slider = image("slider");
    // Gripped at 0, so the x of each move is the distance dragged. Half of 471 is 235.5: 234 falls
    // back to page 0 and 236 goes on to page 1.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    QTest::mouseMove(slider, QPoint(234, 5));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    EXPECT_EQ(form->state.currentPage, 0) << "just short of half the travel of 471";
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    QTest::mouseMove(slider, QPoint(236, 5));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    EXPECT_EQ(form->state.currentPage, 1);
    EXPECT_EQ(slider->x(), 532 - 10);
}

TEST_F(ControlPanelTest, ASliderThatOnlyFollowsCannotBeDraggedAndItsLineTurnsNoPage)
{
    // With status 2 the slider is still built and placed for the page, but the mouse cannot move
    // it.
    build("<sliderStatus>2</sliderStatus>");
    form->goToPage(1);
    ImageWidget* slider = image("slider");
    const int placed = slider->x();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(slider, QPoint(200, 5));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(slider->x(), placed);
    click(image("slideline"), QPoint(2, 2));
    click(image("slideline"), QPoint(470, 2));
    EXPECT_EQ(form->state.currentPage, 1);

    // A value no build would give, so that a rebuild writing the track's end without having a
    // track would show.
    form->panel.sliderTrackEnd = 77;
    TestSessionProbe::state(form->session).settingsText = setTag(TestSessionProbe::state(form->session).settingsText, "sliderStatus", "0");
    form->buildControlPanel();
    EXPECT_FALSE(image("slider"));
    EXPECT_FALSE(image("slideline"));
    EXPECT_EQ(form->panel.sliderTrackEnd, 77) << "no track, none changed";
}

TEST_F(ControlPanelTest, TheUnansweredListFollowsTheAnswersAndTurnsPages)
{
    build("<unfinishedMenu>1</unfinishedMenu><allowFinishedQuestionViewing>1</allowFinishedQuestionViewing>",
          styleMedia(defaultStyle()), 4);
    // The pointer holds as long as the panel is not rebuilt, and this test only changes pages.
    QComboBox* list = form->unfinishedMenu;
    const auto items = [list] {
        QStringList shown;
        for (int k = 0; k < list->count(); ++k)
            shown << list->itemText(k);
        return shown;
    };
    // Setting the index from code does not emit activated, so the signal a user's choice would
    // send is emitted by hand. findText takes the first match, which for the page shown is the top
    // entry.
    const auto choose = [list](const QString& text) {
        const int index = list->findText(text);
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // The pages count from 0 here, while the list shows them from 1.
    for (int k = 0; k <= 3; ++k)
        TestSessionProbe::state(form->session).unansweredPages[static_cast<std::size_t>(k)] = true;
    form->updateUnfinishedMenu(0);
    EXPECT_EQ(items(), QStringList({"", "-", "1", "2", "3", "4"}));
    EXPECT_TRUE(list->isEnabled());

    form->goToPage(0);
    EXPECT_EQ(list->itemText(0), "1") << "the page shown";
    // Leaving a page settles whether it is answered: page 0 with Bern drops out of the list, page
    // 1 with three spaces stays in it.
    dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->setText("Bern");
    form->goToPage(1);
    dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit()->setText("   ");
    form->goToPage(2);
    EXPECT_EQ(items(), QStringList({"3", "-", "2", "3", "4"})) << "a blank answer is none";
    EXPECT_EQ(list->currentIndex(), 0);

    // The dash is a divider and turns no page, and choosing the page already shown stays on it, so
    // currentPage is still 2 after both.
    choose("-");
    choose("3");
    EXPECT_EQ(form->state.currentPage, 2);
    choose("4");
    EXPECT_EQ(form->state.currentPage, 3);
    choose("2");
    EXPECT_EQ(form->state.currentPage, 1);
    EXPECT_EQ(list->itemText(0), "2");

    // Set straight in the state; the list takes notice at the next page change.
    TestSessionProbe::state(form->session).phase = RunPhase::finished;
    form->goToPage(2);
    EXPECT_FALSE(list->isEnabled()) << "after finishing";
}

// Damaged pictures of the bank are left out; the rest of the panel stands.
TEST_F(ControlPanelTest, DamagedPicturesAreLeftOut)
{
    PictureFiles files;
    const std::string good = filebytes::read(defaultStyle() + "Help0.gif").value();
    std::string mutated = filebytes::read(defaultStyle() + "Back0.gif").value();
    // Starts after the 13 bytes of the GIF's header and screen size, so the file still passes for
    // a GIF while every seventh byte after them is changed. No check asks whether Back0 appears,
    // only that the panel is built in spite of it.
    for (std::size_t k = 13; k < mutated.size(); k += 7)
        mutated[k] = static_cast<char>(mutated[k] ^ 0x5a);
    const std::string jpeg = files.writeJpeg("photo.jpg", PictureFiles::filled(24, 24, Qt::blue));
    // The key is the name the picture has in the bank, the value the damaged file put in its
    // place.
    const std::map<std::string, std::string> damaged = {
        {"Help0.gif", files.writeBytes("Help0.gif", good.substr(0, good.size() / 2))},
        {"Help1.gif", files.writeBytes("Help1.gif", good.substr(0, 10))},
        {"Back0.gif", files.writeBytes("Back0.gif", mutated)},
        {"Finish0.gif", files.writeBytes("Finish0.gif", filebytes::read(jpeg).value())},
        {"slider.gif", files.writeBytes("slider.gif", "GIF89a\xff\xff\xff\xff")},
    };
    build("", styleMedia(defaultStyle(), damaged));
    EXPECT_FALSE(image("Help0")) << "truncated";
    EXPECT_FALSE(image("Help1"));
    EXPECT_FALSE(image("Finish0")) << "a JPEG under a GIF's name";
    EXPECT_FALSE(image("slider")) << "a huge size in a header of nothing";
    EXPECT_TRUE(image("Help2"));
    EXPECT_EQ(image("Cheat0")->x(), 632 - 1 - 24) << "the missing Finish0 moves Cheat one pixel";
    // The line stands even though the slider picture that belongs on it was left out.
    for (const char* name : {"Mark0", "Forward0", "slideline"})
        EXPECT_TRUE(image(name)) << name;
}

TEST_F(ControlPanelTest, ScreenshotsOfThePanels)
{
    build("<timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu><resetSButton>1</resetSButton>", styleMedia(defaultStyle()), 3);
    form->goToPage(1);
    form->enablePanelButtons(true);
    form->timerLabel->setText("9:58");
    const QImage shown = form->ControlPanel->grab().toImage();
    // Help stands at 1, 2 in the panel. One pixel in from its corner the picture must let the
    // panel's colour through; 12 pixels in, at its middle, it must not.
    EXPECT_EQ(shown.pixelColor(1 + 1, 2 + 1), QColor(0xE1, 0xDF, 0xD3)) << "the button's corner shows the panel";
    EXPECT_NE(shown.pixelColor(1 + 12, 2 + 12), QColor(0xE1, 0xDF, 0xD3)) << "its middle the picture";
    screenshot("controlpanel-default.png");

    const std::string meadow = defaultStyle() + "Meadow/";
    form.reset();
    // The colour file holds a bare value and gets its tag here; the font file is added as it is
    // and so must bring its own tags. A file that cannot be read counts as empty.
    build("<ControlColour>" + filebytes::read(meadow + "color.txt").value_or("") + "</ControlColour>"
              + filebytes::read(meadow + "fonts.txt").value_or("") + "<timerDisplay>1</timerDisplay>",
          styleMedia(meadow), 3);
    form->goToPage(0);
    form->enablePanelButtons(true);
    form->timerLabel->setText("9:58");
    // Row 1 is above the buttons, which start at 2, and above the line, so this pixel is the bare
    // panel in the style's own colour.
    EXPECT_EQ(form->ControlPanel->grab().toImage().pixelColor(300, 1), QColor(0xE4, 0xF2, 0xE6));
    screenshot("controlpanel-meadow.png");
}

} // namespace
