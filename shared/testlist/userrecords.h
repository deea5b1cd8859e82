#pragma once
// The users of a web test as a test list stores them (its "usrList" element): one record per
// user, "<u><un>" user name "</un><pw>" password "</pw><fn>" first name "</fn><sn>" surname
// "</sn></u>", the records one after another without separators. Values are stored as the
// author typed them (the server pages need the passwords to check a log-on), so a value never
// holds a tag marker: the editor refuses one where it is typed.

#include <string>
#include <string_view>
#include <vector>

namespace userrecords {

struct User {
    std::string name, password, firstName, surname;

    bool operator==(const User&) const = default;
};

// The records of a usrList value in order, at most limit of them; reading ends where no further
// "<u>" element follows, so text that holds no record gives no users.
std::vector<User> read(std::string_view usrList, std::size_t limit);

// The usrList value of users, the records in order.
std::string write(const std::vector<User>& users);

} // namespace userrecords
