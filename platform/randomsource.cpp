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
    if (!source.read(bytes.data(), static_cast<std::streamsize>(count)))
        throw std::runtime_error("the system's random source cannot be read");
    return bytes;
}

} // namespace platform
