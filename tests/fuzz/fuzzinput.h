#pragma once
// What the fuzz targets share: the input as text taken apart into parts, and a scratch folder for
// readers that work on files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

// The fuzz input, read part by part: parts are separated by a NUL byte, and the last part is the
// rest of the input, NULs included.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte as a number (0 when the input is used up).
    std::uint8_t byte()
    {
        if (rest_.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    // The text up to the next NUL, which is dropped.
    std::string_view part()
    {
        const std::size_t end = rest_.find('\0');
        const std::string_view taken = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return taken;
    }

    // All that is left, NULs included.
    std::string_view rest()
    {
        const std::string_view taken = rest_;
        rest_ = {};
        return taken;
    }

private:
    std::string_view rest_;
};

// An empty folder of the name in a scratch folder of this process's own, which is removed when
// the process ends; what an earlier input left there is gone.
std::string freshFolder(std::string_view name);

// Writes bytes to the file of the name in the scratch folder and returns its path.
std::string scratchFile(std::string_view name, std::string_view bytes);

// Stops the process when a property a reader promises does not hold, so the fuzzer keeps the input.
void require(bool holds, const char* property);

} // namespace fuzzing
