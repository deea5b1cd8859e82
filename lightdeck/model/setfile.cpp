#include "setfile.h"

namespace setfile {
namespace {

// A stored settings text shorter than this holds no set.
constexpr std::size_t shortestSettings = 10;

Status statusOf(testlistfile::Status status)
{
    switch (status) {
    case testlistfile::Status::Ok:
        return Status::Ok;
    case testlistfile::Status::Missing:
        return Status::Missing;
    case testlistfile::Status::Unreadable:
        return Status::Unreadable;
    case testlistfile::Status::Damaged:
        return Status::Damaged;
    case testlistfile::Status::NewerVersion:
        return Status::NewerVersion;
    }
    return Status::Damaged;
}

} // namespace

Read read(std::string_view path)
{
    testlistfile::Read file = testlistfile::readFile(path);
    if (file.status == testlistfile::Status::Ok && file.storedLength < shortestSettings)
        return {Status::NoSettings, {}, {}};
    return {statusOf(file.status), std::move(file.message), std::move(file.list)};
}

std::string fileText(std::string_view settings)
{
    std::string text = "<ovTestList>";
    text.append(settings);
    text += "</ovTestList>";
    return text;
}

} // namespace setfile
