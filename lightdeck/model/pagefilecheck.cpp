#include "pagefilecheck.h"

#include "ovfile.h"
#include "pagefault.h"
#include "paths.h"
#include "tagtext.h"

namespace pagefilecheck {

Read read(const std::string& path)
{
    envelope::Read file = envelope::openFile(path);
    switch (file.status) {
    case envelope::Status::Ok:
        break;
    case envelope::Status::Missing:
        return {State::Missing, {}};
    case envelope::Status::Unreadable:
        return {State::Unreadable, {}};
    case envelope::Status::Damaged:
        return {State::Damaged, {}};
    }
    const questionpage::PageFault fault = questionpage::pageFault(file.text);
    if (fault == questionpage::PageFault::NewerVersion)
        return {State::NewerVersion, {}};
    if (fault != questionpage::PageFault::None)
        return {State::Damaged, {}};
    return {State::Whole, std::move(file.text)};
}

std::string_view namedPath(std::string_view reference)
{
    const std::string_view named = getTagView(reference, "ovFileAbs");
    return paths::fileName(named).empty() ? getTagView(reference, "ovFileRel") : named;
}

} // namespace pagefilecheck
