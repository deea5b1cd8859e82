/*
 * Holds the rules by which a stored value becomes a control's state, apart from PanelFiller's
 * lookup of tags and controls. It also settles which style an object ends up with and lists the
 * sub-style names in a style page.
 */
#include "panelrules.h"

#include "codepage.h"
#include "colourlist.h"
#include "colourtext.h"
#include "paths.h"
#include "stylelist.h"
#include "tagtext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace panelrules {

void selectEntry(QComboBox& list, std::int64_t index)
{
    // The range is checked before the cast to int, and an index outside it clears the selection.
    list.setCurrentIndex(index >= 0 && index < list.count() ? static_cast<int>(index) : -1);
}

void selectListedEntry(QComboBox& list, std::int64_t index)
{
    if (index >= 0 && index < list.count())
        list.setCurrentIndex(static_cast<int>(index));
}

void selectEntryByText(QComboBox& list, std::string_view text)
{
    list.setCurrentIndex(list.findText(codepage::toQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void selectStyleEntry(QComboBox& list, std::string_view value, const std::vector<std::string>& styleNames)
{
    selectEntry(list, stylelist::entryOf(value, styleNames, 1));
}

bool looksOwn(const QComboBox& styleList)
{
    return styleList.currentIndex() == 1;
}

void checkByOne(QAbstractButton& box, std::string_view stored)
{
    box.setChecked(stored == "1");
}

void checkByNumber(QAbstractButton& box, std::int32_t number)
{
    box.setChecked(number != 0);
}

std::string fileLabel(std::string_view stored)
{
    if (stored == "0")
        return {};
    // A drive letter ends where a Windows path's folders would.
    const std::size_t colon = stored.rfind(':');
    // Without a folder, "D:photo.png" goes on as "photo.png".
    return paths::fileName(colon == std::string_view::npos ? stored : stored.substr(colon + 1));
}

void showColour(ColourList& list, std::string_view stored, std::string_view fallback)
{
    const QSignalBlocker quiet(list);
    list.setColour(colourOf(stored, fallback));
}

std::string appliedStyle(std::string_view objectProps, std::string_view pageSettings, const SubStyleSource& source)
{
    std::string style = getTag(objectProps, source.styleTag);
    // A stored "0" defers to the page's style. If the page has none either, the result is "1", as
    // for an object without the tag.
    if (style == "0")
        style = getTag(pageSettings, "QuestionStyle");
    return style.empty() ? "1" : style;
}

std::vector<std::string> subStyleNames(std::string stylePage, const SubStyleSource& source)
{
    std::vector<std::string> names;
    // The loop moves on because cutTag takes the element it returns out of stylePage, a copy of
    // the caller's text.
    while (names.size() < source.limit) {
        const std::string element = cutTag(stylePage, source.element);
        if (element.empty())
            break;
        names.push_back(getTag(element, source.nameTag));
    }
    // Sorted after the limit has been applied, so the limit keeps the first elements of the text,
    // not of the alphabet. Names differing only in case keep their text order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
    return names;
}

} // namespace panelrules
