#pragma once
// The list of users that the log-on pages of a web test with server scripts check: text lines,
// each user name, password, first name and family name separated by TABs, the passwords hashed.

#include <string>
#include <string_view>

namespace userlistfile {

// More users than this are left out, whatever the list's source.
constexpr std::size_t maxUsers = 5000;

// The line that stands for a list without users; a first line of this form is no user.
constexpr std::string_view header = "username\tpassword\tfirst name\tfamily name";

// The list's text by its source: "internal" the records of usrList (the test list's users), "0"
// the header line alone, any other text the content of the file at that path ("" when missing);
// then without quotes, and with TABs for commas when it holds no TAB.
std::string text(const std::string& source, std::string_view usrList);

// The text with every user's password field replaced by its hash (an empty password stays
// empty: there is nothing to hide), each line ended by CR LF whatever ended it (LF, CR LF, CR or
// CR CR LF). Empty lines and lines holding control characters cannot be typed at a log-on and are
// left out, as are the users after the first maxUsers; the header line stays.
std::string withHashedPasswords(std::string_view text);

} // namespace userlistfile
