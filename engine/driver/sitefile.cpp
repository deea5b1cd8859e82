/*
 * Streams a folder into a site file: packSiteFiles hands over records, the encoder turns them into
 * base64, and the SafeWriter collects that text until commit.
 */
#include "sitefile.h"

#include "base64.h"
#include "filestream.h"
#include "sitepacking.h"

SiteFileResult writeSiteFile(const std::string& folder, const std::string& sitePath, bool scramblePages)
{
    filebytes::SafeWriter file(sitePath);
    base64::Encoder encoder([&file](std::string_view text) { file.append(text); });
    const SitePackResult packed = packSiteFiles(
        folder,
        [&](std::string_view record) {
            if (file.ok())
                encoder.add(record);
        },
        scramblePages);
    if (!packed.ok)
        return {false, packed.unreadablePath, {}};
    // Must come before commit: base64 works on groups of three bytes, so one or two may still be
    // waiting.
    encoder.finish();
    const filebytes::WriteResult written = file.commit();
    if (!written.ok)
        return {false, sitePath, written.error};
    return {};
}
