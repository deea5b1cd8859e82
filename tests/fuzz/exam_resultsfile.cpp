// A results file's text as the viewer takes it apart, and the rich text of its two reports: what
// the reader makes of any bytes writes out and reads back as the same document, or saving
// opened results again would change them.
#include "fuzzinput.h"
#include "resultsfile.h"
#include "rtfreader.h"
#include "rtfwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view text = input.rest();
    const resultsfile::Content content = resultsfile::read(text);
    resultsfile::isNewerVersion(text);
    for (const std::string_view report : {std::string_view(content.detailedRtf), std::string_view(content.summaryRtf), text}) {
        const richtext::Document document = rtf::read(report, 1252);
        fuzzing::require(rtf::read(rtf::write(document, 1252), 1252) == document,
                         "a report read writes out and reads back the same");
    }
    return 0;
}
