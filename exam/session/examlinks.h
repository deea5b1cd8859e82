#pragma once
// Where the link of a page's text or picture leads. Links come from the bank, so only a few kinds
// of target are followed: the contents page, web addresses, other banks, and local documents and
// media of a short list of types that are not executable. Everything else is refused.

#include <string>
#include <string_view>

namespace examlinks {

enum class Kind {
    None,         // no link ("" or the editor's empty marker)
    ContentsPage, // "contentspage": the standalone program's own bank again
    WebAddress,   // http:// or https://, opened in the browser
    Bank,         // a found file with ".ovb" in its path, opened in the exam program
    Document,     // a found document or medium, opened by the desktop
    Refused,      // an executable or a type not on the list
    NotFound,     // target: the last path tried
};

struct Link {
    Kind kind = Kind::None;
    std::string target;
};

// The link looked up as given, then beside the bank (bankPath's folder), then beside the program.
Link followLink(std::string_view link, std::string_view bankPath, std::string_view programFolder);

// Whether a link of that kind is followed.
constexpr bool isFollowed(Kind kind)
{
    return kind == Kind::ContentsPage || kind == Kind::WebAddress || kind == Kind::Bank || kind == Kind::Document;
}

inline constexpr const char* refusedMessage =
    "Links are allowed to point to web pages, and other files, but not to executables.";
inline constexpr const char* notFoundMessage = "Not Found: ";

} // namespace examlinks
