#include "conversionpages.h"

#include "emptyvalue.h"
#include "legacyset.h"
#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"
#include "uniquename.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace conversionpages {
namespace {

constexpr std::size_t storeSlots = 10;
constexpr std::size_t mostButtonsOrFields = 100;

using Store = std::vector<std::string>; // property texts

// The working store of a pass: up to taken elements of kind cut out of content in text order;
// the first ten get a new id with prefix, the rest are dropped from the page.
Store takeObjects(std::string& content, std::string_view kind, std::size_t taken, std::string_view prefix)
{
    Store store;
    std::string props;
    for (std::size_t count = 0; count < taken && cutNextTag(content, kind, props); ++count)
        if (store.size() < storeSlots)
            store.push_back(setTag(props, "id", uniqueName(prefix)));
    return store;
}

void appendObjects(std::string& content, std::string_view kind, const Store& store)
{
    for (const std::string& props : store)
        content += "<" + std::string(kind) + ">" + props + "</" + std::string(kind) + ">";
}

// k when name is prefix followed by k in plain decimal and 1 <= k <= items.
std::optional<int> itemNumber(const std::string& name, std::string_view prefix, int items)
{
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 9)
        return std::nullopt;
    const std::string digits = name.substr(prefix.size());
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int k = std::stoi(digits);
    if (k < 1 || k > items || std::to_string(k) != digits)
        return std::nullopt;
    return k;
}

// Fills, for each k from 1 to items, the first object of the store whose nameTag reads prefix
// followed by k; an object without a match stays as it is.
void fillNumbered(Store& store, std::string_view nameTag, std::string_view prefix, int items,
                  const std::function<std::string(std::string props, int k)>& fill)
{
    std::vector<int> done;
    for (std::string& props : store) {
        const std::optional<int> k = itemNumber(getTag(props, nameTag), prefix, items);
        if (!k || std::find(done.begin(), done.end(), *k) != done.end())
            continue;
        done.push_back(*k);
        props = fill(std::move(props), *k);
    }
}

// The first object of the store whose nameTag is name shows value.
void fillNamed(Store& store, std::string_view nameTag, std::string_view name, std::string_view value)
{
    for (std::string& props : store)
        if (getTag(props, nameTag) == name) {
            props = setTag(props, "ovString", value);
            return;
        }
}

std::string marked(std::string props, std::string_view record, int k)
{
    const bool selected = getTagInt(record, "SelectAnswer", 0) == k - 1;
    const bool isTrue = getTagInt(record, "tf" + std::to_string(k), 0) == 1;
    props = setTag(props, "buttonMarkIfSelected", selected ? "1" : "0");
    props = setTag(props, "buttonMarkIfNotSelected", "0");
    props = setTag(props, "buttonMarkIfTrueSelected", isTrue ? "1" : "0");
    props = setTag(props, "buttonMarkIfFalseSelected", isTrue ? "0" : "1");
    return setTag(props, "buttonMarkIfNoTFSelection", "0");
}

// The accepted answers of field k, each at its own number j; empty ones are left out.
std::string fieldAnswers(std::string_view record, int k)
{
    std::string answers;
    for (int j = 0; j <= 9; ++j) {
        const std::string answer = dropTagMarkers(stripChars(getTag(record, "a" + std::to_string(k) + std::to_string(j)), ""));
        if (answer.empty() || answer == " " || answer == emptyValue)
            continue;
        const std::string number = std::to_string(j);
        answers += "<fa" + number + ">" + answer + "</fa" + number + "><ft" + number + ">1</ft" + number + ">";
    }
    return answers;
}

std::string entryField(std::string props, std::string_view record, int k)
{
    props = setTag(props, "fAnswers", fieldAnswers(record, k));
    return setTag(props, "editRestriction", legacyset::valueOf(record, "tType" + std::to_string(k)));
}

} // namespace

Template templateFor(int qType)
{
    const std::int64_t type = qType;
    if (type < 3)
        return {Kind::Choice, "mc" + std::to_string(type + 2) + ".ovq", static_cast<int>(type + 2)};
    if (type <= 6)
        return {Kind::TrueFalse, "tf" + std::to_string(type - 2) + ".ovq", static_cast<int>(type - 2)};
    return {Kind::Entry, "tx" + std::to_string(type - 6) + ".ovq", static_cast<int>(type - 6)};
}

std::string startPage(std::string content, const std::string& testName, const std::string& examinerName)
{
    Store texts = takeObjects(content, "ovText", storeSlots, "T");
    fillNamed(texts, "textName", "TestName", testName);
    fillNamed(texts, "textName", "ExaminerName", examinerName);
    appendObjects(content, "ovText", texts);
    return content;
}

std::string questionPage(std::string content, const Template& chosen, std::string_view record, const std::string& fieldWord)
{
    if (chosen.kind == Kind::Entry) {
        Store fields = takeObjects(content, "ovField", mostButtonsOrFields, "F");
        fillNumbered(fields, "FieldName", fieldWord + " ", chosen.items,
                     [record](std::string props, int k) { return entryField(std::move(props), record, k); });
        appendObjects(content, "ovField", fields);
    } else {
        Store buttons = takeObjects(content, "ovButton", mostButtonsOrFields, "B");
        fillNumbered(buttons, "ButtonName", "Button ", chosen.items,
                     [record](std::string props, int k) { return marked(std::move(props), record, k); });
        appendObjects(content, "ovButton", buttons);
    }
    Store texts = takeObjects(content, "ovText", storeSlots, "T");
    fillNamed(texts, "textName", "Title", legacyset::valueOf(record, "Title"));
    fillNumbered(texts, "textName", "Choice ", chosen.items, [record](std::string props, int k) {
        return setTag(props, "ovString", legacyset::valueOf(record, "Text" + std::to_string(k)));
    });
    appendObjects(content, "ovText", texts);
    return content;
}

} // namespace conversionpages
