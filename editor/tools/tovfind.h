#pragma once
// The editor's find window (TovFind, form ovFind): finds a text in the texts, names, results
// texts and list entries of the open pages and replaces it, one occurrence at a time or all at
// once, through its scope (the page windows). Created once with the other forms and hidden, never
// destroyed, when closed.

#include "findform.h"
#include "findscope.h"

#include <memory>

class QComboBox;

class TovFind final : public FindForm {
    Q_OBJECT
public:
    TovFind(QWidget* owner, std::unique_ptr<FindScope> scope);
    ~TovFind() override;

    QLabel* SearchWhichLabel;
    QComboBox* SearchWhich;

    // Set until the window is first shown.
    bool firstShow = true;

    // Left 80, top 100 on the screen (at creation and when the tool windows go home).
    void positionFind();
    // The first showing chooses every kind of value and the active page.
    void FormShow();
    void FindCall() override;
    void ReplaceCall() override;
    // After the author's Yes, every occurrence in the range; the report counts them. The hits and
    // newSearch stay as they are.
    void ReplaceAllBClick() override;
    // F3 here and the main window's Find next: the next occurrence, or the end message.
    void findNext() override { showNextHit(); }
    void showNextHit();
    // The search as the controls stand now.
    FindQuery query() const;

protected:
    void showEvent(QShowEvent* event) override;
    // FormCloseQuery: the highlights go; closing only hides the window.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<FindScope> scope;
};
