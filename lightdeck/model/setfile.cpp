#include "setfile.h"

#include "envelope.h"
#include "filebytes.h"

#include <optional>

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

// Whether bytes that a set's key does not open are a file of another kind rather than a set that
// was damaged: they are not in the suite's envelope, or the key of another type opens them.
bool isOtherKindOfFile(std::string_view path)
{
    const std::optional<std::string> bytes = filebytes::read(path);
    if (!bytes)
        return false;
    if (!bytes->starts_with("ov2") && !bytes->starts_with("ovv2"))
        return true;
    const int setType = envelope::fileTypeOf(".ovl");
    for (int type = 0; type <= 5; ++type)
        if (type != setType && envelope::isEnveloped(type) && envelope::unwrap(*bytes, type).status == envelope::Status::Ok)
            return true;
    return false;
}

} // namespace

Read read(std::string_view path)
{
    testlistfile::Read file = testlistfile::readFile(path);
    if (file.status == testlistfile::Status::Ok && file.storedLength < shortestSettings)
        return {Status::NoSettings, {}, {}};
    if (file.status == testlistfile::Status::Damaged && isOtherKindOfFile(path))
        return {Status::NotASet, std::move(file.message), {}};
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
