// The content list a server sends the candidate: whatever it holds, the exam program lists at
// most its record limit, pages point only at listed records, and every text reads without a fault.
#include "fuzzinput.h"
#include "servercontent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view selector = input.part();
    const std::string_view list = input.rest();
    const std::vector<std::string> records = servercontent::sortedRecords(list);
    fuzzing::require(records.size() <= servercontent::recordLimit, "no more records than the limit");
    for (const bool displayTags : {false, true}) {
        for (const std::size_t index : servercontent::pageContent(records, selector, displayTags).records)
            fuzzing::require(index < records.size(), "a page lists only records of the list");
    }
    for (const std::string& record : records) {
        servercontent::stripMarkup(record);
        servercontent::entryDescription(record, selector);
        for (const int userType : {0, 1, 2})
            servercontent::entryButton(record, userType);
    }
    return 0;
}
