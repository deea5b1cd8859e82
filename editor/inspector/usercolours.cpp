/*
 * Turns the text of a colour file into a sorted table of names and colour values. load() picks the
 * file, opens it through envelope::openFile and passes its text to read(), which cuts out the
 * records, sorts them and only then converts their colour texts.
 */
#include "usercolours.h"

#include "codepage.h"
#include "colourtext.h"
#include "folders.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"

#include <algorithm>

namespace usercolours {

std::vector<Entry> read(std::string text)
{
    struct Stored {
        std::string name, element, sortKey;
    };
    std::vector<Stored> stored;
    // cutTag takes each record out of text, so every pass sees the next one.
    while (stored.size() < maxColours) {
        std::string element = cutTag(text, "col");
        if (element.empty())
            break;
        // "name element": the name decides the order, the element then breaks ties.
        std::string name = getTag(element, "cn");
        std::string sortKey = codepage::lowerCase(name + " " + element);
        stored.push_back({std::move(name), std::move(element), std::move(sortKey)});
    }
    // Records with equal keys keep their file order.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const Stored& a, const Stored& b) { return a.sortKey < b.sortKey; });
    std::vector<Entry> colours;
    colours.reserve(stored.size());
    for (const Stored& colour : stored)
        colours.push_back({colour.name, colourOf(getTag(colour.element, "c"), "clWhite")});
    return colours;
}

std::string userFile()
{
    return paths::storedPath(platform::appDataFolder() / "Colours.ovc");
}

std::vector<Entry> load()
{
    std::string path = userFile();
    // The shipped file is used only when the user's file does not exist; an existing one without
    // records gives an empty table.
    if (!paths::isExistingFile(path))
        path = paths::join(platform::programFolder(), "Settings/Colours.ovc");
    const envelope::Read file = envelope::openFile(path);
    return read(file.text);
}

} // namespace usercolours
