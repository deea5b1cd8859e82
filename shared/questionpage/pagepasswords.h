#pragma once
// The page passwords an author has typed, remembered between runs under "UserData1" of
// "Software\Orvandel\All" so that pages protected by them open without asking again, in the
// editor, the simple set editor and the engine. Only a salted, deliberately slow one-way
// digest of each password (lower-cased, as pages compare them) is stored: the stored value can
// confirm a password typed again but never gives one back.
//
// The stored text: "<salt>" HEX "</salt><rounds>" N "</rounds>" then "<d>" HEX "</d>" per
// password, the newest first, at most 20.

#include "registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace pagepasswords {

inline constexpr std::size_t capacity = 20;

inline constexpr int defaultRounds = 60000;

class Remembered {
public:
    // New digests are made with that many rounds (a stored list keeps its own count).
    explicit Remembered(int rounds = defaultRounds) : rounds(rounds) {}

    // What "UserData1" holds; an empty list when it is missing. A value in another form is
    // reported and forgotten.
    static Remembered read(platform::Registry& registry);

    // Whether password (compared lower-cased) is among the remembered ones.
    bool holds(std::string_view password) const;

    // Puts password in front (once; the oldest beyond 20 are dropped).
    void remember(std::string_view password);

    bool empty() const { return digests.empty(); }

    // Writes the list as "UserData1"; an empty list writes nothing. False when not written.
    bool write(platform::Registry& registry) const;

private:
    std::string digestOf(std::string_view password) const;

    std::string salt; // raw bytes; made on first use
    int rounds;
    std::vector<std::string> digests; // hexadecimal, newest first
};

// The passwords of a run of "<p>" password "</p>" elements (the session's list that the page
// password window keeps): up to 20, stopping at the first empty one.
std::vector<std::string> passwordsOf(std::string_view elements);

} // namespace pagepasswords
