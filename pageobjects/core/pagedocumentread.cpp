// Reading a page file's text into a page document, as the editor opens a page.
#include "pagedocumentfile.h"

#include "objecttexts.h"
#include "pagefault.h"
#include "questionpage.h"
#include "tagtext.h"
#include "wholeelements.h"


namespace pagedocumentfile {

namespace {

Read refused(Status status)
{
    Read read;
    read.status = status;
    switch (status) {
    case Status::NotAPage: read.message = "the text holds no question page"; break;
    case Status::Damaged: read.message = "the page does not read to its end, or its settings are missing"; break;
    case Status::DamagedPassword: read.message = "the page's password record is damaged"; break;
    case Status::NewerVersion: read.message = "the page was made by a newer version of the editor"; break;
    case Status::Ok: break;
    }
    return read;
}

// The status of a page that is refused; Ok for one that is read, whole or with parts left out.
Status faultStatus(questionpage::PageFault fault)
{
    switch (fault) {
    case questionpage::PageFault::NotAPage: return Status::NotAPage;
    case questionpage::PageFault::DamagedPassword: return Status::DamagedPassword;
    case questionpage::PageFault::Damaged: return Status::Damaged;
    case questionpage::PageFault::NewerVersion: return Status::NewerVersion;
    case questionpage::PageFault::DamagedParts:
    case questionpage::PageFault::None: break;
    }
    return Status::Ok;
}

// The objects the kinds take, made in the order read (which is the order their ids are made
// in), then kind by kind in the saved order.
DocumentObjects objectsOf(std::vector<questionpage::ObjectElement>& elements,
                          const std::function<std::string(std::string_view)>& newId)
{
    std::vector<std::string> texts(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        questionpage::ObjectElement& element = elements[i];
        if (objecttexts::makesObject(element.kind, element.props))
            texts[i] = objecttexts::asLoaded(element.kind, std::move(element.props), newId);
    }
    // Kind by kind, each object made once in its place: an object with its history is large.
    DocumentObjects sorted;
    for (std::size_t place = 0; place <= questionpage::savedKinds.size(); ++place)
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (questionpage::savedPlace(elements[i].kind) == place && !texts[i].empty())
                sorted.emplace_back(elements[i].kind, std::move(texts[i]));
    return sorted;
}

std::vector<questionpage::NamedBox> boxesOf(const DocumentObjects& objects)
{
    std::vector<questionpage::NamedBox> boxes;
    for (const DocumentObject& object : objects)
        if (object.element == "ovFeedback")
            boxes.push_back({getTag(object.props, "FeedbackName"), getTag(object.props, "id")});
    return boxes;
}

} // namespace

Read read(std::string_view fileText, const std::function<std::string(std::string_view)>& newId)
{
    // The parts are judged as they are read below, which leaves out what damagedParts counts.
    if (const Status status = faultStatus(questionpage::faultBesideParts(fileText)); status != Status::Ok)
        return refused(status);
    // Settings that held only the version are empty now: the page, whole as stored, takes the
    // defaults of a new page.
    const std::string text = questionpage::readableText(fileText);
    const std::string settings = getTag(text, "qSettings");
    Read read;
    questionpage::PageElements elements = questionpage::readElements(text, newId);
    PageDocument& document = read.document;
    document.settings = wholeElements(settings, elements.damaged);
    questionpage::convertFeedbackCriteria(elements.objects, document.settings);
    questionpage::pageSize(document.settings);
    if (!elements.background.empty())
        document.background.props = std::move(elements.background);
    document.objects = objectsOf(elements.objects, newId);
    document.settings = withRulesLinked(std::move(document.settings), boxesOf(document.objects));
    read.partsLeftOut = elements.damaged > 0;
    document.markSaved();
    return read;
}

std::string withRulesLinked(std::string settings, const std::vector<questionpage::NamedBox>& boxes)
{
    const std::string rules = getTag(settings, "fbRules");
    const std::string linked = questionpage::rulesWithBoxIds(rules, boxes);
    // Rules already linked stay where they stand, so a page read and saved keeps its bytes.
    return linked == rules ? settings : setTag(settings, "fbRules", linked);
}

} // namespace pagedocumentfile
