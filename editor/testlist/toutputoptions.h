#pragma once
// The display rules window (TOutputOptions): the results texts of the test list window's current
// list, one rule a row, edited through pop-up menus and in place; and the two ticks that say
// whether the results show the score and the percentage. The rules' stored form and which rule
// applies are displayrules.h; this window only shows and edits them.
//
// Grid cells are addressed as the rules' columns: row 0 is the header (the grid's top header),
// column 0 the fixed first column (the grid's side header, by which a rule is dragged to another
// place), rows 1 to 50 hold one rule each and column 1 of a row without a rule is empty.

#include "formcalls.h"

#include <QWidget>

#include <string>

class QAction;
class QCheckBox;
class QMenu;
class QTableWidget;
class TTest;
struct ListSlot;

class TOutputOptions : public QWidget, public OutputOptionsCalls {
    Q_OBJECT
public:
    static constexpr int ruleRows = 50, columns = 9;

    // lists: the test list window whose current list the rules belong to.
    TOutputOptions(TTest& lists, QWidget* owner);

    // --- Calls of the test list window ---
    // Fills the grid and the two ticks from a list's settings text.
    void ReadDisplayRules(const std::string& settings);
    // The displayRules value of the grid's rules when list is the current list ("0" for none),
    // else "".
    std::string WriteDisplayRules(int list) const;
    // Empties every rule row.
    void clearDisplayRules();
    // Whether the rules were edited since they were last read or cleared.
    bool rulesEdited() const { return edited; }

    // --- Calls of the main window (OutputOptionsCalls) ---
    void applyOutputLanguage() override;
    void positionOutputOptions() override;

    // --- Handlers ---
    void updateCategoryMenu();
    void FormResize();
    void OptionClick(QCheckBox* box);
    // position: in the grid's viewport.
    void OutputMouseUp(const QPoint& position);
    void ComparisonPopClick(QAction* item);
    void CategoryPopClick(QAction* item);
    void EnabledClick();
    void DisabledClick();
    void PercentageClick();
    void ScoreClick();
    void DeleteRuleClick();

    // The text of a cell (8-bit, current code page).
    std::string cell(int column, int row) const;

    // --- Controls, by their form names ---
    QCheckBox* ShowScore = nullptr;
    QCheckBox* ShowPercentage = nullptr;
    QTableWidget* Output = nullptr;
    QMenu* ComparisonPop = nullptr;
    QAction* Equals = nullptr;
    QAction* EqualsNot = nullptr;
    QAction* Less = nullptr;
    QAction* LessEquals = nullptr;
    QAction* Greater = nullptr;
    QAction* GreaterEquals = nullptr;
    QMenu* CategoryPop = nullptr;
    QMenu* ControlPop = nullptr;
    QAction* Enabled = nullptr;
    QAction* Disabled = nullptr;
    QAction* N1 = nullptr;
    QAction* DeleteRule = nullptr;
    QMenu* TypePop = nullptr;
    QAction* Percentage = nullptr;
    QAction* Score = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void connectHandlers();
    void setCell(int column, int row, const std::string& value);
    std::string text(int n) const;
    // The current list of the test list window; nullptr when there is none or, with guarded,
    // while it fills its controls.
    ListSlot* currentSlot(bool guarded) const;
    // Puts value into a cell of the selected rule's row (column 0: the selected cell itself) and
    // counts the change; nothing without a selected rule cell.
    void setSelected(int column, const std::string& value, bool needsList);
    void countChange();
    void addRule(int row);
    // A rule dragged by its fixed cell from one row to another; the rows between move up or down.
    void moveRule(int fromRow, int toRow);
    bool refusedEdit(int column, const std::string& value) const;

    TTest& lists;
    QWidget* ticks = nullptr; // the strip of the two ticks above the grid
    int selectedRow = 0, selectedColumn = 0;
    bool edited = false;
};
