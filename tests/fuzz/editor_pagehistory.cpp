// A page's undo history through the page document, without a window: the input is a run of the
// author's actions (up to the first NUL) on the page text that follows, read as the editor opens
// it. Each action byte is an edit of one text (the settings, the background or an object), an
// undo, a redo or a save. The page says it has changes exactly when its texts are not those of the
// last save: closing it without a question loses nothing, and an unchanged page asks nothing.
#include "fuzzinput.h"
#include "pagedocumentfile.h"
#include "uniquename.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> historyTexts(const PageDocument& document)
{
    std::vector<std::string> texts{document.settings, document.background.props};
    for (const DocumentObject& object : document.objects)
        texts.push_back(object.props);
    return texts;
}

// The text the edit changes: 0 the settings, 1 the background, then the objects.
std::string& historyEditedText(PageDocument& document, std::size_t which)
{
    which %= document.objects.size() + 2;
    if (which == 0)
        return document.settings;
    if (which == 1)
        return document.background.props;
    return document.objects[which - 2].props;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view actions = input.part();
    pagedocumentfile::Read read = pagedocumentfile::read(input.rest(), uniqueName);
    if (read.status != pagedocumentfile::Status::Ok)
        return 0;
    PageDocument& document = read.document;
    document.markSaved();
    std::vector<std::string> saved = historyTexts(document);
    for (std::size_t at = 0; at < actions.size(); ++at) {
        const auto action = static_cast<std::uint8_t>(actions[at]);
        switch (action % 4) {
        case 0:
            document.markSaved();
            saved = historyTexts(document);
            break;
        case 1:
            // Each edit writes a value of its own, so two edits of one text never match.
            document.step([&](PageDocument& page) { historyEditedText(page, action / 4u) += "<fz>" + std::to_string(at) + "</fz>"; });
            break;
        case 2:
            document.undo();
            break;
        default:
            document.redo();
            break;
        }
        fuzzing::require(document.modified() == (historyTexts(document) != saved),
                         "a page has changes exactly when it is not the page saved");
    }
    return 0;
}
