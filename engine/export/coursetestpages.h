#pragma once
// The two pages of a web test that the contents page of a course reads: the start page
// (index.html), which tells a test of ours from any other folder and gives its title, and the
// control page (control.htm), whose close or return control is turned into one that leads back
// to the contents page. Both come from a folder tree that may hold anything, so they are read as
// outside bytes: nothing in them can change the structure of the contents page.

#include <string>
#include <string_view>

namespace coursetest {

// The start page carries the generator mark of our web output.
bool isWebTest(std::string_view startPage);

// The text of the start page's title element as it may stand in the contents page: its entities
// kept, any "<" and ">" made entities, so it shows as the browser showed the title. "" when the
// page has no complete title element.
std::string listedTitle(std::string_view startPage);

// The engine's captions of the controls: close (1093), back to the contents (1139), return (1140).
struct Captions {
    std::string close, back, ret;
};

// The control that leads back to the contents page at contentsUrl (relative to the control page,
// percent-encoded): a button that takes the test's whole window there. It holds neither quote
// character nor backslash, so it may stand in markup and inside the script strings of the
// results page alike.
std::string backControl(const Captions& captions, std::string_view contentsUrl);

// The control page with every close and return control of our control pages (the pop-up test's
// close button, the link back of any other, and the buttons of older exports) replaced by back.
// A page already rewritten holds none of them and comes back unchanged.
std::string withBackControl(std::string_view controlPage, const Captions& captions, std::string_view back);

} // namespace coursetest
