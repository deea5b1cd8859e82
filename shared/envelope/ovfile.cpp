#include "ovfile.h"

#include "filebytes.h"
#include "paths.h"
#include "reporter.h"

#include <system_error>

namespace envelope {

Read openFile(std::string_view fileName)
{
    auto bytes = filebytes::read(fileName);
    if (!bytes) {
        std::error_code ignored;
        if (!std::filesystem::exists(paths::nativePath(fileName), ignored))
            return {Status::Missing, "the file does not exist", {}};
        return {Status::Unreadable, "the file cannot be read", {}};
    }
    return unwrap(std::move(*bytes), fileTypeOf(fileName));
}

filebytes::WriteResult saveFile(std::string_view text, std::string_view fileName)
{
    const int type = fileTypeOf(fileName);
    if (!isEnveloped(type))
        return filebytes::write(fileName, text);
    return filebytes::write(fileName, wrap(text, type));
}

} // namespace envelope

bool saveOvFile(std::string_view text, std::string_view fileName)
{
    return envelope::saveFile(text, fileName).ok;
}

std::string ovOpen(std::string_view fileName)
{
    envelope::Read read = envelope::openFile(fileName);
    if (read.status == envelope::Status::Unreadable || read.status == envelope::Status::Damaged)
        platform::report("ovDm Error in ovOpen. File: " + std::string(fileName));
    return std::move(read.text);
}
