#pragma once
// The contents page of a contents program before its list of tests goes in: the text object
// whose text is the marker gives way to the list and becomes the template of its entries; the
// text objects in front of it move behind the rest of the page.

#include <string>
#include <string_view>

namespace contentspage {

// The most text objects looked at for the marker.
inline constexpr int markerSearchLimit = 100;

struct Split {
    std::string page;         // the page's elements without the marker object
    std::string listTemplate; // the marker object's property text; "" when none was found
};

// page is the value of a page's ovQuestion element. Its text objects are taken from the front,
// at most markerSearchLimit, until one whose ovString is marker: that one is removed and becomes
// the template; the others taken are appended to the page again, in their order.
Split takeListTemplate(std::string page, std::string_view marker);

} // namespace contentspage
