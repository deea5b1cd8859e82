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
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view whole = text.substr(start, end - start);
        const bool first = start == 0;
        start = end;
        std::string_view line = whole;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (userlistfileHoldsControl(line))
            continue;
        if (first && userlistfileIsHeader(line)) {
            hashed += whole;
            continue;
        }
        ++users;
        const std::size_t passwordStart = line.find('\t');
        if (passwordStart == std::string_view::npos) {
            hashed += whole;
            continue;
        }
        const std::size_t passwordEnd = std::min(line.find('\t', passwordStart + 1), line.size());
        const std::string_view password = line.substr(passwordStart + 1, passwordEnd - passwordStart - 1);
        hashed.append(line.substr(0, passwordStart + 1))
            .append(password.empty() ? std::string() : serverpassword::hash(password, serverpassword::userListCost))
            .append(whole.substr(passwordEnd));
    }
    return hashed;
}

} // namespace userlistfile
