// The run's results as a results file: what the test lets the candidate keep, the file's content
// written, and a results file shown in place of a run.
#include "testsession.h"

#include "filebytes.h"
#include "filetags.h"
#include "finishinglines.h"
#include "tagtext.h"

TestSession::ResultsKeeping TestSession::resultsKeeping() const
{
    // Only the value 1 allows either; a missing tag counts as 0. leave() relies on this to decide
    // whether the candidate has results to lose.
    return {getTagInt(run.settingsText, "allowSaving", 0) == 1, getTagInt(run.settingsText, "allowPrinting", 0) == 1};
}

resultsfile::Content TestSession::resultsFileContent(const std::string& path, std::string detailedRtf,
                                                     std::string summaryRtf) const
{
    resultsfile::Content content;
    content.detailedRtf = std::move(detailedRtf);
    content.summaryRtf = std::move(summaryRtf);
    content.bankPathAbs = run.bankPath;
    content.bankPathRel = relativePath(path, run.bankPath);
    content.settingsText = run.settingsText;
    // Only pages marked as decoded go in, under their own number, so the entries may have gaps:
    // with 3 and 7 decoded there are just those two.
    for (int n = 0; n < resultsfile::maxQuestions; ++n)
        if (run.questionDecoded[static_cast<std::size_t>(n)])
            content.questionPages.emplace(n, run.questionTexts[static_cast<std::size_t>(n)]);
    for (int n = 0; n < resultsfile::maxPreTestPages; ++n)
        if (run.preTestDecoded[static_cast<std::size_t>(n)])
            content.preTestPages.emplace(n, run.preTestTexts[static_cast<std::size_t>(n)]);
    // lastQuestion is an index, so a value of 4 writes five numbers, and -1 writes none.
    for (int position = 0; position <= run.lastQuestion && position < resultsfile::maxQuestions; ++position)
        content.questionOrder.push_back(run.questionOrder[static_cast<std::size_t>(position)]);
    // A photograph that can't be read or is empty is left out, and the rest of the content is
    // still returned.
    for (const std::string& file : resultsfile::photographFiles(run.secondPhotoFolder, run.photoFolder))
        if (std::optional<std::string> photograph = filebytes::read(file); photograph && !photograph->empty())
            content.photographs.push_back(std::move(*photograph));
    return content;
}

void TestSession::useResultsSettings(const std::string& settings)
{
    // The settings go in first because the results view is worked out from them.
    // presentResultsQuestions reads them too, so it must run after this.
    run.settingsText = settings;
    run.resultsView = finishing::resultsViewOf(run.settingsText);
}

void TestSession::presentResultsQuestions(const resultsfile::Content& content, int lastInBank)
{
    // The position moves on only for a number that is taken, so the order closes up: 4, 9, 2 with
    // a last number of 5 becomes 4, 2.
    std::size_t position = 0;
    for (const int n : content.questionOrder)
        if (n <= lastInBank && position < run.questionOrder.size())
            run.questionOrder[position++] = n;
    // A missing or zero count gives -1, and that or a count beyond the bank means every question
    // up to lastInBank.
    run.lastQuestion = getTagInt(run.settingsText, "NumberOfQuestions", 0) - 1;
    if (run.lastQuestion < 0 || run.lastQuestion > lastInBank)
        run.lastQuestion = lastInBank;
    for (const auto& [n, page] : content.questionPages) {
        // Stopping here, not skipping, relies on the pages coming in rising number order.
        if (n > lastInBank)
            break;
        run.questionTexts[static_cast<std::size_t>(n)] = page;
        run.questionDecoded[static_cast<std::size_t>(n)] = true;
    }
}
