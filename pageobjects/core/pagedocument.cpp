#include "pagedocument.h"

#include "questionpage.h"

PageDocument::PageDocument()
    : settings(questionpage::newPageSettings), background{"ovBackground", defaultBackground(), {}, -1}
{
}

void PageDocument::markSaved()
{
    numbers.markSaved();
    changedOutsideHistory = false;
}

std::string defaultBackground()
{
    return "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>0</bgPosition>"
           "<bgHeight>0</bgHeight><bgWidth>0</bgWidth>";
}
