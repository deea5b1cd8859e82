#include "objectelements.h"

#include "markerwalk.h"
#include "questionpage.h"
#include "tagtext.h"
#include "wholeelements.h"

#include <array>
#include <optional>
#include <unordered_set>

namespace questionpage {

namespace {

constexpr std::string_view settingsElement = "qSettings";
constexpr int settingsKind = -1;
constexpr int noKind = -2;

// An open or close marker of an object element (kind: its place in savedKinds), or an open marker
// of the settings.
struct Marker {
    std::size_t place;
    int kind;
    bool close;
};

int kindNamed(std::string_view name)
{
    if (name.size() < 6 || name[0] != 'o' || name[1] != 'v')
        return name == settingsElement ? settingsKind : noKind;
    for (std::size_t k = 0; k < savedKinds.size(); ++k)
        if (savedKinds[k] == name)
            return static_cast<int>(k);
    return noKind;
}

// Where the settings element stands, found as getTag finds it: from its first open marker to the
// end of its first close marker; empty when either is missing or the close stands first.
struct Span {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    bool holds(std::size_t place) const { return begin != std::string_view::npos && place >= begin && place < end; }
};

struct Walk {
    std::vector<Marker> markers;
    Span settings;
    // Settings markers beyond the first open and the first close: the editor never writes them,
    // and readers that cut the settings out by their markers would each cut something else.
    int straySettingsMarkers = 0;
};

Walk walkMarkers(std::string_view text)
{
    Walk walk;
    std::size_t settingsOpen = std::string_view::npos;
    std::size_t settingsClose = std::string_view::npos;
    markerwalk::forEachMarker(text, [&](std::size_t place, std::string_view body) {
        const bool close = !body.empty() && body.front() == '/';
        const int kind = kindNamed(close ? body.substr(1) : body);
        if (kind == noKind)
            return;
        if (kind == settingsKind) {
            std::size_t& first = close ? settingsClose : settingsOpen;
            if (first == std::string_view::npos)
                first = place;
            else
                ++walk.straySettingsMarkers;
            if (close)
                return;
        }
        walk.markers.push_back({place, kind, close});
    });
    if (settingsOpen != std::string_view::npos && settingsClose != std::string_view::npos &&
        settingsClose >= settingsOpen + settingsElement.size() + 2)
        walk.settings = {settingsOpen, settingsClose + settingsElement.size() + 3};
    return walk;
}

using ElementsOfKinds = std::array<std::vector<std::string_view>, savedKinds.size()>;

// Each kind's elements in file order, outside the settings.
ElementsOfKinds elementsByKind(std::string_view text, const Walk& walk, int& damaged)
{
    ElementsOfKinds found;
    std::optional<Marker> open;
    for (const Marker& marker : walk.markers) {
        if (walk.settings.holds(marker.place)) {
            // The settings begin inside an open element: its close marker is lost to them.
            if (open && open->place < walk.settings.begin) {
                ++damaged;
                open.reset();
            }
            continue;
        }
        if (marker.kind == settingsKind)
            continue;
        if (!marker.close) {
            if (open)
                ++damaged;
            open = marker;
        } else if (open && open->kind == marker.kind) {
            const auto kind = static_cast<std::size_t>(marker.kind);
            const std::size_t start = open->place + savedKinds[kind].size() + 2;
            found[kind].push_back(text.substr(start, marker.place - start));
            open.reset();
        }
    }
    if (open)
        ++damaged;
    return found;
}

std::size_t savedIndexOf(std::string_view kind)
{
    for (std::size_t k = 0; k < savedKinds.size(); ++k)
        if (savedKinds[k] == kind)
            return k;
    return 0;
}

} // namespace

PageElements readElements(std::string_view text, const std::function<std::string(std::string_view)>& newId)
{
    PageElements read;
    const Walk walk = walkMarkers(text);
    read.damaged = walk.straySettingsMarkers;
    const ElementsOfKinds found = elementsByKind(text, walk, read.damaged);
    if (!found[0].empty())
        read.background = wholeElements(found[0].front(), read.damaged);
    std::unordered_set<std::string> taken;
    for (const ReadKind& kind : readKinds) {
        const std::vector<std::string_view>& elements = found[savedIndexOf(kind.element)];
        for (std::size_t i = 0; i < elements.size() && i < static_cast<std::size_t>(kind.most); ++i) {
            if (elements[i].size() < kind.stopBelow)
                break;
            std::string props = wholeElements(elements[i], read.damaged);
            std::string id = getTag(props, "id");
            if (!id.empty() && taken.contains(id)) {
                id = newId(kind.idPrefix);
                props = setTag(props, "id", id);
            }
            taken.insert(std::move(id));
            read.objects.push_back({kind.element, std::move(props)});
        }
    }
    return read;
}

int damagedParts(std::string_view fileText)
{
    const std::string text = readableText(fileText);
    int damaged = readElements(text, [](std::string_view) { return std::string(); }).damaged;
    wholeElements(getTagView(text, "qSettings"), damaged);
    return damaged;
}

} // namespace questionpage
