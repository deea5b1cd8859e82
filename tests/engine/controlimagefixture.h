#pragma once
// Control images of known widths for the tests of the control bar: GIFs stored under the names
// the control styles give them ("Help0.gif", while the bar asks for "help0.gif"), each as wide as
// its row says and 24 pixels high.

#include "filebytes.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace webtest {

using ImageWidths = std::vector<std::pair<std::string, int>>;

// Ten images, each of another width, in the order the bar measures them.
inline const ImageWidths fixtureControlImages = {
    {"Help0.gif", 20},   {"Back0.gif", 21},       {"Forward0.gif", 22}, {"Finish0.gif", 23}, {"Reset0.gif", 24},
    {"Mark0.gif", 25},   {"Cheat0.gif", 26},      {"ShowAnswer0.gif", 27}, {"slider.gif", 11},   {"Subtitle0.gif", 28}};

// Writes each image of the list into folder (which ends in "/").
inline void writeControlImages(const std::string& folder, const ImageWidths& images)
{
    for (const auto& [name, width] : images) {
        const picture::Image image{width, 24, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 24 * 4, 200)};
        const picture::Encoded gif = picture::encodeGif(image);
        ASSERT_TRUE(gif.ok) << gif.error;
        ASSERT_TRUE(filebytes::write(folder + name, gif.bytes).ok);
    }
}

} // namespace webtest
