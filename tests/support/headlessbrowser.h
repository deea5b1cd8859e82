#pragma once
// Debian's chromium, headless and cut off from the network, for tests that look at the pages
// the suite writes.

#include <optional>
#include <string>

namespace testenv {

// A PNG screenshot, width by height pixels, of the page at url (a file:// or loopback address);
// nothing, with the reason in error, when the browser is missing or fails.
std::optional<std::string> screenshot(const std::string& url, int width, int height, std::string& error);

} // namespace testenv
