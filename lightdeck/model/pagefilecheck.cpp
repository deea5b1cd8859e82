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
    // A page of a newer version is refused for its version when it is opened.
    if (!questionpage::readsWhole(questionpage::pageFault(file.text)))
        return {State::Damaged, {}};
    return {State::Whole, std::move(file.text)};
}

std::string_view namedPath(std::string_view reference)
{
    const std::string_view named = getTagView(reference, "ovFileAbs");
    return paths::fileName(named).empty() ? getTagView(reference, "ovFileRel") : named;
}

} // namespace pagefilecheck
