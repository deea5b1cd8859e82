// The Text tab's formatting buttons and font lists, the font lists of the field, drag and menu
// tabs, the colour lists and the user colours they all offer.
#include "tinspector.h"

#include "codepage.h"
#include "colourtext.h"
#include "pagewindow.h"
#include "usercolours.h"

#include <QComboBox>
#include <QPointer>

#include <algorithm>

namespace {

// The formatting letter each button sends to the text objects.
constexpr std::pair<std::string_view, const char*> formattingButtons[] = {
    {"BoldButton", "b"}, {"ItalicButton", "i"}, {"UnderlineButton", "u"},
    {"LeftAlign", "l"},  {"CenterAlign", "c"},  {"RightAlign", "r"}};

// The font letter each font list of the Text tab sends.
constexpr std::pair<std::string_view, const char*> textFontLetters[] = {{"FontName", "f"}, {"FontSize", "s"}};

// Returns the letter of the row whose name equals the object name exactly, or null when the table
// has no such row; callers use the null to go on to another table.
template <std::size_t N>
const char* letterOf(const std::pair<std::string_view, const char*> (&table)[N], const QString& name)
{
    const std::string wanted = name.toStdString();
    for (const auto& [control, letter] : table)
        if (control == wanted)
            return letter;
    return nullptr;
}

// For these lists FontCall sends the entry's index; the other font lists send the entry's text.
constexpr std::string_view fontStyleLists[] = {"FieldFontStyle", "DragFontStyle", "MenuFontStyle"};

} // namespace

// Sends a formatting letter for a button, or a font letter with the chosen text for a font list,
// to the text objects of the page. Does nothing without a page.
void TInspector::TextEditCall(QWidget* sender)
{
    if (!hasPage())
        return;
    // The button table is tried first. A name in textFontLetters must belong to a combo box,
    // because the cast below is unchecked.
    if (const char* letter = letterOf(formattingButtons, sender->objectName()))
        pageWindow->relays().broadcastTextStyle(letter);
    else if (const char* fontLetter = letterOf(textFontLetters, sender->objectName()))
        pageWindow->relays().broadcastTextFont(fontLetter,
                                      codepage::fromQString(static_cast<QComboBox*>(sender)->currentText()));
    showInspectorTab("t");
}

// Applies the choice under the list's own object name. Choosing the third entry of DragFontStyle
// sends "2", while an entry "12" of DragFontSize sends "12".
void TInspector::FontCall(QComboBox* list)
{
    if (!hasPage())
        return;
    const std::string name = list->objectName().toStdString();
    const bool style = std::find(std::begin(fontStyleLists), std::end(fontStyleLists), name) != std::end(fontStyleLists);
    applyInspectorValue(name, style ? std::to_string(list->currentIndex()) : codepage::fromQString(list->currentText()));
}

void TInspector::ColourChange(ColourList* list)
{
    if (!hasPage())
        return;
    const std::string value = colourText(list->colour());
    // The text colour goes out as a broadcast with the letter "c", like the other font changes;
    // the remaining colour lists apply their value under their own name.
    if (list->objectName() == QLatin1String("TextColour"))
        pageWindow->relays().broadcastTextFont("c", value);
    else
        applyInspectorValue(list->objectName().toStdString(), value);
}

// Gives the user colour at index, or none outside the range. The first call loads them; a negative
// count marks that this has not happened yet. A load that finds none sets the count to 0, so it is
// not repeated.
std::optional<ColourList::UserColour> TInspector::UserColours(int index)
{
    // Ties the array's size to the loader's limit, as the copy loop below does no bounds check of
    // its own.
    static_assert(usercolours::maxColours == std::tuple_size_v<decltype(userColours)>);
    if (userColourCount < 0) {
        const std::vector<usercolours::Entry> loaded = usercolours::load();
        userColourCount = static_cast<std::int32_t>(loaded.size());
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            userColourNames[i] = loaded[i].name;
            userColours[i] = loaded[i].colour;
        }
    }
    if (index < 0 || index >= userColourCount)
        return std::nullopt;
    const auto entry = static_cast<std::size_t>(index);
    return ColourList::UserColour{userColourNames[entry], userColours[entry]};
}

ColourList::UserColours TInspector::userColourProvider()
{
    // A list that outlives the inspector asks no more.
    return [inspector = QPointer<TInspector>(this)](int index) -> std::optional<ColourList::UserColour> {
        return inspector ? inspector->UserColours(index) : std::nullopt;
    };
}
