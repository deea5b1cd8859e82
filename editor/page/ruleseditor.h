#pragma once
// The rules editor of the feedback state: one row of controls per feedback rule on TextPanel, and
// every effective change of a row rewrites the page's fbRules as one undo step. Rows carry
// composed names ("R" + row + "ovAction", ...) and are found again by name, without regard to case.

#include <string>

class QListWidget;
class QObject;
class QWidget;
class ObjectTables;
class PageDocument;
class PageWindow;
class ovObject;

class RulesEditor {
public:
    RulesEditor(PageWindow& page, ObjectTables& tables, PageDocument& document)
        : page(page), tables(tables), document(document)
    {
    }

    // The title, a row per rule of fbRules and the add-rule button, on an emptied TextPanel of
    // width panelWidth.
    void build(int panelWidth);

    // Rows for the rules of rules, the first at index firstRow, from y downwards (advancing y).
    void buildRuleRows(const std::string& rules, int& y, int firstRow);
    // The change handler of every row control.
    void RuleChange(QObject* sender);
    // The click handler of "RAddRule".
    void fbButtonRulePress(QObject* sender);
    // A row's outcome list: the outcomes of the answer object named (or, byId, identified) by
    // object, checked as slt lists them; with byId, object becomes the object's name.
    void fillOutcomeList(QListWidget* list, std::string& object, bool byId, const std::string& slt);
    // Enables the row's controls for its action and criterion.
    void updateRuleRow(int row);

private:
    QWidget* panel() const;
    QWidget* control(const std::string& name) const;
    template <class Control>
    Control* rowControl(int row, const char* part) const;
    // The first existing button, drag item, field or menu (in this order) whose id, or name, is key.
    ovObject* answerObject(const std::string& key, bool byId) const;
    // The wanted tag of the first feedback box (deleted ones too) whose tag holds value; value
    // itself when none does.
    std::string boxTagWhere(const char* tag, const std::string& value, const char* wanted) const;
    // The rules the rows show, the row to delete disabled and left out.
    std::string rulesOfRows(int deletedRow);
    void storeRules(const std::string& rules);
    // The number box's text, refused when it holds a tag marker (pasted text).
    bool acceptNumberText(QObject* sender);
    void placeAddButton(int y);
    // Every control but the add-rule button freed, and the rows built again from fbRules.
    void rebuildRows();

    PageWindow& page;
    ObjectTables& tables;
    PageDocument& document;
    int width = 0;
    // While rows are built or filled, their controls' change signals are not the author's edits.
    bool filling = false;
};
