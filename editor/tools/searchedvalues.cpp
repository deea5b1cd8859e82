/*
 * Walks the searchable values of a page and hands each one to a callback until the callback
 * returns false. Names and texts are read from the document's tag text, while list entries come
 * from the live object that shows the document object. The tables fix which tags belong to which
 * kind and, with the loops in visitSearchedValues, the search order.
 */
#include "searchedvalues.h"

#include "emptyvalue.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "tagtext.h"
#include "toolpage.h"

namespace {

using P = FindProperty;

// Kept apart from objectValues because it has no kind and is read from the document's settings,
// not from an object's props.
const SearchedValue pageResults{std::nullopt, P::resultsText, "ResultsText"};

// Within one object the values are visited in the order of these rows, so moving a row changes the
// order of the search.
const SearchedValue objectValues[] = {
    {KindIndex::text, P::textContent, "ovString"},
    {KindIndex::text, P::name, "textName"},
    {KindIndex::picture, P::name, "PictureName"},
    {KindIndex::button, P::name, "ButtonName"},
    {KindIndex::button, P::resultsText, "buttonResultsText"},
    {KindIndex::field, P::name, "FieldName"},
    {KindIndex::field, P::resultsText, "FieldResultsText"},
    {KindIndex::field, P::listEntry, "FieldTargetGrid"},
    {KindIndex::drag, P::name, "DragName"},
    {KindIndex::drag, P::resultsText, "DragResultsText"},
    {KindIndex::drag, P::listEntry, "DragTargetGrid"},
    {KindIndex::menu, P::name, "MenuName"},
    {KindIndex::menu, P::resultsText, "MenuResultsText"},
    {KindIndex::menu, P::listEntry, "MenuTargetGrid"},
};

constexpr KindIndex searchedKinds[] = {KindIndex::text,  KindIndex::picture, KindIndex::button,
                                       KindIndex::field, KindIndex::drag,    KindIndex::menu};

// A tag's value; the marker of an empty name or results text stands for "".
std::string storedValue(std::string_view props, const char* tag)
{
    std::string value = getTag(props, tag);
    return value == emptyValue ? std::string() : value;
}

// The object's values of one row; false when the visit stopped.
bool visitRow(ToolPage& page, const DocumentObject& object, const SearchedValue& row,
              const std::function<bool(const FoundValue&, const std::string&)>& visit)
{
    // Unlike list entries, an empty name or text is still visited, as "". The FoundValue points at
    // the static table row and into the document, so its object pointer is good only as long as
    // the document's objects stay where they are.
    if (row.property != P::listEntry)
        return visit({&row, &object, -1}, storedValue(object.props, row.tag));
    const std::span<const std::string> entries = listEntries(page, object);
    // The index is the entry's place in the full list: with entries "", "cat" the visit gets entry
    // 1, not 0.
    for (std::size_t entry = 0; entry < entries.size(); ++entry)
        if (!entries[entry].empty() && !visit({&row, &object, static_cast<int>(entry)}, entries[entry]))
            return false;
    return true;
}

} // namespace

bool searchedUnder(FindProperty property, int which)
{
    // The enumerators' numbers are the SearchWhich numbers, so 1 covers only name and 4 covers
    // every property; renumbering FindProperty would break the choice.
    return which == 4 || which == static_cast<int>(property);
}

std::span<const std::string> listEntries(ovObject& object)
{
    // The span points into the object's own list and copies nothing, so it must not outlive the
    // object.
    if (auto* field = dynamic_cast<ovField*>(&object))
        return field->answers.texts;
    if (auto* menu = dynamic_cast<ovMenu*>(&object))
        return menu->items.texts;
    if (auto* item = dynamic_cast<ovDrag*>(&object))
        return item->targets.names;
    return {};
}

std::span<const std::string> listEntries(ToolPage& page, const DocumentObject& object)
{
    ovObject* shown = page.objectShowing(&object);
    return shown ? listEntries(*shown) : std::span<const std::string>();
}

void visitSearchedValues(ToolPage& page, int which,
                         const std::function<bool(const FoundValue& found, const std::string& value)>& visit)
{
    const PageDocument& document = page.document();
    // The test for the choice comes first, so visit is not called for a property that is not
    // covered.
    if (searchedUnder(pageResults.property, which)
        && !visit({&pageResults, nullptr, -1}, storedValue(document.settings, pageResults.tag)))
        return;
    // Kinds form the outer loop: with a picture before a text in the document, the text is still
    // visited first.
    for (KindIndex kind : searchedKinds) {
        for (const DocumentObject& object : document.objects) {
            if (!isOfKind(object, kind) || !object.history.exists)
                continue;
            // A false from visitRow ends the whole walk, not just this object.
            for (const SearchedValue& row : objectValues)
                if (row.kind == kind && searchedUnder(row.property, which) && !visitRow(page, object, row, visit))
                    return;
        }
    }
}
