#pragma once
// Base64 as the file envelope stores it: the standard alphabet, "=" padding, no line breaks.
// Besides the one-call functions, a streaming pair takes its input in chunks of any size and
// hands its output to a sink, for data too large to hold whole; both share one coder.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base64 {

// Receives each chunk of output in order.
using Sink = std::function<void(std::string_view)>;

class Encoder {
public:
    explicit Encoder(Sink sink);
    void add(std::string_view bytes);
    // Writes the last group with its padding; call it once, after the last add.
    void finish();

private:
    Sink sink;
    std::string pending; // up to two bytes waiting for a whole group of three
    std::string out;     // what goes to the sink, its room kept from one chunk to the next
};

class Decoder {
public:
    explicit Decoder(Sink sink);
    // False once the text is found to be no base64: a character outside the alphabet, or text
    // after the padding. Nothing more is passed to the sink after that.
    bool add(std::string_view text);
    // False when the text broke off inside a group of four.
    bool finish();

private:
    Sink sink;
    std::string pending; // up to three characters waiting for a whole group of four
    std::string out;     // what goes to the sink, its room kept from one chunk to the next
    bool padded = false;
    bool broken = false;
};

std::string encode(std::string_view bytes);

// Appends the base64 text of bytes to text.
void encodeOnto(std::string_view bytes, std::string& text);

// The bytes, or nothing when the text is not whole, padded base64.
std::optional<std::string> decode(std::string_view text);

// Appends the bytes of the base64 text to bytes; false, with bytes as they were, when the text is
// not whole, padded base64.
bool decodeOnto(std::string_view text, std::string& bytes);

// The base64 text decoded in its own place, for texts too large to copy: the bytes stand from its
// start on. Their number, or nothing when the text is not whole, padded base64 (what the text
// holds is then undefined).
std::optional<std::size_t> decodeInPlace(std::span<char> text);

} // namespace base64
