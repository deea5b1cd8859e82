#pragma once
// The sample test list of the program folder, copied with its pages and made a job of one output
// choice, for tests that run the engine on it.

#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace webtest {

// A copy of the sample list and its pages at folder, made a job of createChoice; the list's path.
inline std::string sampleList(const std::string& folder, int createChoice)
{
    std::filesystem::copy(testenv::programFolder() + "Samples", folder, std::filesystem::copy_options::recursive);
    const std::string list = folder + "/Sample test.ovl";
    testlistfile::Read read = testlistfile::openFile(list);
    EXPECT_EQ(read.status, testlistfile::Status::Ok) << read.message;
    read.list.settingsText = setTag(read.list.settingsText, "CreateChoice", std::to_string(createChoice));
    EXPECT_TRUE(testlistfile::save(read.list, list, ""));
    return list;
}

} // namespace webtest
