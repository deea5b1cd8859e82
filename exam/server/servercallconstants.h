#pragma once
// The fixed values of the results server protocol that client and server share: the call keys,
// the selectors that pick the key of requests and of replies, and the three texts by which the
// results server makes itself known. They are part of the wire format, not secrets; the values
// were made once by scripts/make_scrambler_constants.py.

#include <array>
#include <cstddef>
#include <string_view>

namespace servercallconstants {

// Each selector of a pair runs from 0 to selectorRange - 1.
inline constexpr std::size_t selectorRange = 5;

struct Selectors {
    std::size_t first = 0;
    std::size_t second = 0;
};

// The key of a pair of selectors: callKeys[first][second]. Key characters pick substitution rows
// of the file envelope's scrambler.
extern const std::array<std::array<std::string_view, selectorRange>, selectorRange> callKeys;
// Requests are scrambled with the send key, replies with the receive key.
extern const Selectors sendSelectors;
extern const Selectors receiveSelectors;

// The value of the results server's "Server: " header.
extern const std::string_view identityText;
// A header line of the results server's own (name, colon, blank, value): it serves exam clients.
extern const std::string_view examEnabledLine;
// A header name of the results server's own with its colon; a long reply carrying it has its
// "Content-Length: " read for the progress strip.
extern const std::string_view typeHeaderName;

} // namespace servercallconstants
