#include "versionreply.h"

#include "tagtext.h"

namespace versionreply {
namespace {

constexpr std::size_t mostDigits = 9;
constexpr int mostNumbers = 4;

// "HTTP/1.x 200" followed by a blank or the end of the status line.
bool isStatusOk(std::string_view statusLine)
{
    constexpr std::string_view version = "HTTP/1.";
    if (!statusLine.starts_with(version) || statusLine.size() < version.size() + 5
        || (statusLine[version.size()] != '0' && statusLine[version.size()] != '1'))
        return false;
    const std::string_view rest = statusLine.substr(version.size() + 1);
    return rest.starts_with(" 200") && (rest.size() == 4 || rest[4] == ' ');
}

} // namespace

std::string request(std::string_view host)
{
    return "GET /version.php HTTP/1.1\r\n"
           "Host: " + std::string(host) + "\r\n"
           "User-Agent: Orvandel-Editor-3\r\n"
           "Accept: text/xml, text/plain, \r\n"
           "Connection: close\r\n"
           "\r\n";
}

bool isVersionText(std::string_view text)
{
    int numbers = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > mostDigits)
                return false;
            continue;
        }
        if (c != '.' || digits == 0 || ++numbers == mostNumbers)
            return false;
        digits = 0;
    }
    return digits > 0;
}

std::optional<std::string> latestVersion(std::string_view reply)
{
    const std::size_t headersEnd = reply.find("\r\n\r\n");
    if (headersEnd == std::string_view::npos || !isStatusOk(reply.substr(0, reply.find("\r\n"))))
        return std::nullopt;
    const std::string_view latest = getTagView(reply.substr(headersEnd + 4), "editor");
    if (!isVersionText(latest))
        return std::nullopt;
    return std::string(latest);
}

std::string question(std::string_view ownVersion, std::string_view latest)
{
    return "You have version " + std::string(ownVersion) + "\r\nThe latest version is: " + std::string(latest)
         + "\r\nDo you want to visit the Orvandel update web page?";
}

} // namespace versionreply
