#pragma once
// The version check's exchange with the project's web server: the request the editor sends and
// what it takes from the reply. Only a whole reply with status 200 counts, and only a version of
// one to four dot-separated numbers; anything else announces nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace versionreply {

// A reply longer than this is no version announcement; the check gives up.
inline constexpr std::size_t mostReplyBytes = 64 * 1024;

// The request for host (the Host line's text, with ":port" when it is not the default).
std::string request(std::string_view host);

// One to four numbers of up to nine digits each, joined by ".".
bool isVersionText(std::string_view text);

// The version of the first "editor" element of the reply's body, when the reply's status is 200
// and that version is a version text.
std::optional<std::string> latestVersion(std::string_view reply);

// The question asked when latest is new and not the editor's own version.
std::string question(std::string_view ownVersion, std::string_view latest);

} // namespace versionreply
