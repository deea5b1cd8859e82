#pragma once
// The editors that the page panel (TextPanel) places for the objects of the page being edited:
// a memo for a text, a radio group for an answer button's marking, grids for a menu's items and
// a field's accepted answers (with the field's entry-type list), and a picture's preview with
// its choose button. Each builder takes its object out of the page text and puts it back at the
// end marked as shown; each handler writes an edit straight back into the page text and counts
// it as a change of the page, which saveQuestion writes later.
//
// Every control a handler must find is named after its object's id: the memo, the radio group,
// the grids and the choose button by the id itself, the entry-type list "type" + id, the preview
// "image" + id and the path label "path" + id. The panel's placing anchors each control by its
// "layoutClass" property: 0 top left, 1 top right, 2 stretched between left and right.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DialogComponent;
class MainFormModel;
class PageMemo;
class QComboBox;
class QLabel;
class QScrollArea;
class QTableWidget;
class QWidget;

class PageEditors : public QObject {
    Q_OBJECT
public:
    static constexpr int memoMaxLength = 4000;
    static constexpr int gridRows = 200;
    static constexpr int pictureWidth = 200;
    static constexpr const char* layoutClassProperty = "layoutClass";

    using MessageShower = std::function<void(const std::string&)>;

    // Editors on panel's widget for the page of model; pictures chosen through pictureDialog;
    // refusals and copies told through showMessage.
    PageEditors(MainFormModel& model, QScrollArea& panel, DialogComponent& pictureDialog, MessageShower showMessage);

    // --- Builders: each returns true when it placed an editor ---
    // A label and, below it, the memo of the text named name, height high; top moves past both.
    bool addTextEditor(int& top, const std::string& name, int height, int width, int left);
    // The marking choice of the button named name, filling the rectangle.
    bool addButtonEditor(int top, const std::string& name, int height, int width, int left);
    // The width a button's marking choice needs to show its choices whole, in the panel's font.
    int buttonEditorWidth() const;
    // A label and the grid of the items of the menu named name, filling the rectangle.
    bool addMenuEditor(int top, const std::string& name, int height, int width, int left);
    // A label, the grid of the accepted answers and the entry-type list of the field named name,
    // filling the rectangle.
    bool addFieldEditor(int top, const std::string& name, int height, int width, int left);
    // The next picture not shown yet: its preview at the right, its name, its path and its
    // choose button.
    bool addPictureEditor(int top, int left, int height, int width);

    // --- Handlers (the sender is the generated control) ---
    void textKeyUp(QObject* sender);
    void textExit(QObject* sender);
    // The pasteboard's pending text pasted into the memo released over.
    void textMouseUp(QObject* sender);
    // The memo's text as the text object's, when the memo holds an edit not stored yet.
    void storeTextObject(PageMemo& memo);
    void buttonMarkingClick(QObject* sender);
    void menuItemsExit(QObject* sender);
    void fieldAnswersExit(QObject* sender);
    void fieldTypeChange(QObject* sender);
    void choosePicture(QObject* sender);

    // Stores what the memos and grids hold and have not stored yet, as leaving each would, and
    // gives the keyboard to the panel: what saveQuestion does before it writes.
    void commitPendingEdits();
    // Frees every control on the panel: their page has ended, or the panel is built again.
    void clear();

private:
    QWidget& surface() const;
    // The control of that name on the panel, if any.
    QWidget* control(const std::string& name) const;
    // A bold label at (left, top), width wide, captioned with the name tag's value.
    QLabel* addLabel(const std::string& caption, int left, int top, int width, int layoutClass);
    // The scan of a named builder: build places the controls of the first unshown object of kind
    // named name, unless the panel has a control of its id already.
    bool addNamedEditor(std::string_view kind, std::string_view nameTag, const std::string& name,
                        const std::function<void(const std::string& content)>& build);
    void placeControl(QWidget& control, int left, int top, int width, int height, int layoutClass);
    // The label and, below it, the grid of a menu or field, the two together height high.
    QTableWidget* addAnswerGrid(const std::string& content, bool isMenu, int left, int top, int width, int height);
    void fillGrid(QTableWidget& grid, const std::string& stored, bool isMenu);
    // The grid's rows as the object's list, when a cell differs from it.
    void storeGrid(QObject* sender, bool isMenu);
    // Leaving a grid: menuItemsExit or fieldAnswersExit, by the grid's kind.
    void gridExit(QTableWidget* grid);
    // The stored content of the object of kind whose id is id, without moving it.
    std::optional<std::string> storedObject(std::string_view kind, const std::string& id) const;
    // Whether text holds a tag marker, which would break the page text; then the author is told.
    bool refusesTagMarker(const std::string& text);
    std::string languageText(int n) const;
    // The marking choices a button's editor offers: right and wrong for a select button, else true,
    // no answer and false.
    std::vector<QString> buttonChoices(bool selectButton) const;
    void showPicture(const std::string& id, const std::string& path);
    // The preview of a picture without a file to show: a box with text in it.
    static void showNoPicture(QLabel& preview, const std::string& text);
    // A picture picked from the browser's cache is copied beside the page first: the copy's path,
    // or nothing when it cannot be made.
    std::optional<std::string> pictureToUse(const std::string& chosen);
    void onFocusChanged(QWidget* old, QWidget* now);

    MainFormModel& model;
    QScrollArea& panel;
    DialogComponent& pictureDialog;
    MessageShower showMessage;
    bool clearing = false;
};
