#pragma once
// The version 4 package's fixed bytes, and the working state of one screen record while its object
// records are written (version4objects.cpp) and the record around them (version4package.cpp).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace version4 {

// Added, modulo 256, to every byte of the package but the last. The outside reader takes it away
// again, so both must use the same value.
constexpr unsigned char byteShift = 23;

// Follows every screen record, the last one too.
constexpr std::string_view screenSeparator = "\r\n\r\novscreen75687jj\r\n\r\n\r\n\r\n";

// Room in the shape table that drag targets are matched against.
constexpr std::size_t shapeTableSize = 100;

struct ShapeEntry {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::string id;
    bool used = false;
    // The shape's record still holds its name placeholder: no target has named it yet.
    bool unnamed = false;
};

struct Screen {
    std::string pageText;  // what is left of the page; each object element is cut out when taken
    std::string record;    // the screen record written so far
    std::string folder;    // where pictures are looked up, the folder of the job's test list
    std::int32_t objectCounter = 0;
    std::vector<std::string> textNames; // textName of every text record, in order
    std::vector<std::string> textIds;   // its object id, at the same position
    std::string resultsList;            // object ids, each followed by ";"
    std::vector<ShapeEntry> shapes;     // at most shapeTableSize
    std::string screenName;

    // "ov_object-" + K + "obid"; K counts up from 0 in every screen.
    std::string takeId() { return "ov_object-" + std::to_string(objectCounter++) + "obid"; }
};

// Appends the object records of the page's texts, shapes, pictures, buttons, menus, drag items and
// answer fields, in that order of kinds, to the screen record.
void writeObjectList(Screen& screen);

} // namespace version4
