// The exporter's question bank: the bank file library writes it from the prepared lists and the
// media registry.
#include "ovexport.h"

#include <algorithm>

// Gathers the prepared lists and media into one content object, has the library write it, then
// keeps where each medium landed. Media and places share one index, so their order must not change
// in between.
bankfile::WriteResult ovExport::writeBank(const std::string& bankPath, bool localSections, const std::string& jobText,
                                          const bankfile::Progress& progress)
{
    bankfile::BankContent content;
    content.jobText = jobText;
    content.questionList = questionList;
    content.preTestList = preTestList;
    content.variant = localSections ? bankfile::Variant::Local : bankfile::Variant::Server;
    // The inner max comes before the cast, since a negative count would turn into a huge unsigned
    // one.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(mediaCount, 0)), mediaLimit);
    for (std::size_t n = 0; n < count; ++n)
        content.media.push_back({mediaFiles[n], keepName[n]});

    bankfile::WriteResult result = bankfile::writeBank(bankPath, content, progress);
    for (std::size_t n = 0; n < result.places.size(); ++n) {
        mediaStart[n] = result.places[n].start;
        mediaEnd[n] = result.places[n].end;
    }
    return result;
}
