#pragma once
// The pasteboard (TSimple, form Simple): a scratch text kept from one run to the next, from which
// the author carries pieces onto the page. Selecting a piece and releasing the mouse remembers the
// selection; a press on its lines picks the piece up (the system clipboard and the carried text
// take it) and the author releases the button over the object that is to take it. With the right
// button a menu offers the named texts of the active page, each of which then takes the carried
// text. The memo is loaded from the pasteboard file at creation; the program saves it at close.

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PasteboardMemo;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPlainTextEdit;

// What the pasteboard uses of the program that shows it.
class PasteboardHost {
public:
    virtual ~PasteboardHost() = default;
    // The carried text that the page objects take when the mouse is released over them.
    virtual void setPendingText(const std::string& text) = 0;
    virtual std::string pendingText() const = 0;
    // The names of the active page's named texts in their order; nothing while no page is active.
    virtual std::optional<std::vector<std::string>> namedTexts() = 0;
    // Every text of the active page with that name takes the text, each with its undo step.
    virtual void replaceNamedTexts(const std::string& name, const std::string& text) = 0;
    virtual std::string messageText(int n) const = 0;
};

class TSimple final : public QWidget {
    Q_OBJECT
public:
    // The simple set editor's pasteboard keeps the carried text it finds, picks a piece up with
    // any button and has no menu of named texts.
    enum class Variant { Editor, Lightdeck };

    // Empties the carried text (the editor's) and loads the memo from the pasteboard file (empty
    // when missing).
    TSimple(QWidget* owner, std::unique_ptr<PasteboardHost> host, Variant variant = Variant::Editor);
    ~TSimple() override;

    PasteboardMemo* PasteBoard;
    QPlainTextEdit* Dummy; // outside the visible area: takes the focus from PasteBoard
    QMenuBar* PasteboardMenu;
    QMenu* RightPop;

    // Where the caret stands: its column and its line (a line of the text, however the memo wraps
    // it).
    struct CaretPlace {
        int column = 0, line = 0;
        bool operator==(const CaretPlace&) const = default;
    };
    // The remembered selection: the places of its two ends and its offset and length in the text.
    struct Remembered {
        CaretPlace start, end;
        int selStart = 0, selLength = 0;
    };
    const Remembered& remembered() const { return selection; }

    // The memo's whole text as stored (current code page, CR LF line ends).
    std::string storedText() const;

    // Any button released in the memo: the selection is remembered (collapsed first when the caret
    // stands exactly at either end of the one remembered before).
    void PasteBoardMouseUp();
    // A press in the memo; true when it picked the remembered selection up (the memo then starts
    // no selection). The right button then shows the menu of the active page's named texts.
    bool PasteBoardMouseDown(Qt::MouseButton button, const QPoint& at, const QPoint& screenAt);
    // A menu item: every text of the active page with its name takes the carried text.
    void PopUpCall(QAction* item);

private:
    CaretPlace placeAt(int position) const;
    void restoreSelection();
    void showNamedTexts(const QPoint& screenAt);
    // The release after a pick-up: the control under the pointer takes it, as if the press had
    // been there.
    void dropOnControlUnder(QMouseEvent& release);
    void runOnFocusedControl(const char* command);

    std::unique_ptr<PasteboardHost> host;
    Variant variant;
    Remembered selection;
    bool carrying = false;
};
