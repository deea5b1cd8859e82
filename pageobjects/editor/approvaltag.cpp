/*
 * Builds the approval element's name byte by byte, so a character of several bytes becomes several
 * underscores.
 */
#include "approvaltag.h"

#include "editormainwindow.h"

namespace {

bool keptInName(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

// "a.b c" gives "Approvala_b_c"; an empty name gives "Approval".
std::string approvalTag(std::string_view userName)
{
    std::string tag = "Approval";
    for (char c : userName)
        tag += keptInName(c) ? c : '_';
    return tag;
}

std::string approvalTag()
{
    return approvalTag(editorMainWindow().userName());
}
