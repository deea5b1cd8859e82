/*
 * Judges a page's text from the outside in and returns the first fault found: page marker,
 * settings, version, password record and last the parts. The file overloads unwrap the file and
 * then take the same path, so a path, a read result and a bare text get one verdict.
 */
#include "pagefault.h"

#include "objectelements.h"
#include "ovfile.h"
#include "pagepassworddigest.h"
#include "questionpage.h"
#include "tagtext.h"

namespace questionpage {

PageFault pageFault(std::string_view fileText)
{
    // The parts are counted only when nothing else is wrong, so a newer page keeps its own
    // verdict.
    const PageFault fault = faultBesideParts(fileText);
    if (fault == PageFault::None && damagedParts(fileText) > 0)
        return PageFault::DamagedParts;
    return fault;
}

PageFault faultBesideParts(std::string_view fileText)
{
    if (findMarker(fileText, "<ovQuestion>") == std::string_view::npos)
        return PageFault::NotAPage;
    const std::string_view page = getTagView(fileText, "ovQuestion");
    // This also catches a page element that never closes: its view is empty, and so are the
    // settings looked up in it.
    if (getTagView(page, "qSettings").size() < shortestSettings)
        return PageFault::Damaged;
    // A newer page may be laid out in ways this program does not know: its parts are not judged.
    if (isNewerVersion(fileText))
        return PageFault::NewerVersion;
    if (pagepasswords::isMalformedDigest(getTagView(page, "ovpsswrd")))
        return PageFault::DamagedPassword;
    return PageFault::None;
}

PageFault fileFault(const envelope::Read& read)
{
    return read.status == envelope::Status::Ok ? pageFault(read.text) : PageFault::Damaged;
}

PageFault fileFault(std::string_view path)
{
    return fileFault(envelope::openFile(path));
}

} // namespace questionpage
