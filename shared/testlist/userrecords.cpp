/*
 * Converts between a usrList value and User records by plain text search and joining: read cuts
 * out one record at a time for getTag to take apart, and write puts the same four tags around the
 * values.
 */
#include "userrecords.h"

#include "tagtext.h"

namespace userrecords {

std::vector<User> read(std::string_view usrList, std::size_t limit)
{
    // Walks the value once (a server's list may hold thousands of records), taking each "<u>"
    // up to the first "</u>" after it.
    static constexpr std::string_view open = "<u>", close = "</u>";
    std::vector<User> users;
    std::size_t at = 0;
    while (users.size() < limit) {
        const std::size_t start = usrList.find(open, at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = usrList.find(close, start + open.size());
        // An opening tag without its closing one ends the reading; the records already taken are
        // still returned.
        if (end == std::string_view::npos)
            break;
        const std::string_view record = usrList.substr(start + open.size(), end - start - open.size());
        users.push_back({getTag(record, "un"), getTag(record, "pw"), getTag(record, "fn"), getTag(record, "sn")});
        at = end + close.size();
    }
    return users;
}

std::string write(const std::vector<User>& users)
{
    // Values go in without any escaping, so they must hold no tag marker, or read would cut the
    // records at other places.
    std::string value;
    for (const User& user : users)
        value.append("<u><un>")
            .append(user.name)
            .append("</un><pw>")
            .append(user.password)
            .append("</pw><fn>")
            .append(user.firstName)
            .append("</fn><sn>")
            .append(user.surname)
            .append("</sn></u>");
    return value;
}

} // namespace userrecords
