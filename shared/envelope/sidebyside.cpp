#include "sidebyside.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace sidebyside {

std::size_t inParts(std::size_t length, std::size_t unit, const std::function<void(std::size_t, std::size_t, std::size_t)>& work)
{
    const std::size_t parts = length < partedFrom || unit == 0 ? 1
                                                               : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostParts);
    const std::size_t partLength = parts == 1 ? length : (length / parts + unit - 1) / unit * unit;
    std::vector<std::thread> others;
    std::size_t part = 1;
    for (std::size_t begin = partLength; begin < length; begin += partLength, ++part)
        others.emplace_back(work, part, begin, std::min(length, begin + partLength));
    work(0, 0, std::min(length, partLength));
    for (std::thread& other : others)
        other.join();
    return part;
}

} // namespace sidebyside
