#pragma once
// Set and page files for the tests of sets: written through the file envelope as the programs
// write them, and read back as text or as bytes.

#include "filebytes.h"
#include "ovfile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace setfiles {

// A set file holding these settings.
inline void writeSet(const std::string& path, std::string_view settings)
{
    ASSERT_TRUE(saveOvFile("<ovTestList>" + std::string(settings) + "</ovTestList>", path)) << path;
}

// A page file with a title.
inline void writePage(const std::string& path)
{
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings><ovText><textName>Title</textName>"
                           "</ovText></ovQuestion>",
                           path))
        << path;
}

// The content of an ovQuestionRef element.
inline std::string reference(std::string_view absolute, std::string_view relative)
{
    return "<ovFileAbs>" + std::string(absolute) + "</ovFileAbs><ovFileRel>" + std::string(relative) + "</ovFileRel>";
}

// A reference as it reads once brought up to date with the page it found.
inline std::string resolved(std::string_view absolute, std::string_view relative)
{
    return "<ovFileAbs>" + std::string(absolute) + "</ovFileAbs> <ovFileRel>" + std::string(relative) + "</ovFileRel>";
}

inline std::string references(std::initializer_list<std::string> entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += "<ovQuestionRef>" + entry + "</ovQuestionRef>";
    return text;
}

// The text a file holds inside its envelope.
inline std::string storedText(const std::string& path)
{
    return envelope::openFile(path).text;
}

inline std::string bytesOf(const std::string& path)
{
    return filebytes::read(path).value_or("(unreadable)");
}

} // namespace setfiles
