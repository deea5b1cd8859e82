#pragma once
// The keyed scrambler of the file envelope: a position-by-position substitution that obfuscates
// the suite's files. It is a file format, not protection; anyone holding a program can undo it.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Each character of the alphabet replaced through the substitution row that the key character
// at the same position (the key repeating) selects; other characters stay. The result has the
// length of the text. An empty key reports "ovE: empty key error" and leaves the text as it is.
std::string encryptText(std::string_view text, std::string_view key);

// encryptText on the characters from position from on, in place, for texts too large to copy
// freely, and its inverse; the key starts at from. An empty key leaves the text and gives false.
bool encryptTextInPlace(std::string& text, std::size_t from, std::string_view key);
bool decryptTextInPlace(std::string& text, std::size_t from, std::string_view key);

// The characters after a head of from characters, scrambled piece by piece in order as
// encryptTextInPlace(text, from, innerKey) and then encryptTextInPlace(text, 0, outerKey) would
// (or unscrambled as decryptTailTwiceInPlace, without the move), in one pass: a salted body of
// the file envelope is scrambled so, a piece at a time. Neither key may be empty.
class TailScrambler {
public:
    enum class Way { Encrypt, Decrypt };
    TailScrambler(Way way, std::string_view outerKey, std::string_view innerKey, std::size_t from);

    // The next piece of the tail, in place.
    void apply(std::span<char> piece);

private:
    using Map = std::array<unsigned char, 256>;
    // The maps of the first and the second pass, by key position, and where each key stands.
    std::vector<const Map*> first;
    std::vector<const Map*> second;
    std::size_t firstAt = 0;
    std::size_t secondAt = 0;
};

// The characters from position from on unscrambled as decryptTextInPlace(text, 0, outerKey) and
// then decryptTextInPlace(text, from, innerKey) would, in one pass, and moved to the front: the
// text becomes just them. For the salted bodies of the file envelope, which are large. False,
// with the text as it was, when a key is empty.
bool decryptTailTwiceInPlace(std::string& text, std::size_t from, std::string_view outerKey,
                             std::string_view innerKey);
