// The settings the simple set editor's start reads back from the settings store, which the
// program's own last run (or anything else of the user's) wrote: the input's parts, in order,
// are stored as "TreeWidth", "MainLeft", "firstLaunch", "lastFiles", "TemplateDialogPosition",
// "FindPosition", "SpellPosition", "PrefPosition", "SimplePosition", "CharacterPosition" (of
// "Software\Orvandel\Lightdeck"), "FindStrings", "ReplaceStrings" and "UserData1" (of
// "Software\Orvandel\All"); bit n of the first byte stores part n as an integer (its number, else
// its length) in place of text. Whatever is stored, the start keeps to its limits: the tree
// within 100..450, at most 20 sets of real paths, at most 20 non-empty history items, windows
// placed by their rules, and the defaults where a value cannot be read.
#include "findlists.h"
#include "fuzzinput.h"
#include "integertext.h"
#include "pagepasswords.h"
#include "registry.h"
#include "runsettings.h"
#include "windowplace.h"

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using windowplace::Layout;
using windowplace::Rect;
using windowplace::Rule;

constexpr const char* lightdeckNames[] = {"TreeWidth", "MainLeft", "firstLaunch", "lastFiles", "TemplateDialogPosition",
                                          "FindPosition", "SpellPosition", "PrefPosition", "SimplePosition",
                                          "CharacterPosition"};
constexpr const char* commonNames[] = {"FindStrings", "ReplaceStrings", "UserData1"};

platform::Registry& store()
{
    static platform::Registry* made = [] {
        // The settings store of a scratch folder, never the user's.
        setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
        return new platform::Registry;
    }();
    return *made;
}

void storeParts(platform::Registry& registry, const char* key, const auto& names, fuzzing::Input& input,
                unsigned& asInteger)
{
    registry.deleteKey(key);
    registry.openKey(key, true);
    std::vector<std::pair<std::string, platform::Registry::Value>> values;
    for (const char* name : names) {
        const std::string part(input.part());
        if (asInteger & 1)
            values.emplace_back(name, readInt32(part).value_or(static_cast<int>(part.size())));
        else
            values.emplace_back(name, part);
        asInteger >>= 1;
    }
    registry.writeValues(values);
    registry.closeKey();
}

struct Placing {
    std::string runsettings::StartValues::*stored;
    Layout layout;
    Rule rule;
    Rect defaults;
};

const Placing placings[] = {
    {&runsettings::StartValues::templateDialogPosition, Layout::LeftTopHeightWidth, Rule::Inside, {20, 20, 392, 384}},
    {&runsettings::StartValues::findPosition, Layout::LeftTop, Rule::Positive, {}},
    {&runsettings::StartValues::spellPosition, Layout::LeftTop, Rule::Positive, {}},
    {&runsettings::StartValues::prefPosition, Layout::LeftTop, Rule::Inside, {}},
    {&runsettings::StartValues::simplePosition, Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}},
    {&runsettings::StartValues::characterPosition, Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}},
};

void checkPlace(const Placing& placing, const std::string& stored)
{
    const windowplace::Screen screen{1024, 768, {}};
    const Rect current{7, 8, 300, 200};
    const std::optional<Rect> place =
        windowplace::apply(stored, placing.layout, placing.rule, placing.defaults, current, screen);
    if (stored.size() < 2)
        fuzzing::require(!place, "a place of under 2 characters is unset");
    if (!place)
        return;
    fuzzing::require(place->width > 0 && place->height > 0 && place->left >= 0 && place->top >= windowplace::titleRoom
                         && place->left + place->width <= screen.width && place->top + place->height <= screen.height,
                     "a usable place lies on the screen with room for its title bar");
    // What the close writes of a usable place reads back as that place.
    const std::string written = windowplace::text(*place, placing.layout);
    const std::optional<Rect> again =
        windowplace::apply(written, placing.layout, Rule::Clamp, placing.defaults, *place, screen);
    fuzzing::require(again == place, "a written place reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    unsigned asInteger = input.byte() | input.byte() << 8;
    platform::Registry& registry = store();
    storeParts(registry, "Software\\Orvandel\\Lightdeck", lightdeckNames, input, asInteger);
    storeParts(registry, "Software\\Orvandel\\All", commonNames, input, asInteger);

    const runsettings::StartValues values = runsettings::read(registry);
    const int tree = runsettings::treeWidth(values, 153);
    fuzzing::require(tree >= runsettings::smallestTree && tree <= runsettings::widestTree, "the tree within 100..450");

    const std::vector<runsettings::OpenSet> sets = runsettings::setsToReopen(values.lastFiles);
    fuzzing::require(sets.size() <= 20, "at most 20 sets");
    for (const runsettings::OpenSet& set : sets)
        fuzzing::require(set.path.size() >= 3, "no set of a path under 3 characters");
    const bool plainPaths = std::none_of(sets.begin(), sets.end(), [](const runsettings::OpenSet& set) {
        return set.path.find('<') != std::string::npos;
    });
    fuzzing::require(!plainPaths || runsettings::setsToReopen(runsettings::lastFilesText(sets)) == sets,
                     "the sets written at close read back");

    for (const std::string* history : {&values.findStrings, &values.replaceStrings}) {
        const std::vector<std::string> entries = findlists::entries(*history);
        fuzzing::require(entries.size() <= findlists::capacity, "at most 20 history items");
        for (const std::string& entry : entries)
            fuzzing::require(!entry.empty(), "no empty history item");
    }

    for (const Placing& placing : placings)
        checkPlace(placing, values.*placing.stored);

    // A damaged list of remembered passwords is forgotten, never half read.
    const pagepasswords::Remembered remembered = pagepasswords::Remembered::read(registry);
    if (registry.openKey("Software\\Orvandel\\All", false)) {
        const std::string stored = registry.readString("UserData1", "");
        registry.closeKey();
        fuzzing::require(remembered.empty() || stored.find("<salt>") != std::string::npos,
                         "only a list with its salt is read");
    }
    return 0;
}
