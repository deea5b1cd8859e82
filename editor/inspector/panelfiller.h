#pragma once
// Fills a panel's controls from one property text by the panel rules (panelrules.h). Controls are
// found by name in the inspector; a control's tag is its own name unless a call names another.
// Values are read only through the tag text functions, so a missing value or one that is no
// number shows the rule's default.

#include "answerlist.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class TInspector;

// A control below a panel's look controls: its top edge while they show and while a style hides
// them. A grid keeps its bottom edge, growing as it moves up.
struct LookPlace {
    std::string_view name;
    int withLook;
    int withoutLook;
};

class PanelFiller {
public:
    PanelFiller(const TInspector& inspector, std::string_view props);

    // The stored text, unchanged (positions, sizes, marks, snap steps).
    void storedText(std::string_view edit) const;
    // Entry by number: the number (fallback when missing or no number) plus offset.
    void entry(std::string_view list, std::int32_t fallback, int offset = 0) const;
    // Guarded entry by number: a number outside the list keeps the selection.
    void listedEntry(std::string_view list, std::int32_t fallback) const;
    // Entry by text; an empty stored value counts as whenEmpty.
    void entryByText(std::string_view list, std::string_view tag, std::string_view whenEmpty = {}) const;
    // The style rule; true when the object shows its own look (entry 1, no style).
    bool style(std::string_view list, const std::vector<std::string>& styleNames) const;
    void checkByOne(std::string_view box) const { checkByOne(box, box); }
    void checkByOne(std::string_view box, std::string_view tag) const;
    void checkByNumber(std::string_view box, std::int32_t fallback) const;
    void fileLabel(std::string_view label, std::string_view tag) const;
    void colour(std::string_view list, std::string_view tag, std::string_view fallback) const;
    // The style rule, then the look rule: the look controls show only while no style supplies the
    // look, and the controls below them take the places that match.
    void styleAndLook(std::string_view list, const std::vector<std::string>& styleNames,
                      std::span<const std::string_view> lookControls,
                      std::span<const LookPlace> placesBelow = {}) const;
    // Every row of an answers grid rewritten from rows (slot k in row k + 1), with row 1 current.
    // A cell being edited is closed first, so that what was typed for the object shown before
    // never lands in this one's rows; nothing is reported as an edit.
    void answerRows(std::string_view grid, const marking::AnswerSlots& rows) const;

    // The control of that name; a programming error (std::logic_error) when there is none.
    QWidget& control(std::string_view name) const;

private:
    template <typename T>
    T& controlAs(std::string_view name) const;

    const TInspector& inspector;
    std::string_view props;
};
