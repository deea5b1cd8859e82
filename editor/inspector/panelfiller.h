#pragma once
// Fills a panel's controls from one property text by the panel rules (panelrules.h). Controls are
// found by name in the inspector; a control's tag is its own name unless a call names another.
// Values are read only through the tag text functions, so a missing value or one that is no
// number shows the rule's default.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class TInspector;

class PanelFiller {
public:
    PanelFiller(const TInspector& inspector, std::string_view props);

    // The stored text, unchanged (positions, sizes, marks, snap steps).
    void storedText(std::string_view edit) const;
    // Entry by number: the number (fallback when missing or no number) plus offset.
    void entry(std::string_view list, std::int32_t fallback, int offset = 0) const;
    // Guarded entry by number: a number outside the list keeps the selection.
    void listedEntry(std::string_view list, std::int32_t fallback) const;
    void entryByText(std::string_view list, std::string_view tag) const;
    // The style rule; true when the object shows its own look (entry 1, no style).
    bool style(std::string_view list, const std::vector<std::string>& styleNames) const;
    void checkByOne(std::string_view box) const { checkByOne(box, box); }
    void checkByOne(std::string_view box, std::string_view tag) const;
    void checkByNumber(std::string_view box, std::int32_t fallback) const;
    void fileLabel(std::string_view label, std::string_view tag) const;
    void colour(std::string_view list, std::string_view tag, std::string_view fallback) const;
    void showControls(std::span<const std::string_view> names, bool visible) const;

    // The control of that name; a programming error (std::logic_error) when there is none.
    QWidget& control(std::string_view name) const;

private:
    template <typename T>
    T& controlAs(std::string_view name) const;

    const TInspector& inspector;
    std::string_view props;
};
