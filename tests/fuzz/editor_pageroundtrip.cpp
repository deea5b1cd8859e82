// A page through the editor's page document, without a window: the input is the page text, saved
// as a page file, read as the editor opens it, settled where it lies and saved, then read and
// saved again. The second save gives the bytes of the first, and no kind of object is more
// numerous after a save than it was in the input.
#include "fuzzinput.h"
#include "ovfile.h"
#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pagepassworddigest.h"
#include "questionpage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

std::string newId(std::string_view prefix)
{
    static unsigned made = 0;
    return std::string(prefix) + std::to_string(++made);
}

// How many elements of each kind (questionpage::savedKinds order) a page text holds.
std::array<std::size_t, 10> objectCounts(std::string_view pageText)
{
    std::array<std::size_t, 10> counts{};
    const questionpage::PageElements elements = questionpage::readElements(questionpage::readableText(pageText), newId);
    counts[0] = elements.background.empty() ? 0 : 1;
    for (const questionpage::ObjectElement& object : elements.objects)
        ++counts[static_cast<std::size_t>(std::ranges::find(questionpage::savedKinds, object.kind) - questionpage::savedKinds.begin())];
    return counts;
}

std::optional<std::string> readAndSave(std::string_view fileText, const std::string& path)
{
    pagedocumentfile::Read read = pagedocumentfile::read(fileText, newId);
    if (read.status != pagedocumentfile::Status::Ok)
        return std::nullopt;
    read.document.filePath = path;
    settleInPlace(read.document, {fuzzing::freshFolder("Styles"), "Master", "(none)"});
    pagedocumentfile::prepareForSave(read.document, [](std::string_view password) {
        return pagepasswords::storedForm(password, "salt", pagepasswords::fewestRounds);
    });
    return pagedocumentfile::write(read.document);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string pageText(input.rest());
    const std::string path = fuzzing::scratchFile("page.ovq", "");
    if (!saveOvFile(pageText, path))
        std::abort();
    const std::string fileText = ovOpen(path);
    const std::optional<std::string> first = readAndSave(fileText, path);
    if (!first)
        return 0;
    const std::optional<std::string> second = readAndSave(*first, path);
    fuzzing::require(second.has_value(), "a page the document saved reads again");
    fuzzing::require(*second == *first, "a page saved twice gives the same bytes");
    const auto read = objectCounts(fileText);
    const auto saved = objectCounts(*first);
    // Every saved page has a background: the kinds after it count.
    for (std::size_t k = 1; k < saved.size(); ++k)
        fuzzing::require(saved[k] <= read[k], "no kind of object grows in number");
    return 0;
}
