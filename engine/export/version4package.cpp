// The version 4 package: every prepared page as one screen record of numbered objects, for an
// outside system that no program of the suite stands in for. Each record is followed by a fixed
// separator; the whole text is shifted byte by byte, encoded in base64 and written in one go.
#include "ovexport.h"

#include "bankformat.h"
#include "base64.h"
#include "ovfile.h"
#include "tagtext.h"
#include "textoperations.h"
#include "version4screen.h"

namespace {

constexpr int preparingPagesText = 1163;
constexpr int packageText = 1168;

std::string line(std::string_view name, std::string_view value)
{
    return "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">\n";
}

// The screen record of a page (its ovQuestion value); counter is the number of records before it.
std::string screenRecord(const std::string& page, int counter, const std::string& folder)
{
    version4::Screen screen;
    screen.pageText = page;
    screen.folder = folder;
    screen.screenName = "Import " + std::to_string(counter + 1);
    screen.record = line("ovid", "screen_" + std::to_string(counter) + "scid") + line("content_id", "none")
        + line("status", "1") + line("screen_type", std::to_string(getTagInt(page, "isPreTest", 0)))
        + line("max_selections", std::to_string(getTagInt(page, "numSelections", 0)))
        + "<score_max_type>0</score_max_type><max_score_limit>1</max_score_limit>"
          "<min_score_limit>-1000</min_score_limit>\n"
        + "<object_list>\n";
    version4::writeObjectList(screen);
    // Shapes that no drag target named lose their name placeholder. Like the names targets give,
    // this works on the screen's own record: earlier screens are finished, their texts untouched.
    for (int b = 0; b < screen.objectCounter; ++b)
        screen.record = replaceAll(screen.record, "ov_object-" + std::to_string(b) + "obid_name", "");
    screen.record += "</object_list>\n";
    if (screen.resultsList.size() > 2)
        screen.record += line("results_text_list", std::string_view(screen.resultsList).substr(0, screen.resultsList.size() - 1));
    screen.record += line("export_categories", getTag(page, "Categories"));
    screen.record += line("screen_id", screen.screenName);
    return screen.record;
}

} // namespace

filebytes::WriteResult ovExport::writeVersion4Export(const std::string& folder, const std::string& outputPath,
                                                     const PackageProgress& progress)
{
    const auto text = [&progress](int number) { return progress.messageText ? progress.messageText(number) : ""; };
    if (progress.initProgress)
        progress.initProgress(0, mediaCount + pageCount);
    if (progress.showProgress)
        progress.showProgress(-1, text(packageText), text(preparingPagesText));

    std::string package;
    int screens = 0;
    for (int n = 0; n < pageCount; ++n) {
        if (progress.stepProgress)
            progress.stepProgress();
        const std::string page = getTag(getTag(pageList, bankfile::pageElementName(static_cast<std::size_t>(n))),
                                        "ovQuestion");
        if (page.empty())
            continue;
        package += screenRecord(page, screens++, folder);
        package += version4::screenSeparator;
    }
    for (std::size_t i = 0; i + 1 < package.size(); ++i)
        package[i] = static_cast<char>(static_cast<unsigned char>(package[i]) + version4::byteShift);
    return envelope::saveFile(base64::encode(package), outputPath);
}
