/*
 * Turns questions and results about replacing an output copy into dialogs and a noted job end. The
 * callback from asker answers yes or no, and showNotPlaced reports a result that did not go
 * through. Both pass the names they list through shownName, which relies on utf8Length to tell
 * characters it can show from bytes it must escape.
 */
#include "copiedoutputquestion.h"

#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

namespace copiedoutputquestion {
namespace {

// The length of the UTF-8 sequence text starts with; 0 when it starts with none (a byte of
// another encoding, a sequence cut short or too long, a surrogate).
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read unchecked, so text must not be empty; shownName calls this only while
    // something is left of the name.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // The mask keeps the lead byte's payload bits, and each further byte adds six. For 0xC3 0xA9
    // the length is 2 and the mask 0x1F, giving 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The smallest code that needs each length, indexed by the length. 0xC0 0x80 decodes to 0,
    // which is below 0x80, so this overlong form is rejected.
    constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

QStringList shownNames(const std::vector<std::string>& names)
{
    QStringList lines;
    for (const std::string& name : names)
        lines << shownName(name);
    return lines;
}

} // namespace

QString shownName(std::string_view name)
{
    QString shown;
    while (!name.empty()) {
        const std::size_t length = utf8Length(name);
        const auto lead = static_cast<unsigned char>(name.front());
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            // Only this one byte is dropped, so decoding resumes at the very next one. The padding
            // keeps two digits: a line feed is 0x0A and would otherwise show as a lone A.
            shown += "\\x" + QString::number(lead, 16).toUpper().rightJustified(2, '0');
            name.remove_prefix(1);
            continue;
        }
        shown += QString::fromUtf8(name.data(), static_cast<qsizetype>(length));
        name.remove_prefix(length);
    }
    return shown;
}

outputfolder::MayReplaceCopy asker(TMainForm& engine)
{
    // The callback holds the engine by reference and must not outlive it. Only mrYes allows the
    // replacement; any other result counts as No.
    return [&engine](const std::string& place, const std::vector<std::string>& goes) {
        const std::string question =
            outputfolder::replaceCopyQuestion(engine.messageText(outputfolder::replaceCopyText), place, goes.size(),
                                              engine.messageText(outputfolder::replacedCountText));
        return engine.ovDlg->showListMessage(question, shownNames(goes), TovDlg::modeYesNo, TovDlg::defaultNo) == TovDlg::mrYes;
    };
}

void showNotPlaced(TMainForm& engine, const outputfolder::Result& result)
{
    if (result.declined) {
        engine.showJobEnd(engine.messageText(outputfolder::declinedText) + crLf + crLf + result.folder, JobEnd::cancelled);
        return;
    }
    std::string message = outputfolder::message(engine.messageText(outputfolder::refusedText), result);
    if (!result.copyHiddenBy.empty())
        message += crLf + std::string(crLf) + engine.messageText(outputfolder::copyHiddenText) + crLf + result.copyHiddenBy;
    if (result.blocking.empty()) {
        engine.showJobEnd(message, JobEnd::failed);
        return;
    }
    engine.ovDlg->showListMessage(message + crLf + crLf + engine.messageText(outputfolder::blockingText),
                                  shownNames(result.blocking), TovDlg::modeOk, TovDlg::defaultYes);
    // The list dialog is not given a job end, unlike the showJobEnd calls above, so the failure is
    // noted separately.
    engine.noteJobEnd(JobEnd::failed);
}

} // namespace copiedoutputquestion
