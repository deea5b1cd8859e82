/*
 * Reads a page file and folds the envelope's status and the page's fault into one state, handing
 * out the text only for a whole page.
 */
#include "pagefilestate.h"

#include "ovfile.h"
#include "pagefault.h"

namespace questionpage {

PageFileRead readPageFile(std::string_view path)
{
    envelope::Read file = envelope::openFile(path);
    switch (file.status) {
    case envelope::Status::Ok:
        break;
    case envelope::Status::Missing:
        return {PageFileState::Missing, {}};
    case envelope::Status::Unreadable:
        return {PageFileState::Unreadable, {}};
    case envelope::Status::Damaged:
        return {PageFileState::Damaged, {}};
    }
    // Only a file that unwrapped gets this far; each other status has returned above.
    const PageFault fault = pageFault(file.text);
    if (fault == PageFault::NewerVersion)
        return {PageFileState::NewerVersion, {}};
    // The faults left, such as a missing page element or a malformed password record, are all
    // reported as Damaged.
    if (fault != PageFault::None)
        return {PageFileState::Damaged, {}};
    return {PageFileState::Whole, std::move(file.text)};
}

} // namespace questionpage
