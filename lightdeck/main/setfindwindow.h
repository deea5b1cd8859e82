#pragma once
// The simple set editor's find window (TovFind, form ovFind): finds a text in the memos of the
// page panel, page after page through the open sets, and replaces it there one occurrence at a
// time; Replace All goes over the page files themselves. Instead of a list of hits it keeps a
// running position (set slot, page, panel control, character) that only moves forward, and moves
// the main window's page along with it. A page whose file plainly holds no occurrence is passed
// over by reading its texts, as Replace All reads them: only a page the search stops on gets its
// panel built. Made once with the program's other forms; closing hides it.

#include "findform.h"

#include <QPointer>

#include <string>
#include <string_view>

class PageMemo;
class TMainForm;

namespace lightdeck {

class TovFind final : public FindForm {
    Q_OBJECT
public:
    explicit TovFind(TMainForm& mainForm);

    // The running position of the search.
    int setIndex = 0;
    int questionIndex = 0;
    int memoIndex = 0;
    int charPos = 1;
    // The memo of the occurrence last shown; none at the start of each page.
    QPointer<PageMemo> foundMemo;

    // SearchExtent goes back to the page being edited at every showing.
    void FormShow();
    void FindCall() override;
    void ReplaceCall() override;
    void ReplaceAllBClick() override;
    // F3 here and the main window's Find next.
    void findNext() override { findNextInSets(); }
    // The next occurrence from the running position, or the end message.
    void findNextInSets();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The pages of set setIndex from questionIndex on; each page left is saved when it changed.
    bool searchSetPages();
    // From the start of a page, the pages that plainly hold no occurrence are passed over without
    // being shown; the set's last page is shown all the same, so a search ends where it always did.
    void passPagesWithoutOccurrence();
    // Whether page q of set setIndex opens from its file as it stands (read whole, not refused, no
    // password to ask, not the page being edited) and no text of its text objects, as a memo
    // holds it, has an occurrence.
    bool plainlyWithoutOccurrence(int q);
    bool setHoldsPage(int q) const;
    // The memos of page questionIndex of set setIndex from memoIndex on, the page shown first.
    bool searchQuestionText();
    // Shows the page of the running position on the panel: false when there is none to show.
    bool showSearchedPage();
    // The occurrence in foundMemo from charPos on, selected when found.
    bool searchFoundMemo();
    // findTextPos of the search in a memo's text, with the window's options.
    int occurrenceIn(std::string_view text) const;
    int extent() const;
    void endSearch();

    TMainForm& form;
};

} // namespace lightdeck
