#pragma once
// The file envelope's scrambler by file type: a salted body under one of the five keys of the
// type. Obfuscation of the file format, not protection. File types: 0 page, 1 test list,
// 2 simple set, 3 bank, 4 results, 5 settings, 6 (no file of its own).

#include "textscrambler.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// 300 characters from the first 92 of the scrambler's alphabet, from platform::randomSource().
std::string makeSalt();

// The version two marker, a new salt and the text scrambled with that salt, all scrambled with
// a key of the type chosen at random. type must lie in 0 to 6.
std::string encryptByType(std::string_view text, int type);

// The marker and salt that begin a scrambled body.
inline constexpr std::size_t scrambledHeadLength = 317;

// encryptByType where the text stands, for large texts: body holds scrambledHeadLength
// characters of room for the marker and salt, then the text.
void encryptInPlaceByType(std::span<char> body, int type);

// encryptByType piece by piece, for texts written out as they are scrambled: head() begins the
// body, then each piece of the text follows, scrambled in place, in order.
class BodyScrambler {
public:
    explicit BodyScrambler(int type);

    const std::string& head() const { return scrambledHead; }
    void scramble(std::span<char> piece) { tail.apply(piece); }

private:
    struct SaltAndKey {
        std::string salt;
        const std::string* key;
    };
    static SaltAndKey newSaltAndKey(int type);
    explicit BodyScrambler(const SaltAndKey& chosen);

    std::string scrambledHead;
    TailScrambler tail;
};

struct Unscrambled {
    enum class Status {
        Opened,       // text holds what encryptByType was given
        NoKeyOpens,   // no key of the type gives a marker: not a scrambled body of this type
        SaltCutShort, // a key fits but the body ends inside the salt
    };
    Status status = Status::Opened;
    std::string text;           // "" unless opened
    std::size_t saltLength = 0; // for SaltCutShort: the characters of salt found
};

// Tries the five keys of the type on the head of the text and unscrambles the whole with the
// one that gives a marker. Reports nothing.
Unscrambled unscrambleByType(std::string text, int type);

// unscrambleByType piece by piece: the body's pieces in order, each unscrambled where it stands
// once the head (marker and salt) has come whole; then finish.
class BodyUnscrambler {
public:
    explicit BodyUnscrambler(int type) : type(type) {}

    // The piece becomes its unscrambled text: "" while it is part of the head, and once the head
    // is found to open with no key of the type (false then).
    bool add(std::string& piece);
    // Opened, or why not (a head that never came whole, or that no key opens); text stays "".
    Unscrambled finish() const;

private:
    int type;
    std::string head;                // the body until its head is whole
    std::optional<TailScrambler> tail; // once the head is whole and opened
    bool refused = false;
};

