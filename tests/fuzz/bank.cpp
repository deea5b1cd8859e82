// The question bank as the exam program reads it: the first byte picks the variant (local or
// server), the rest is the bank file. The reader, every page entry of both lists and the media
// of its file table, which must land in the media folder under safe names.
#include "bankmedia.h"
#include "bankpages.h"
#include "bankreader.h"
#include "fuzzinput.h"

namespace {

constexpr std::size_t pagesTried = 40;

void readPages(std::string_view section, bankfile::PageKind kind)
{
    for (std::size_t k = 0; k < pagesTried; ++k)
        bankfile::readPage(section, k, kind);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const auto variant = input.byte() % 2 ? bankfile::Variant::Server : bankfile::Variant::Local;
    const std::string_view bytes = input.rest();
    const bankfile::Read read = bankfile::read(bytes, variant);
    if (read.status != bankfile::Status::Ok)
        return 0;
    readPages(read.bank.questionSection, bankfile::PageKind::Question);
    readPages(read.bank.preTestSection, bankfile::PageKind::PreTest);
    const std::string bank = fuzzing::scratchFile("bank.ovb", bytes);
    const std::string folder = fuzzing::freshFolder("media");
    for (const bankfile::ExtractedMedium& medium :
         bankfile::extractMedia(bank, read.bank.textLength, read.bank.fileTable, folder)) {
        fuzzing::require(medium.fileName.find('/') == std::string::npos, "media are extracted into the folder");
        bankfile::resolveMediaName({medium}, folder, medium.name);
    }
    return 0;
}
