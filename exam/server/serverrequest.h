#pragma once
// A call to the results server as the client writes it: a request line and four header lines
// shaped like HTTP/1.1, then the scrambled call data and an end marker. No Content-Length is
// sent, and a GET carries the same body as a POST: the server reads to the end marker.

#include <string>
#include <string_view>

namespace serverrequest {

inline constexpr std::string_view endMarker = "<ovEndMarker27122002>";
inline constexpr std::string_view getMethod = "GET ";
inline constexpr std::string_view postMethod = "POST ";
// Shorter user names are never sent.
inline constexpr std::size_t shortestUserName = 4;

struct Call {
    std::string_view method = getMethod; // with its blank
    std::string_view sessionPath;
    std::string_view name;
    std::string_view hostName;
    std::string_view data;               // tag text, credentials already added
};

// "<username>" name "</username><password>" password "</password>" for a user name of at least
// shortestUserName characters, else nothing. Both are the candidate's typing: escaped as outside
// text in a tag text.
std::string credentialElements(std::string_view userName, std::string_view password);

// The request's bytes.
std::string requestBytes(const Call& call);

} // namespace serverrequest
