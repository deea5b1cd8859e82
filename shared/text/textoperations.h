#pragma once
// Small operations on 8-bit texts that the editors and the exam program share.

#include <cstdint>
#include <string>
#include <string_view>

// The line end of the suite's files and messages.
inline constexpr char crLf[] = "\r\n";

// Whether c is one of the ASCII digits 0-9 (not locale-dependent, unlike std::isdigit).
constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either case; -1 for any other character.
constexpr int hexDigitValue(char c)
{
    if (isAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text without blanks and control characters (codes 32 and below) at either end.
std::string_view trimText(std::string_view text);

// The text without double quotes and without any byte of chars, every run of blanks shortened to
// one blank, and blanks and control characters (codes 32 and below) trimmed from both ends.
std::string stripChars(std::string_view text, std::string_view chars);

// The text with ASCII capitals made small; other bytes as they are (names and keys in files).
std::string lowerAscii(std::string_view text);

// Every occurrence of from, left to right and without overlap, replaced by to (case-sensitive).
// An empty from leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The sum of the bytes of text, each taken as signed (-128 to 127); wraps like a 32-bit integer.
std::int32_t charCodeSum(std::string_view text);
