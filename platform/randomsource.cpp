/*
 * Supplies random numbers in two separate ways. Ordinary draws come from a seeded engine that
 * setRandomSource() can replace; the crypto functions read the operating system's source each time
 * and ignore any replacement.
 */
#include "randomsource.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

class SeededRandom final : public RandomSource {
public:
    SeededRandom() : engine(std::random_device{}()) {}

    std::uint32_t below(std::uint32_t bound) override
    {
        // Without this, bound - 1 would wrap to the largest 32-bit value.
        if (bound == 0)
            return 0;
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
    }

private:
    std::mt19937 engine;
};

RandomSource& systemRandom()
{
    static SeededRandom random;
    return random;
}

// Null selects the system's engine, which is created at its first use.
RandomSource* current = nullptr;

} // namespace

RandomSource& randomSource()
{
    return current ? *current : systemRandom();
}

void setRandomSource(RandomSource* replacement)
{
    current = replacement;
}

std::string cryptoRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::ifstream source("/dev/urandom", std::ios::binary);
    // A short read fails as well, so the caller gets all count bytes or an exception.
    if (!source.read(bytes.data(), static_cast<std::streamsize>(count)))
        throw std::runtime_error("the system's random source cannot be read");
    return bytes;
}

std::uint32_t cryptoRandomBelow(std::uint32_t bound)
{
    if (bound == 0)
        return 0;
    // Draws above the last whole multiple of bound would favour the low values: drawn again.
    const std::uint64_t range = std::uint64_t{1} << 32;
    // For a bound of 10 the limit is 4294967290, so the six highest draws are rejected; a power of
    // two rejects none.
    const std::uint64_t limit = range - range % bound;
    for (;;) {
        const std::string bytes = cryptoRandomBytes(4);
        std::uint64_t value = 0;
        // Unsigned first: a negative char would fill the upper bits with ones.
        for (const char byte : bytes)
            value = value << 8 | static_cast<unsigned char>(byte);
        if (value < limit)
            return static_cast<std::uint32_t>(value % bound);
    }
}

} // namespace platform
