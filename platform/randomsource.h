#pragma once
// Random numbers for shuffles, salts and unique names, behind one seam so tests can fix them.
// Not for anything that protects a secret: use cryptoRandomBytes for that.

#include <cstdint>
#include <string>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 to bound - 1 (0 when bound is 0).
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

RandomSource& randomSource();

// Makes randomSource() return replacement (not owned) until it is called with nullptr.
void setRandomSource(RandomSource* replacement);

// count bytes from the operating system's cryptographic source.
std::string cryptoRandomBytes(std::size_t count);

// A number from 0 to bound - 1 (0 when bound is 0) from the cryptographic source, every value
// equally likely: for names that guard something.
std::uint32_t cryptoRandomBelow(std::uint32_t bound);

} // namespace platform
