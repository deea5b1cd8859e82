#pragma once
// The page passwords an author has typed, remembered between runs under "UserData1" of
// "Software\Orvandel\All" so that pages protected by them open without asking again, in the
// editor, the simple set editor and the engine. Only a salted, deliberately slow one-way
// digest of each password (as pages compare them) is stored: the stored value can confirm a
// password typed again but never gives one back. Pages protected here keep a digest made with
// this user's salt (pagepassworddigest.h), so the remembered digests open them without any
// password; a colleague's page, made under another salt, is remembered by its own digest once
// its password has been typed, so the colleague's other pages with that password open too.
//
// The stored text: "<salt>" HEX "</salt><rounds>" N "</rounds>", then "<d>" HEX "</d>" per
// password, then "<o>" stored form "</o>" per page digest of another salt; each run the newest
// first, at most 20.

#include "pagepassworddigest.h"
#include "registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagepasswords {

inline constexpr std::size_t capacity = 20;

inline constexpr int defaultRounds = 60000;

class Remembered {
public:
    // New digests are made with that many rounds, 10,000 to 1,000,000 (a stored list keeps its
    // own count).
    explicit Remembered(int rounds = defaultRounds) : rounds(rounds) {}

    // What "UserData1" holds; an empty list when it is missing. A value in another form, or with
    // rounds outside the pages' range, is reported and forgotten.
    static Remembered read(platform::Registry& registry);

    // Whether password (compared as pages compare them) is among the remembered ones.
    bool holds(std::string_view password) const;

    // Puts password in front (once; the oldest beyond 20 are dropped).
    void remember(std::string_view password);

    // What a page protected by password keeps: its digest under this user's salt.
    std::string pageValue(std::string_view password);
    // Whether the remembered passwords open the page whose ovpsswrd holds stored (a digest, or
    // an older page's plain password).
    bool opens(std::string_view stored) const;
    // typed opened the page holding stored: it is remembered, and a digest of another salt too.
    void rememberOpening(std::string_view stored, std::string_view typed);

    bool empty() const { return digests.empty(); }

    // What a program writes at its close, where another program may have written since this one
    // read the list: in one step no other program can come between, the list stored now is read,
    // the passwords and pages remembered in this run are put in front of it (repeats dropped, at
    // most 20) and it is written back. A stored list in another form is replaced. Nothing is
    // written when this run remembered nothing. False when not written.
    bool writeMerged(platform::Registry& registry) const;

private:
    // The list a stored value holds; nothing when it is in another form.
    static std::optional<Remembered> parse(const std::string& stored);
    std::string storedText() const;
    std::string digestOf(std::string_view password) const;
    void makeSaltOnFirstUse();

    std::string salt; // raw bytes; made on first use
    int rounds;
    std::vector<std::string> digests; // hexadecimal, newest first
    std::vector<std::string> otherPages; // page digests of other salts, stored form, newest first
    // What this run added, oldest first, for the merge at close: the passwords as typed (kept in
    // memory only, so that they can be digested under the salt of the list stored by then) and
    // the stored forms of the pages they opened or protected.
    std::vector<std::string> typedThisRun;
    std::vector<std::string> pagesThisRun;
};

// The passwords of a run of "<p>" password "</p>" elements (the session's list that the page
// password window keeps): up to 20, stopping at the first empty one.
std::vector<std::string> passwordsOf(std::string_view elements);

// Whether one of the passwords of elements (those typed in this run, as passwordsOf reads them)
// opens the page whose ovpsswrd holds stored. A digest is tried only when it has no more rounds
// than the suite writes: each try costs its rounds, and a page made with the most the form allows
// would hold the window for seconds a password. Such a page asks for its password instead.
bool typedPasswordOpens(std::string_view stored, std::string_view elements);

} // namespace pagepasswords
