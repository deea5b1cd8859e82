#pragma once
// The find window as the editor and the simple set editor both build it: the find and
// replacement boxes with their histories, the case and whole-word boxes, the range, the three
// buttons and the hidden edit that carries a replacement to the clipboard; Enter and F3 seen
// before any control (key preview); a new search set up whenever the text or an option changes;
// and the two layouts, find only and find and replace. Each program's window places the controls
// (Design), adds its own and does the searching.

#include <QRect>
#include <QSize>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RadioGroup;
class TzColorBtn;

class FindForm : public QWidget {
    Q_OBJECT
public:
    // Where the window puts its controls (client coordinates) and what its layouts change.
    struct Design {
        QSize client;
        QRect findLabel, findString, replaceLabel, replaceText, copyEdit, matchCase, wholeWords, searchExtent,
            replaceAll, replace, find;
        // The controls, by name, that the replace row pushes down in the find-and-replace layout.
        std::vector<std::string> belowReplaceRow;
        // Language texts: the caption of each layout; the find button's caption of a new search.
        int findOnlyCaption, replaceCaption, newSearchCaption;
    };

    FindForm(QWidget* owner, const Design& design);

    QLabel* FindLabel;
    QComboBox* FindString;
    QLabel* ReplaceLabel;
    QComboBox* ReplaceTextCB;
    QLineEdit* CopyEdit;
    QCheckBox* MatchCase;
    QCheckBox* WholeWords;
    RadioGroup* SearchExtent;
    TzColorBtn* ReplaceAllB;
    TzColorBtn* ReplaceButton;
    TzColorBtn* FindButton;

    // Set: the next Find starts a new search.
    bool newSearch = true;
    // The text of the current search, lower-cased unless case counts.
    std::string searchText;

    // The find-and-replace layout (the replace row shown) or the find-only one, captioned as such;
    // the controls move only when the layout changes.
    void switchLayout(bool replace);
    bool replaceLayoutShown() const;
    // The next Find starts a new search; the find button says so.
    void SetNewSearch();

    // The handlers of the three buttons; F3 runs findNext.
    virtual void FindCall() = 0;
    virtual void ReplaceCall() = 0;
    virtual void ReplaceAllBClick() = 0;
    virtual void findNext() = 0;

protected:
    // After the window added its own controls: the tab order by names (controls left out take no
    // tab stop of their own) and the key preview, which needs every control made.
    void finishForm(const std::vector<std::string>& tabOrder);
    // ReplaceTextCB's text in the stored code page.
    std::string replacementText() const;
    // The replacement put on the system clipboard through CopyEdit, all of it selected and copied.
    void copyReplacement();
    // The find button's caption: language text n.
    void setFindButtonCaption(int n);
    // The window's caption: language text n.
    void setCaption(int n);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FormKeyDown: Enter runs FindCall and F3 findNext; both keys go no further, so the boxes never
    // take Enter themselves (FindStringKeyPress).
    bool FormKeyDown(int key);
    // A control of this window by name.
    QWidget* named(const std::string& name) const;

    Design design;
};
