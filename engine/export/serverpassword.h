#pragma once
// Passwords that the server pages of a web test check (the bank's, the results', a group's and
// each user's): never written in clear, but as a salted bcrypt hash in the "$2y$" form that PHP's
// password_verify reads. The pages compare a typed password as the exam program does, so the hash
// is made of that comparable form, in UTF-8 as the pages take every text.

#include <string>
#include <string_view>

namespace serverpassword {

// Work factors: a test's own few passwords get the full one; a list of thousands of users a
// lower one, so that the engine can still write it in a minute or two.
constexpr int passwordCost = 10;
constexpr int userListCost = 8;

// The password as it is compared: double quotes removed, blanks collapsed and trimmed, lower case
// of the code page.
std::string comparable(std::string_view password);

// The hash of the comparable password (in UTF-8) with a fresh salt from the cryptographic source.
std::string hash(std::string_view password, int cost = passwordCost);

} // namespace serverpassword
