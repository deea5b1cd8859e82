// Following the links of a page's texts and pictures.
#include "tmainform.h"

#include "examlinks.h"
#include "launcher.h"
#include "programfolder.h"
#include "reporter.h"

#include <QLabel>

// followLink decides what the text means, and this switch acts on its answer.
void TMainForm::openLink(const std::string& text)
{
    const examlinks::Link link = examlinks::followLink(text, state.bankPath, platform::programFolder());
    switch (link.kind) {
    case examlinks::Kind::None:
        return;
    case examlinks::Kind::ContentsPage:
        // Like a bank link, this is only a request, carried out later. The path is joined with a
        // plain +, so the separator must come from one of the two parts.
        session.requestBank(state.mediaFolder + standaloneWorkCopy);
        Owl->show();
        return;
    case examlinks::Kind::Bank:
        // Opened at the action timer's next tick, outside the page's event.
        session.requestBank(link.target);
        return;
    case examlinks::Kind::WebAddress:
    case examlinks::Kind::Document:
        platform::launcher().openDocument(link.target);
        return;
    case examlinks::Kind::Refused:
        platform::report(examlinks::refusedMessage);
        return;
    case examlinks::Kind::NotFound:
        platform::report(examlinks::notFoundMessage + link.target);
        return;
    }
}

// Asks followLink with the same arguments as openLink, so both judge a link alike, but opens
// nothing here.
bool TMainForm::isLinkValid(const std::string& text)
{
    return examlinks::isFollowed(examlinks::followLink(text, state.bankPath, platform::programFolder()).kind);
}
