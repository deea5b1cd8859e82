#pragma once
// The frames of a web test in miniature, for question pages in the browser: a frame page with a
// control frame (given by the test) and the question frame, the blank page of the hidden sound
// frame and the transparent picture the page's layers are made of.

#include "filebytes.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace webtest {

// The control page loads the question page once its own script is there, as the test's start does.
inline constexpr const char* framePage =
    "<html><frameset rows=\"1,*\" frameborder=\"0\"><frame name=\"control\" src=\"control.htm\">"
    "<frame name=\"question\" src=\"blank.htm\"></frameset></html>";

// What the control page's ovstart does to the question page once its answers are back, for the
// stubs of the tests to do the same: the cover lifted, input taken.
inline constexpr const char* uncoverQuestionPage =
    "var page = parent.question.document; page.getElementById('cover').style.visibility = 'hidden';"
    " page.body.inert = false;";

inline void writeFrames(const std::string& folder, const std::string& control)
{
    std::filesystem::create_directories(folder + "buttons");
    for (const auto& [name, bytes] : {std::pair{"frame.htm", std::string(framePage)}, {"control.htm", control},
                                      {"blank.htm", std::string("<html><body></body></html>")},
        {"buttons/blank.gif", filebytes::read(testenv::programFolder() + "buttons/blank.gif").value_or("")}})
        ASSERT_TRUE(filebytes::write(folder + name, bytes).ok);
}

// The program's tick and cross beside the pages, where the pages' sign divs look for them.
inline void writeSigns(const std::string& folder)
{
    for (const char* sign : {"tick.gif", "cross.gif"})
        ASSERT_TRUE(filebytes::write(folder + sign, filebytes::read(testenv::programFolder() + "buttons/" + sign)
                                                        .value_or(""))
                        .ok);
}

// Keeps a screenshot for a person to look at, in the folder ORVANDEL_KEEP_SCREENSHOTS names.
inline void keepScreenshot(const std::string& path, const std::string& name)
{
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/" + name, filebytes::read(path).value_or(""));
}

} // namespace webtest
