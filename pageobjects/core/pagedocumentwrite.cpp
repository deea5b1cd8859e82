// Writing a page document as a page text, and what a save changes in it first.
#include "pagedocumentfile.h"

#include "objecttexts.h"
#include "pagepassworddigest.h"
#include "questionpage.h"
#include "tagtext.h"

namespace pagedocumentfile {

std::string savedSettings(std::string settings, std::string_view pageFile,
                          const std::function<std::string(std::string_view)>& digestOf)
{
    // An older page's plain password is kept as a digest from its next save on.
    const std::string password = getTag(settings, "ovpsswrd");
    if (!password.empty() && !pagepasswords::isDigestForm(password))
        settings = setTag(settings, "ovpsswrd", digestOf(password));
    return questionpage::withRelativePaths(std::move(settings), pageFile);
}

void prepareForSave(PageDocument& document, const std::function<std::string(std::string_view)>& digestOf)
{
    const std::string title = objecttexts::pageTitle(document.filePath);
    for (DocumentObject& object : document.objects) {
        if (object.element == "ovText" && object.history.exists)
            object.props = objecttexts::withFileNameShown(std::move(object.props), title);
    }
    document.settings = savedSettings(std::move(document.settings), document.filePath, digestOf);
    for (DocumentObject& object : document.objects)
        if (object.history.exists)
            object.props = objecttexts::asSaved(object.element, std::move(object.props), document.filePath, object.placedTarget);
}

std::string write(const PageDocument& document)
{
    std::string elements = questionpage::element(document.background.element, document.background.props);
    // An object deleted in a step the history can still undo is kept, but not written.
    for (const DocumentObject& object : document.objects)
        if (object.history.exists)
            elements += questionpage::element(object.element, object.props);
    return questionpage::pageText(document.settings, elements);
}

} // namespace pagedocumentfile
