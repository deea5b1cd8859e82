// The character picker: its rows placed as the file's lines give them and laid out again when the
// window is resized, its characters shown in the current language's code page, and a click that
// pastes the character where the author is typing (a text's in-place editor, or the focused box of
// the find window).
#include "toolwindowsfixture.h"

#include "languagefile.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// The window's character buttons in the order they were made (row by row, first column first).
std::vector<QToolButton*> buttonsOf(const TCharacter& window)
{
    const QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
    return {buttons.begin(), buttons.end()};
}

QToolButton* buttonShowing(const TCharacter& window, const QString& text)
{
    for (QToolButton* button : buttonsOf(window))
        if (button->text() == text)
            return button;
    return nullptr;
}

class CharacterWindow : public EditorFixture {
protected:
    void writeCharacters(const QByteArray& bytes) { writeFile(program.path() + "/Settings/Characters.txt", bytes); }

    std::unique_ptr<TCharacter> makeWindow(int characterSet = 0)
    {
        auto window = std::make_unique<TCharacter>(nullptr, [this] { ++pastes; }, characterSet);
        window->show();
        return window;
    }

    int pastes = 0;
};

TEST_F(CharacterWindow, RowsArePlacedByLineAndResizedDownToTheFirstEmptyRow)
{
    writeCharacters("a\tfirst\r\nb\tsecond\tc\tthird\r\nno tab here\r\nd\tfourth\t\tfifth\r\n");
    std::unique_ptr<TCharacter> window = makeWindow();
    window->resize(301, 300);
    QApplication::processEvents();

    // Row 0: one button and its label; the second column stays empty.
    EXPECT_EQ(window->firstLabels[0]->geometry(), QRect(35, 9, 110, 30));
    EXPECT_EQ(window->secondButtons[0], nullptr);
    // Row 1: the second column starts in the middle; the labels fill the rest of each half.
    EXPECT_EQ(window->secondButtons[1]->geometry(), QRect(150, 30, 30, 30));
    EXPECT_EQ(window->secondLabels[1]->geometry(), QRect(185, 39, 110, 30));
    // Row 2 has no controls; row 3 was drawn one row lower and keeps its made size.
    EXPECT_EQ(window->firstLabels[2], nullptr);
    EXPECT_EQ(window->firstLabels[3]->geometry(), QRect(35, 99, 30, 30));
    EXPECT_EQ(window->secondButtons[3]->text(), "") << "exactly two TABs: an empty second button";
    EXPECT_EQ(window->secondLabels[3]->text(), "fifth");

    const std::vector<QToolButton*> buttons = buttonsOf(*window);
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(buttons[0]->geometry(), QRect(0, 0, 30, 30));
    EXPECT_EQ(buttons[3]->geometry(), QRect(0, 90, 30, 30));

    window->resize(401, 300);
    QApplication::processEvents();
    EXPECT_EQ(window->secondButtons[1]->x(), 200);
    EXPECT_EQ(window->secondLabels[1]->geometry(), QRect(235, 39, 160, 30));
    EXPECT_EQ(window->secondButtons[3]->x(), 150) << "below the empty row nothing moves";
}

TEST_F(CharacterWindow, OnlyAHundredLinesMakeRowsAndAMissingFileLeavesTheWindowEmpty)
{
    QByteArray lines;
    for (int i = 0; i < 150; ++i)
        lines += QByteArray::number(i) + "\tline\r\n";
    writeCharacters(lines);
    std::unique_ptr<TCharacter> window = makeWindow();
    EXPECT_EQ(buttonsOf(*window).size(), 100u);
    EXPECT_EQ(window->firstLabels[99]->text(), "line");
    auto* scroller = window->findChild<QScrollArea*>();
    QApplication::processEvents();
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible()) << "the rows are taller than the window";
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 3000 - scroller->viewport()->height());

    QFile::remove(program.path() + "/Settings/Characters.txt");
    std::unique_ptr<TCharacter> empty = makeWindow();
    EXPECT_TRUE(buttonsOf(*empty).empty());
}

TEST_F(CharacterWindow, TheBytesShowInTheCodePageOfTheCharacterSet)
{
    writeCharacters("\xE9\tone byte\r\n&\tampersand\r\n");
    std::unique_ptr<TCharacter> window = makeWindow(0);
    QToolButton* button = buttonsOf(*window).at(0);
    EXPECT_EQ(button->text(), QString::fromUtf8("\xC3\xA9")) << "Windows-1252";
    window->setCharacterCharset(204);
    EXPECT_EQ(button->text(), QString::fromUtf8("\xD0\xB9")) << "Windows-1251";
    window->setCharacterCharset(161);
    EXPECT_EQ(button->text(), QString::fromUtf8("\xCE\xB9")) << "Windows-1253";

    button->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\xCE\xB9"));
    EXPECT_EQ(pastes, 1);

    buttonsOf(*window).at(1)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "&") << "no accelerator mark reaches the paste";
}

// The shipped file: every row has its character, two to a row, as Windows-1252 bytes.
TEST_F(CharacterWindow, TheShippedFileOffersAccentedLettersQuotesAndSigns)
{
    std::unique_ptr<TCharacter> window = makeWindow(0);
    for (const char* shown : {"\xC3\xA9", "\xE2\x80\x9C", "\xE2\x80\x94", "\xE2\x82\xAC", "\xC2\xBD", "\xC3\x97"})
        EXPECT_NE(buttonShowing(*window, QString::fromUtf8(shown)), nullptr) << shown;
}

class Characters : public ToolWindowsFixture {};

TEST_F(Characters, AClickPastesIntoTheOpenInPlaceEditorOfAText)
{
    TMDIChild* page = openPage("Typing.ovq", {}, object("ovText", ovText::defaultProps("0", "caf"), {{"id", "T1"}}));
    auto* text = dynamic_cast<ovText*>(&objectAt(*page, KindIndex::text, 0));
    text->SetSelected(true);
    text->StartInPlaceEdit();
    ASSERT_NE(text->editMemo, nullptr);
    text->editMemo->moveCursor(QTextCursor::End);

    QToolButton* button = buttonShowing(*characters, QString::fromUtf8("\xC3\xA9"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(text->editMemo->storedText(), "caf\xE9");
}

TEST_F(Characters, AClickPastesIntoTheFocusedFindBoxWhileTheFindWindowIsActive)
{
    form->showFindWindow(false);
    find->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    find->FindString->setFocus();
    find->FindString->setCurrentText("na");

    buttonShowing(*characters, QString::fromUtf8("\xC3\xAF"))->click();
    EXPECT_EQ(find->FindString->currentText(), QString::fromUtf8("\xC3\xAF"));
}

// Before, a file with garbage lines showed garbage buttons, or none, without a word.
TEST_F(Characters, ADamagedFileIsSaidAtTheFirstShowingAndItsSoundRowsShow)
{
    writeFile(program.path() + "/Settings/Characters.txt",
              QByteArray("a\tfirst\r\n\x01\x7F\tgarbage\r\nb\tsecond\r\n\0\0\0\r\n", 27));
    restartEditor();
    boxes.shown.clear();
    characters->show();
    characters->hide();
    characters->show();
    ASSERT_EQ(boxes.shown.size(), 1u) << "said once";
    EXPECT_EQ(boxes.shown[0], form->messageText(595) + " " + programPath("Settings/Characters.txt"));
    std::vector<QString> shown;
    for (const QToolButton* button : buttonsOf(*characters))
        shown.push_back(button->text());
    EXPECT_EQ(shown, (std::vector<QString>{"a", "b"}));
}

// A language of another character set: the picker's buttons follow it.
TEST_F(Characters, AfterALanguageOfAnotherCharacterSetTheButtonsShowItsCodePage)
{
    QFile english(program.path() + "/Languages/English (UK).txt");
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    QByteArray cyrillic = english.readAll();
    cyrillic.replace("characterset\t0", "characterset\t204");
    writeFile(program.path() + "/Languages/Cyrillic.txt", cyrillic);
    writeFile(program.path() + "/Settings/Characters.txt", "\xE9\tone byte\r\n");
    restartEditor();
    ASSERT_NE(buttonShowing(*characters, QString::fromUtf8("\xC3\xA9")), nullptr);

    QAction item(QStringLiteral("Cyrillic"));
    form->LanguageSelection(&item);
    EXPECT_NE(buttonShowing(*characters, QString::fromUtf8("\xD0\xB9")), nullptr);
}

} // namespace
