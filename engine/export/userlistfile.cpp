#include "userlistfile.h"

#include "ovfile.h"
#include "serverpassword.h"
#include "textoperations.h"
#include "userrecords.h"

#include <algorithm>

namespace {

std::string userlistfileInternal(std::string_view usrList)
{
    std::string text;
    for (const userrecords::User& user : userrecords::read(usrList, userlistfile::maxUsers))
        text += user.name + '\t' + user.password + '\t' + user.firstName + '\t' + user.surname + "\r\n";
    return text;
}

bool userlistfileHoldsControl(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 32 && c != '\t') || byte == 127;
    });
}

// The line that begins at start, without its end, and start moved past that end: LF, CR LF, a
// lone CR, or CR CR LF (a list whose CR LF was written once more as text).
std::string_view userlistfileLineAt(std::string_view text, std::size_t& start)
{
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end;
    while (start < text.size() && text[start] == '\r')
        ++start;
    if (start < text.size() && text[start] == '\n')
        ++start;
    return line;
}

bool userlistfileIsHeader(std::string_view line)
{
    const std::string lower = lowerAscii(line);
    return lower.starts_with("username\tpassword\t") || lower == "username\tpassword";
}

} // namespace

namespace userlistfile {

std::string text(const std::string& source, std::string_view usrList)
{
    std::string list = source == "internal" ? userlistfileInternal(usrList)
        : source == "0"                     ? std::string(header) + "\r\n"
                                            : ovOpen(source);
    std::erase(list, '"');
    std::erase(list, '\'');
    if (list.find('\t') == std::string::npos)
        std::replace(list.begin(), list.end(), ',', '\t');
    return list;
}

std::string withHashedPasswords(std::string_view text)
{
    std::string hashed;
    std::size_t users = 0;
    for (std::size_t start = 0; start < text.size() && users < maxUsers;) {
        const std::string_view line = userlistfileLineAt(text, start);
        const bool first = hashed.empty();
        if (line.empty() || userlistfileHoldsControl(line))
            continue;
        if (first && userlistfileIsHeader(line)) {
            hashed.append(line).append("\r\n");
            continue;
        }
        ++users;
        const std::size_t passwordStart = line.find('\t');
        if (passwordStart == std::string_view::npos) {
            hashed.append(line).append("\r\n");
            continue;
        }
        const std::size_t passwordEnd = std::min(line.find('\t', passwordStart + 1), line.size());
        const std::string_view password = line.substr(passwordStart + 1, passwordEnd - passwordStart - 1);
        hashed.append(line.substr(0, passwordStart + 1))
            .append(password.empty() ? std::string() : serverpassword::hash(password, serverpassword::userListCost))
            .append(line.substr(passwordEnd))
            .append("\r\n");
    }
    return hashed;
}

} // namespace userlistfile
