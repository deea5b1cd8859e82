#pragma once
// The editor's spelling window (TovSpell, form ovSpell): checks the texts authors type into the
// open page windows (texts, names, results texts, answers, drag targets, menu items and the page's
// results text), each shown where it is edited, and writes a text the run changed back as one
// undoable change when the run moves on. Created once with the other forms and hidden, never
// destroyed, when closed.

#include "spellform.h"
#include "toolpage.h"

#include <optional>
#include <string>
#include <vector>

class ToolHost;
class ovObject;
struct DocumentObject;

class TovSpell final : public SpellForm {
    Q_OBJECT
public:
    // The run covers at most this many texts.
    static constexpr int maxItems = 4000;

    // kind of an item: the page object kinds that hold texts, and the page itself.
    enum Kind { textKind = 0, buttonKind = 2, fieldKind = 3, dragKind = 4, menuKind = 5, pageKind = 6 };
    // property of an item: a text's own text, a name, a results text, a list entry.
    enum Property { content = 0, name = 1, resultsText = 2, entry = 3 };

    struct SpellItem {
        HeldPage page;
        int kind = -1;
        const DocumentObject* object = nullptr; // null for the page
        int property = -1;
        int row = -1;         // the entry of a list entry
    };

    explicit TovSpell(ToolHost& host);

    std::vector<SpellItem> spellItems;
    int lastItem = -1;
    int currentItem = -1;

    void buildSpellList();
    void addPageSpellItems(ToolPage* page);
    bool isSpellablePage(ToolPage* page);
    // Finishes the current item and checks the next one that has text; the end of the list ends
    // the run with its message.
    void nextSpellItem();
    bool checkSpellItem();
    // Stores the item's text when the run changed it.
    void writeBackSpellItem();
    void showSpellEdit() override;
    void deselectPageObjects(ToolPage* page);
    void restoreInspectorColours();

protected:
    void startSpellRun() override;
    void spellTextComplete() override;
    bool acceptsSpelling(const QString& spelling) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const SpellItem* shownItem() const;
    // The item's object when it still exists; nullptr otherwise (and for the page).
    ovObject* itemObject(const SpellItem& item) const;
    // The context field's text as the item's value stores it: each kind of value cleaned as its
    // own editor cleans it.
    std::string storedValue(const SpellItem& item) const;
    void bringToFront(ToolPage& page, bool textContent);

    ToolHost& host;
    // The current item's text as the run found it (shown form); none when nothing was loaded.
    std::optional<QString> foundText;
};
