#pragma once
// A page's password as its page keeps it (the page setting ovpsswrd):
// "pbkdf2-sha256:" rounds ":" salt hex ":" digest hex, the PBKDF2-SHA256 digest of the password
// as pages compare it, made with the salt of the author who set it. That author's remembered
// digests open the page (Remembered, pagepasswords.h) while the password itself is kept nowhere.
// Older pages hold the password itself; they still open, and their next save stores the digest.
//
// Page files come from outside: a digest whose rounds lie outside 10,000-1,000,000 or whose hex
// is not sound never matches, so no page can make a program spin.

#include <optional>
#include <string>
#include <string_view>

namespace pagepasswords {

inline constexpr int fewestRounds = 10000;
inline constexpr int mostRounds = 1000000;

// The password as pages compare it: blanks and control characters cut from both ends, then
// lower-cased in the code page.
std::string comparable(std::string_view password);

// The PBKDF2-SHA256 digest (32 raw bytes) of the comparable password.
std::string derive(std::string_view password, std::string_view salt, int rounds);

struct Digest {
    int rounds = 0;
    std::string salt;   // raw bytes
    std::string digest; // raw bytes
};

// True when stored is meant as a digest (it starts with the form's name), sound or not.
bool isDigestForm(std::string_view stored);
// The digest of a stored value; none for a plain password or a digest that is not sound.
std::optional<Digest> readDigest(std::string_view stored);
// True when stored claims the digest form but is no sound digest (see readDigest): no password
// can open such a page, its password record is damaged.
bool isMalformedDigest(std::string_view stored);
std::string storedForm(const Digest& digest);
// The stored form of password under salt and rounds.
std::string storedForm(std::string_view password, std::string_view salt, int rounds);

// True when typed opens the page whose ovpsswrd holds stored: its digest is typed's, or the
// older page's plain password is typed (both compared as pages compare them).
bool opens(std::string_view stored, std::string_view typed);

} // namespace pagepasswords
