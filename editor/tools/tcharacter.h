#pragma once
// The character picker (TCharacter, form Character): a column of buttons with characters that are
// hard to type, each with a label beside it, from the rows of Settings/Characters.txt in the
// program folder (characterrows.h). The characters are single bytes shown in the code page of the
// current language; a click copies the character to the clipboard and hands it to the program's
// paste command.

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

class TCharacter final : public QWidget {
    Q_OBJECT
public:
    // paste: what a click does once the character is on the clipboard. A missing file leaves the
    // window empty.
    TCharacter(QWidget* owner, std::function<void()> paste, int characterSet);

    static constexpr std::size_t rowCount = 100;
    // By row; empty where the row has none. The first buttons belong to the window alone.
    std::array<QLabel*, rowCount> firstLabels{};
    std::array<QToolButton*, rowCount> secondButtons{};
    std::array<QLabel*, rowCount> secondLabels{};
    QLineEdit* PasteText; // hidden: carries the character to the clipboard

    // Told, at the window's first showing, of a characters file with damaged lines (the rows that
    // read are shown): the program says so in its own words.
    std::function<void(const std::string& file)> damagedFileShown;

    // Every character button (and label) shown in the code page of the Windows character set.
    Q_INVOKABLE void setCharacterCharset(int characterSet);
    // A character button was clicked.
    void CharacterSelect(QToolButton* sender);
    // The second column starts in the middle of the client width, and the labels fill the rest of
    // each half, for the rows down to the first empty one.
    void FormResize();

    // The least size at which every label shows its whole name, or as much of it as the window's
    // own size does (the window may be made smaller by hand; its first place never makes it so).
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildRows();
    QToolButton* makeButton(const std::string& caption, int left, int top);
    QLabel* makeLabel(const std::string& caption, int left, int top);

    QScrollArea* scroller;
    QWidget* rows;
    std::function<void()> paste;
    int codePage = 1252; // of the characters shown
    // The characters file when some of its lines are damaged and that is not said yet; else "".
    std::string damagedFile;
};
