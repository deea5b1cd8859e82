#pragma once
// A web page as a script, for tests opened from disk (file://): there every file is an origin
// of its own, so the frame page loads each page that a frame shows as a script beside it and
// writes its text into the frame itself (the frame page's block "ovFrames").

#include <string>
#include <string_view>

namespace pagescript {

// The script beside a page: the page's file name + ".js" ("q0.htm" gives "q0.htm.js").
std::string fileName(std::string_view page);

// The script of the page named page (a file name) whose text, in the current code page, is html:
// one call of ovPageArrived with both as string literals. It is plain ASCII (every other
// character a \u escape), so it reads the same in whatever character set a server sends it.
std::string form(std::string_view page, std::string_view html);

} // namespace pagescript
