// A prepared page (the text inside its ovQuestion element) written as a version 4 package, as the
// package job writes it. Whatever the page holds, the package is written and reads back as one
// screen record followed by its separator, every byte shifted but the last.
#include "bankformat.h"
#include "base64.h"
#include "filebytes.h"
#include "fuzzinput.h"
#include "ovexport.h"
#include "version4screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string page(input.rest());
    const std::string element = bankfile::pageElementName(0);
    // Preparation lists pages that it read as pages: none holds the list's own tags.
    if (page.empty() || page.find(element) != std::string::npos || page.find("ovQuestion>") != std::string::npos)
        return 0;
    ovExport exporter;
    exporter.pageList = "<" + element + "><ovQuestion>" + page + "</ovQuestion></" + element + ">";
    exporter.pageCount = 1;
    const std::string folder = fuzzing::freshFolder("version4");
    const std::string output = folder + "/package.ov4";
    fuzzing::require(exporter.writeVersion4Export(folder + "/", output, {}).ok, "the package is written");

    std::string text = base64::decode(filebytes::read(output).value_or("")).value_or("");
    fuzzing::require(!text.empty() && text.back() == '\n', "the last byte keeps its value");
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) - version4::byteShift);
    fuzzing::require(text.starts_with("<ovid>screen_0scid</ovid>\n") && text.ends_with(version4::screenSeparator),
                     "one screen record and its separator");
    return 0;
}
