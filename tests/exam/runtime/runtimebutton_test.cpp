// The runtime answer button on the test host, driven with the mouse as the candidate drives it:
// true/false halves and their pictures, select buttons and the page's limit on selections, the
// answer kept across page changes, the bounds, sounds, marking with its tick or cross, the best
// answer, and the refused answer after the test.
#include "imagewidget.h"
#include "picturefiles.h"
#include "plainbuttonface.h"
#include "runtimetest.h"
#include "tagtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

using runtime::ovButton;

constexpr int left = 100;
constexpr int top = 100;

class RuntimeButton : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        host->mediaFolder = files.root() + "/";
        // Pictures of 100 × 40, each of its own colour; picture 1 of a select button is 60 × 30.
        for (int k = 1; k <= 7; ++k)
            files.writeGif("tf" + std::to_string(k) + ".gif", PictureFiles::filled(100, 40, QColor(30 * k, 200, 100)));
        for (int k = 1; k <= 3; ++k)
            files.writeGif("s" + std::to_string(k) + ".gif", PictureFiles::filled(60, 30, QColor(200, 40 * k, 60)));
        for (const char* sound : {"one.wav", "true.wav", "false.wav"})
            files.writeBytes(sound, std::string("RIFF\x10\0\0\0WAVE", 12));
        files.writeBytes("fake.wav", "not a sound");
    }

    // Tags of a button block changed or added.
    using Changes = std::vector<std::pair<std::string, std::string>>;

    static std::string buttonBlock(std::string props, const Changes& changes)
    {
        for (const auto& [tag, value] : changes)
            props = setTag(props, tag, value);
        return block("ovButton", props);
    }

    // A true/false button 100 pixels wide at (left, top) with its seven pictures and sounds.
    static std::string trueFalseButton(const Changes& changes = {})
    {
        std::string props = "<id>B9</id><buttonType>1</buttonType><buttonLeft>" + std::to_string(left) +
                            "</buttonLeft><buttonTop>" + std::to_string(top) +
                            "</buttonTop><buttonMarkIfSelected>0</buttonMarkIfSelected>"
                            "<buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>"
                            "<buttonMarkIfFalseSelected>-1</buttonMarkIfFalseSelected>"
                            "<buttonMarkIfNoTFSelection>0.5</buttonMarkIfNoTFSelection>"
                            "<ButtonSound2>true.wav</ButtonSound2><ButtonSound3>false.wav</ButtonSound3>";
        for (int k = 1; k <= 7; ++k)
            props += "<tf" + std::to_string(k) + ">tf" + std::to_string(k) + ".gif</tf" + std::to_string(k) + ">";
        return buttonBlock(props, changes);
    }

    // A select button at (x, y) with marks 1 and 0.
    static std::string selectButton(const std::string& id, int x, int y, const Changes& changes = {})
    {
        return buttonBlock("<id>" + id + "</id><buttonType>0</buttonType><buttonLeft>" + std::to_string(x) +
                               "</buttonLeft><buttonTop>" + std::to_string(y) +
                               "</buttonTop><buttonMarkIfSelected>1</buttonMarkIfSelected>"
                               "<buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
                               "<s1>s1.gif</s1><s2>s2.gif</s2><s3>s3.gif</s3><ButtonSound1>one.wav</ButtonSound1>",
                           changes);
    }

    ovButton& onlyButton()
    {
        EXPECT_EQ(host->buttons.size(), 1u);
        return *host->buttons.at(0);
    }

    // The pictures of the button shown now.
    static std::set<int> shown(const ovButton& button)
    {
        std::set<int> pictures;
        for (int k = 1; k <= ovButton::pictureCount; ++k) {
            if (button.picture(k) && button.picture(k)->isVisible())
                pictures.insert(k);
        }
        return pictures;
    }

    // The mouse at x, y of the window, delivered to the control that lies there, or to the one
    // pressed while the button is down (as the window system does).
    void move(int x, int y)
    {
        // The window system drops a move to where the mouse already is: it comes from a corner.
        QTest::mouseMove(host.get(), QPoint(1, 1));
        QTest::mouseMove(target(x, y), local(x, y));
    }
    void press(int x, int y)
    {
        pressedOn = target(x, y);
        QTest::mousePress(pressedOn, Qt::LeftButton, {}, local(x, y));
    }
    void release(int x, int y)
    {
        QWidget* on = target(x, y);
        const QPoint at = local(x, y);
        pressedOn = nullptr;
        QTest::mouseRelease(on, Qt::LeftButton, {}, at);
    }
    QWidget* target(int x, int y) const
    {
        if (pressedOn)
            return pressedOn;
        QWidget* child = host->childAt(x, y);
        return child ? child : host.get();
    }
    QPoint local(int x, int y) const { return target(x, y)->mapFrom(host.get(), QPoint(x, y)); }
    void click(int x, int y)
    {
        move(x, y);
        press(x, y);
        release(x, y);
    }

    bool played(const std::string& name) const
    {
        const std::string open = "open " + files.path(name);
        return std::find(media.commands.begin(), media.commands.end(), open) != media.commands.end();
    }

    PictureFiles files;
    QPointer<QWidget> pressedOn;
};

// The boundary between the halves lies at halfWidth = 50 of a 100-pixel button: x 50 is still
// True, x 51 already False. Pressing True twice takes the choice back, and the mark is then
// the one for no choice.
TEST_F(RuntimeButton, TrueFalseHalvesMeetAtHalfTheWidth)
{
    host->buildPage(trueFalseButton());
    click(left + 50, top + 10);
    EXPECT_EQ(onlyButton().state(), marking::trueChosen);

    host->buildPage(trueFalseButton());
    click(left + 51, top + 10);
    EXPECT_EQ(onlyButton().state(), marking::falseChosen);

    host->buildPage(trueFalseButton());
    click(left + 20, top + 10);
    click(left + 20, top + 10);
    EXPECT_EQ(onlyButton().state(), marking::noChoice);
    const marking::PageMarks page = host->markPage();
    EXPECT_EQ(page.score, 50) << "buttonMarkIfNoTFSelection";
    EXPECT_EQ(page.results, "<B9><max>100</max><min>-100</min><total>50</total><rowMatched>0</rowMatched></B9>");
    EXPECT_FALSE(onlyButton().markPicture()) << "no choice, no tick or cross";
}

// Every picture rule of the halves, checked after each event: a rule that shows or hides the
// wrong picture on one event shows up in its row.
TEST_F(RuntimeButton, TrueFalsePicturesFollowThePointerAndTheChoice)
{
    host->buildPage(trueFalseButton());
    ovButton& button = onlyButton();
    EXPECT_EQ(shown(button), (std::set<int>{1}));
    enum Event { Move, Press, Release, Leave };
    struct Row {
        Event event;
        int x;
        std::set<int> pictures;
        int state;
        const char* what;
    };
    const Row rows[] = {
        {Move, 20, {1, 2}, 0, "over True"},
        {Move, 80, {1, 2, 3}, 0, "over False"},
        {Move, 20, {1, 2}, 0, "back over True hides 3"},
        {Press, 20, {1, 2, 4}, 0, "pressing True shows True before the release"},
        {Release, 20, {1, 2, 4}, 1, "True chosen"},
        {Move, 80, {1, 2, 3, 4, 6}, 1, "True chosen, over False"},
        {Press, 80, {1, 2, 3, 5}, 1, "pressing False"},
        {Release, 80, {1, 2, 3, 5}, 2, "False chosen"},
        {Move, 20, {1, 2, 5, 7}, 2, "False chosen, over True"},
        {Move, 80, {1, 2, 3, 5}, 2, "False chosen, over False"},
        {Press, 80, {1, 2, 3}, 2, "pressing False again takes it back"},
        {Release, 80, {1, 2, 3}, 0, "nothing chosen"},
        {Leave, 0, {1}, 0, "the pointer left"},
    };
    for (const Row& row : rows) {
        const int x = left + row.x;
        switch (row.event) {
        case Move: move(x, top + 10); break;
        case Press: press(x, top + 10); break;
        case Release: release(x, top + 10); break;
        case Leave: button.HideRollover(); break;
        }
        EXPECT_EQ(shown(button), row.pictures) << row.what;
        EXPECT_EQ(button.state(), row.state) << row.what;
    }
    EXPECT_TRUE(played("true.wav"));
    EXPECT_TRUE(played("false.wav"));
}

// A select button shows its selected picture while pressed, plays its sound, and tells the
// window of the selection on the release; the second click takes it back and tells that too.
TEST_F(RuntimeButton, SelectButtonRegistersAndForgetsItsSelection)
{
    host->buildPage("<numSelections>3</numSelections>" + selectButton("B1", 40, 40));
    ovButton& button = onlyButton();
    move(50, 50);
    EXPECT_EQ(shown(button), (std::set<int>{1, 2}));
    press(50, 50);
    EXPECT_EQ(shown(button), (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(played("one.wav"));
    EXPECT_EQ(button.state(), marking::noChoice) << "chosen on the release";
    release(50, 50);
    EXPECT_EQ(button.state(), marking::trueChosen);
    EXPECT_EQ(host->buttonOrder.order()[0], &button) << "registered";
    button.HideRollover();
    EXPECT_EQ(shown(button), (std::set<int>{1, 3})) << "the selection stays when the pointer leaves";

    click(50, 50);
    EXPECT_EQ(button.state(), marking::noChoice);
    EXPECT_EQ(host->buttonOrder.order()[0], nullptr) << "forgotten";
    EXPECT_EQ(shown(button), (std::set<int>{1, 2}));
}

// With numSelections 1, choosing a second button resets the first through the window.
TEST_F(RuntimeButton, ALimitOfOneTakesTheFirstChoiceBack)
{
    host->buildPage("<numSelections>1</numSelections>" + selectButton("B1", 40, 40) + selectButton("B2", 140, 40));
    ovButton& first = *host->buttons[0];
    ovButton& second = *host->buttons[1];
    click(50, 50);
    click(150, 50);
    EXPECT_EQ(first.state(), marking::noChoice);
    EXPECT_FALSE(first.picture(3)->isVisible());
    EXPECT_EQ(second.state(), marking::trueChosen);
    EXPECT_EQ(getTag(host->savePage(), "userAnswer"), "0") << "the reset button saves no choice";
}

// Leaving the page saves the state as userAnswer; the page built again from the saved text shows
// it, and a select button registers again under the limit.
TEST_F(RuntimeButton, ARebuiltPageShowsTheStoredAnswer)
{
    host->buildPage("<numSelections>3</numSelections>" + trueFalseButton() + selectButton("B2", 300, 40));
    click(left + 80, top + 10);
    click(310, 50);
    const std::string saved = host->savePage();
    host->buildPage(saved);
    EXPECT_EQ(host->buttons[0]->state(), marking::falseChosen);
    EXPECT_EQ(shown(*host->buttons[0]), (std::set<int>{1, 5}));
    EXPECT_EQ(host->buttons[1]->state(), marking::trueChosen);
    EXPECT_EQ(shown(*host->buttons[1]), (std::set<int>{1, 3}));
    EXPECT_EQ(host->buttonOrder.order()[0], host->buttons[1].get());

    // A state the type cannot have, from a damaged bank, is no choice.
    host->buildPage(selectButton("B3", 40, 40, {{"userAnswer", "2"}}));
    EXPECT_EQ(onlyButton().state(), marking::noChoice);
    EXPECT_EQ(shown(onlyButton()), (std::set<int>{1}));
}

// buttonStretch 0 takes picture 1's natural size whatever buttonWidth says; 1 stretches to the
// bounds; another value keeps the bounds without stretching. A .gif picture is transparent.
TEST_F(RuntimeButton, StretchDecidesTheBounds)
{
    struct Row {
        const char* stretch;
        QRect bounds;
        ImageWidget::Fit fit;
    };
    const Row rows[] = {
        {"0", QRect(40, 40, 60, 30), ImageWidget::Fit::TopLeft},
        {"1", QRect(40, 40, 200, 50), ImageWidget::Fit::Stretched},
        {"2", QRect(40, 40, 200, 50), ImageWidget::Fit::TopLeft},
    };
    for (const Row& row : rows) {
        host->buildPage(selectButton("B1", 40, 40,
                                     {{"buttonWidth", "200"}, {"buttonHeight", "50"}, {"buttonStretch", row.stretch}}));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(onlyButton().picture(k)->geometry(), row.bounds) << "stretch " << row.stretch << " picture " << k;
            EXPECT_EQ(onlyButton().picture(k)->fit(), row.fit) << "stretch " << row.stretch;
            EXPECT_TRUE(onlyButton().picture(k)->transparent());
        }
    }
    // A width of 0 takes the natural width even with stretching.
    host->buildPage(selectButton("B1", 40, 40, {{"buttonHeight", "50"}, {"buttonStretch", "1"}}));
    EXPECT_EQ(onlyButton().picture(1)->geometry(), QRect(40, 40, 60, 50));
}

// A sound that is not what its name says is never handed to the player; a missing picture leaves
// its control empty and the button still works.
TEST_F(RuntimeButton, BadSoundsAndPicturesAreLeftOut)
{
    host->buildPage(selectButton("B1", 40, 40, {{"ButtonSound1", "fake.wav"}, {"s3", "missing.gif"}}));
    ovButton& button = onlyButton();
    EXPECT_TRUE(button.picture(3)->picture().isNull());
    click(50, 50);
    EXPECT_EQ(button.state(), marking::trueChosen);
    EXPECT_TRUE(media.commands.empty());
}

// The mark's picture: a tick for a chosen button at its best mark, a cross for a worse one, none
// for an unchosen button or an unmarked one (-9999, which writes no record either). The tick's
// corner: 15 pixels in from picture 1's right edge, its bottom 5 pixels below the button's.
TEST_F(RuntimeButton, MarkingGivesTheRecordAndTheTickOrCross)
{
    host->buildPage(selectButton("B1", 40, 40, {{"userAnswer", "1"}}) + selectButton("B2", 140, 40) +
                    selectButton("B3", 240, 40, {{"userAnswer", "1"}, {"buttonMarkIfNotSelected", "-9999"}}) +
                    trueFalseButton({{"userAnswer", "2"}}));
    const marking::PageMarks page = host->markPage();
    EXPECT_EQ(page.results, "<B1><max>100</max><min>0</min><total>100</total><rowMatched>1</rowMatched></B1>"
                            "<B2><max>100</max><min>0</min><total>0</total><rowMatched>0</rowMatched></B2>"
                            "<B9><max>100</max><min>-100</min><total>-100</total><rowMatched>2</rowMatched></B9>");
    EXPECT_EQ(page.score, 100 + 0 - 100);
    EXPECT_EQ(page.maxScore, 100 + 100 + 100) << "both select buttons may be chosen, then True";
    EXPECT_EQ(page.minScore, 0 - 100);

    const QLabel* tick = host->buttons[0]->markPicture();
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->pixmap().toImage(), host->tick.toImage());
    EXPECT_EQ(tick->geometry(), QRect(40 + 60 - 15, 40 + 30 - 16 + 5, 16, 16));
    EXPECT_FALSE(host->buttons[1]->markPicture()) << "not chosen";
    EXPECT_FALSE(host->buttons[2]->markPicture()) << "not marked";
    const QLabel* cross = host->buttons[3]->markPicture();
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->pixmap().toImage(), host->cross.toImage());

    click(50, 50);
    EXPECT_FALSE(host->buttons[0]->markPicture()) << "a new answer takes the tick away";
}

// The Cheat button shows the best answer without changing the state; its release puts the
// candidate's answer back; Reset clears it and stores no choice.
TEST_F(RuntimeButton, BestRestoredAndResetAnswers)
{
    host->buildPage(trueFalseButton({{"userAnswer", "2"}}) + selectButton("B2", 300, 40));
    ovButton& trueFalse = *host->buttons[0];
    ovButton& select = *host->buttons[1];
    trueFalse.ShowBestAnswer();
    select.ShowBestAnswer();
    EXPECT_EQ(shown(trueFalse), (std::set<int>{1, 4}));
    EXPECT_EQ(shown(select), (std::set<int>{1, 3}));
    EXPECT_EQ(trueFalse.state(), marking::falseChosen);
    EXPECT_EQ(select.state(), marking::noChoice);
    trueFalse.RestoreAnswer();
    select.RestoreAnswer();
    EXPECT_EQ(shown(trueFalse), (std::set<int>{1, 5}));
    EXPECT_EQ(shown(select), (std::set<int>{1}));

    trueFalse.ResetAnswer();
    EXPECT_EQ(shown(trueFalse), (std::set<int>{1}));
    EXPECT_EQ(getTag(trueFalse.properties(), "userAnswer"), "0");
}

// A button whose normal picture is missing (a style gave it none) is never drawn 0 by 0 pixels:
// a select button becomes a plain check box, a true/false button a True and a False radio button,
// at the button's place. Clicks choose as on the pictures, the page's limit and Reset uncheck,
// Cheat shows the best answer, marking puts the tick beside it, and after the test a click is
// refused.
TEST_F(RuntimeButton, AButtonWithoutPicturesIsAPlainCheckBoxOrRadioButtons)
{
    host->languageTexts.texts[188] = "True";
    host->languageTexts.texts[189] = "False";
    const Changes noPictures = {{"s1", "0"}, {"s2", "0"}, {"s3", "0"}};
    host->buildPage("<numSelections>1</numSelections>" + selectButton("B1", 40, 40, noPictures)
                    + selectButton("B2", 40, 80, {{"s1", "gone.gif"}})
                    + trueFalseButton({{"tf1", "0"}, {"tf4", "0"}, {"tf5", "0"}}));
    ovButton& first = *host->buttons[0];
    ovButton& second = *host->buttons[1];
    ovButton& trueFalse = *host->buttons[2];
    for (ovButton* button : {&first, &second, &trueFalse}) {
        ASSERT_TRUE(button->plainFace());
        EXPECT_FALSE(button->picture(1));
        EXPECT_TRUE(button->plainFace()->isVisible());
        EXPECT_FALSE(button->plainFace()->size().isEmpty());
    }
    EXPECT_EQ(first.plainFace()->pos(), QPoint(40, 40));
    ASSERT_TRUE(qobject_cast<QCheckBox*>(first.plainFace()->choice(false)));
    auto* trueChoice = qobject_cast<QRadioButton*>(trueFalse.plainFace()->choice(false));
    auto* falseChoice = qobject_cast<QRadioButton*>(trueFalse.plainFace()->choice(true));
    ASSERT_TRUE(trueChoice && falseChoice);
    EXPECT_EQ(trueChoice->text(), "True");
    EXPECT_EQ(falseChoice->text(), "False");

    const auto clickOn = [](QAbstractButton* choice) { QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center()); };
    clickOn(first.plainFace()->choice(false));
    EXPECT_EQ(first.state(), marking::trueChosen);
    EXPECT_TRUE(first.plainFace()->choice(false)->isChecked());
    clickOn(second.plainFace()->choice(false));
    EXPECT_EQ(first.state(), marking::noChoice) << "the limit of one";
    EXPECT_FALSE(first.plainFace()->choice(false)->isChecked());
    EXPECT_TRUE(second.plainFace()->choice(false)->isChecked());

    clickOn(falseChoice);
    EXPECT_EQ(trueFalse.state(), marking::falseChosen);
    EXPECT_TRUE(played("false.wav"));
    clickOn(trueChoice);
    EXPECT_EQ(trueFalse.state(), marking::trueChosen);
    EXPECT_TRUE(trueChoice->isChecked());
    EXPECT_FALSE(falseChoice->isChecked());
    clickOn(trueChoice);
    EXPECT_EQ(trueFalse.state(), marking::noChoice) << "a second click takes the choice back";
    EXPECT_FALSE(trueChoice->isChecked());

    trueFalse.ShowBestAnswer();
    EXPECT_TRUE(trueChoice->isChecked()) << "True earns the most";
    trueFalse.RestoreAnswer();
    EXPECT_FALSE(trueChoice->isChecked());
    clickOn(trueChoice);
    const marking::PageMarks page = host->markPage();
    EXPECT_EQ(page.score, 100 + 100);
    const QLabel* tick = second.markPicture();
    ASSERT_TRUE(tick);
    const QRect face = second.plainFace()->geometry();
    EXPECT_EQ(tick->geometry().topLeft(), QPoint(face.right() + 1 - 15, face.bottom() + 1 - 16 + 5));
    second.ResetAnswer();
    EXPECT_FALSE(second.plainFace()->choice(false)->isChecked());

    host->state = RunPhase::finished;
    host->buildPage(trueFalseButton({{"tf1", "0"}, {"userAnswer", "1"}}));
    clickOn(onlyButton().plainFace()->choice(true));
    EXPECT_EQ(onlyButton().state(), marking::trueChosen);
    EXPECT_TRUE(onlyButton().plainFace()->choice(false)->isChecked());
    EXPECT_EQ(host->languageMessages, (std::vector<int>{83}));
}

// After the test a press is refused with the spoken message x83 and message 83, and changes
// nothing.
TEST_F(RuntimeButton, AfterTheTestAPressIsRefused)
{
    host->state = RunPhase::finished;
    host->buildPage(trueFalseButton({{"userAnswer", "1"}}));
    click(left + 80, top + 10);
    EXPECT_EQ(onlyButton().state(), marking::trueChosen);
    EXPECT_EQ(shown(onlyButton()), (std::set<int>{1, 4}));
    EXPECT_EQ(host->spokenMessages, (std::vector<std::string>{"x83"}));
    EXPECT_EQ(host->languageMessages, (std::vector<int>{83}));
    EXPECT_EQ(host->dialogTexts.size(), 1u);
    EXPECT_EQ(onlyButton().picture(1)->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
