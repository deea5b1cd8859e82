#pragma once
// The question page file (".ovq"): the page text that saveOvFile receives and ovOpen returns.
// Root ovQuestion, the page settings in qSettings, then one element per object: the background
// first, then the kinds in a fixed order, each kind in the order of its table. The editor writes
// and reads it; the engine and the simple set editor read it. Widget-free, bytes in and out.

#include "objectelements.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace questionpage {

// A page whose first version element holds more than this is refused.
constexpr std::int32_t newestVersion = 2;

// The page settings of a new page.
extern const char* const newPageSettings;

// The object elements in the order a page file holds them.
constexpr std::array<std::string_view, 10> savedKinds = {"ovBackground", "ovField", "ovMenu", "ovText", "ovPicture",
                                                         "ovShape", "ovFeedback", "ovVideo", "ovButton", "ovDrag"};

// The place of a kind in savedKinds; savedKinds.size() for an element of no kind.
constexpr std::size_t savedPlace(std::string_view kind)
{
    std::size_t place = 0;
    while (place < savedKinds.size() && savedKinds[place] != kind)
        ++place;
    return place;
}

// The kinds in the order a page file is read: how many elements of the kind are taken, the
// length below which an element ends the kind's reading, and the prefix of a replacement id.
struct ReadKind {
    std::string_view element;
    int most;
    std::size_t stopBelow;
    std::string_view idPrefix;
};
extern const std::array<ReadKind, 9> readKinds;

// The page text: "<ovQuestion><qSettings>" settings "</qSettings>", the elements as given (each
// "<kind>props</kind>" CR LF), " </ovQuestion>".
std::string pageText(std::string_view settings, std::string_view elements);

// "<kind>props</kind>" CR LF.
std::string element(std::string_view kind, std::string_view props);

// The page's settings hold a version this program cannot read (a version element elsewhere, in
// an object's text, is that object's).
bool isNewerVersion(std::string_view fileText);

// The page text inside ovQuestion, with the settings' version element taken out (the text around
// it trimmed and joined, as removeTag does) and "<version>2</version> " put in front of the whole
// text.
std::string readableText(std::string_view fileText);

// The settings text of a page text; a page whose settings are shorter than this is not read.
constexpr std::size_t shortestSettings = 10;

// Older pages kept a criterion on each feedback box (FeedbackCriteria). When any of the first 20
// boxes read holds one, each of them is turned into a rule appended to the settings' fbRules, and
// loses its criterion.
void convertFeedbackCriteria(std::vector<ObjectElement>& objects, std::string& settings);

// A feedback box's name and id.
struct NamedBox {
    std::string name;
    std::string id;
};

// The rules in order (at most 40, up to the first empty one), each whose fb names a box (exact
// name) holding that box's id instead. Nothing follows them: a rule appended later must be read.
std::string rulesWithBoxIds(std::string rules, const std::vector<NamedBox>& boxes);

// The page size from xSize and ySize; a value below 1 takes the preset of windowSize (0: 640 x
// 434, 1 or missing: 800 x 554, 2: 1024 x 722, else 640 x 434), written into the settings.
struct PageSize {
    int width;
    int height;
};
PageSize pageSize(std::string& settings);

// The settings with the relative halves of the tick, cross and question sound pairs made from
// their absolute halves, as seen from the page file.
std::string withRelativePaths(std::string settings, std::string_view pageFile);

} // namespace questionpage
