#include "pagefault.h"

#include "pagepassworddigest.h"
#include "questionpage.h"
#include "tagtext.h"

namespace questionpage {

PageFault pageFault(std::string_view fileText)
{
    if (findMarker(fileText, "<ovQuestion>") == std::string_view::npos)
        return PageFault::NotAPage;
    const std::string_view page = getTagView(fileText, "ovQuestion");
    if (getTagView(page, "qSettings").size() < shortestSettings)
        return PageFault::Damaged;
    if (pagepasswords::isMalformedDigest(getTagView(page, "ovpsswrd")))
        return PageFault::DamagedPassword;
    return PageFault::None;
}

bool isWholePage(const envelope::Read& read)
{
    return read.status == envelope::Status::Ok && (isNewerVersion(read.text) || pageFault(read.text) == PageFault::None);
}

} // namespace questionpage
