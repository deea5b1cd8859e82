#pragma once
// The editor's find over its page windows: the hits of a search (each a value that holds the text
// at least once), and the stepping through their occurrences, each shown where the author edits
// it (a text's in-place editor, or the inspector's field or grid, coloured yellow) and replaced
// there; and Replace All over the range. Hits name their page window and document object; a window
// closed or in the preview since, or an object deleted since, is passed over.

#include "findscope.h"
#include "searchedvalues.h"
#include "toolpage.h"

#include <optional>
#include <string>
#include <vector>

class ToolHost;
class ovObject;

class PageFind final : public FindScope {
public:
    // Room for this many hits; a search stops collecting at the last.
    static constexpr int maxHits = 4000;

    explicit PageFind(ToolHost& host);

    void collectHits(const FindQuery& query) override;
    bool showNextHit(const FindQuery& query) override;
    bool replaceable() override;
    void replaceShown(const FindQuery& query, const std::string& replacement) override;
    // The fourteen inspector controls an occurrence may colour, back to the window colour.
    void clearHighlights() override;
    void leaveShownEditor() override;
    // The selected occurrence in a text's in-place editor, or the inspector's control that shows it.
    std::optional<QRect> shownArea() const override { return shown; }
    // A replacement holding a tag marker is refused with the editor's message.
    std::optional<int> replaceAll(const FindQuery& query, const std::string& replacement) override;

    struct Hit {
        HeldPage page;
        FoundValue value;
    };
    const std::vector<Hit>& hits() const { return hitList; }

private:
    void searchPage(ToolPage& page, const FindQuery& query);
    // The current hit's next occurrence from charPos shown and selected; false when there is none.
    bool showOccurrence(const FindQuery& query);
    // The hit's object brought into view and selected, its feedback box shown; nullptr when it
    // is gone. The page has no object.
    ovObject* selectHitObject(ToolPage& page, const Hit& hit);
    // The value where the hit's property is edited (the control takes the focus); none when
    // nothing can show it.
    std::optional<std::string> valueShown(const Hit& hit, ovObject* object);
    void selectOccurrence(const Hit& hit, ovObject* object, int start, int length);
    const Hit* shownHit() const;
    void bringToFront(ToolPage& page);
    void focusMainWindow();

    ToolHost& host;
    std::vector<Hit> hitList;
    int currentHit = -1;
    // Where the current hit's next occurrence is sought from (1 for its start).
    int charPos = 1;
    // The hit last shown in a text's in-place editor, -1 for none.
    int editedHit = -1;
    std::optional<QRect> shown;
};
