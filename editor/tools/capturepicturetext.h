#pragma once
// The property texts of the pictures a converted recording puts on a page: the picture template
// with its placeholders, filled for one picture, and the animation steps appended to it. No
// widgets here.

#include <cstdint>
#include <string>
#include <vector>

namespace capture {

// The colour that stands for no background of the first frame (the class library's clLime).
inline constexpr std::int32_t noBackground = 65280;

// The property text of a capture picture with the placeholders "[layername]", "[layer]",
// "[left]", "[top]", "[width]", "[height]", "[fpath]" and "[id]".
std::string pictureTemplate();

struct CapturePicture {
    std::string name;
    int layer = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string file;
    std::string id;
};

// The template with every occurrence of each placeholder replaced by the picture's value.
std::string fillTemplate(const std::string& pictureTemplate, const CapturePicture& picture);

// One animation step: an act, its length in hundredths of a second and, for moves and jumps,
// where the picture's corner ends up.
struct Step {
    std::int32_t act = 0;
    std::int32_t csec = 0;
    bool placed = false;
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const Step&) const = default;
};

// The steps as elements "ovA0", "ovA1", ... of act, csec and, when placed, aLeft and aTop.
std::string stepsText(const std::vector<Step>& steps);

// The background elements of the first frame's picture in colour; "" for noBackground.
std::string backgroundElements(std::int32_t colour);

} // namespace capture
