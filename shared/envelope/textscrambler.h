#pragma once
// The keyed scrambler of the file envelope: a position-by-position substitution that obfuscates
// the suite's files. It is a file format, not protection; anyone holding a program can undo it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Each character of the alphabet replaced through the substitution row that the key character
// at the same position (the key repeating) selects; other characters stay. The result has the
// length of the text. An empty key reports "ovE: empty key error" and leaves the text as it is.
std::string encryptText(std::string_view text, std::string_view key);

// The inverse of encryptText. An empty key sets error and leaves the text as it is; error is
// never cleared here.
std::string decryptText(std::string_view text, std::string_view key, bool& error);

// encryptText and decryptText on the characters from position from on, in place, for texts too
// large to copy freely; the key starts at from. An empty key leaves the text and gives false.
bool encryptTextInPlace(std::string& text, std::size_t from, std::string_view key);
bool decryptTextInPlace(std::string& text, std::size_t from, std::string_view key);

// encryptTextInPlace(text, from, innerKey) and then encryptTextInPlace(text, 0, outerKey) in one
// pass over the characters from position from on: a salted body of the file envelope is
// scrambled so. False, with the text as it was, when a key is empty.
bool encryptTailTwiceInPlace(std::span<char> text, std::size_t from, std::string_view outerKey,
                             std::string_view innerKey);

// The characters from position from on unscrambled as decryptTextInPlace(text, 0, outerKey) and
// then decryptTextInPlace(text, from, innerKey) would, in one pass, and moved to the front: the
// text becomes just them. For the salted bodies of the file envelope, which are large. False,
// with the text as it was, when a key is empty.
bool decryptTailTwiceInPlace(std::string& text, std::size_t from, std::string_view outerKey,
                             std::string_view innerKey);
