// Replace All over a page file as the simple set editor's find window runs it on a set: the first
// byte's bits choose whether case counts (1), whole words only (2) and whether the page text is
// stored in the page's envelope (4) or as bytes; then come the find text, a NUL, the replacement,
// a NUL and the page's text. A file the envelope cannot open, a refused page and a page without
// the text keep their bytes; what is written opens again as a page with as many text objects.
#include "codepage.h"
#include "fuzzinput.h"
#include "filebytes.h"
#include "mainformmodel.h"
#include "ovfile.h"
#include "pagereplace.h"
#include "testlistfile.h"
#include "tagtext.h"

#include <cstdlib>
#include <string>

namespace {

MainFormModel& replaceAllModel()
{
    static MainFormModel* made = [] {
        // The settings store of a scratch folder, never the user's.
        setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
        return new MainFormModel;
    }();
    return *made;
}

int textObjectsIn(std::string text)
{
    int count = 0;
    std::string element;
    while (cutNextTag(text, "ovText", element))
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    const bool matchCase = flags & 1, wholeWords = flags & 2, wrapped = flags & 4;
    const std::string find(input.part());
    const std::string replacement(input.part());
    const std::string text(input.rest());

    const std::string folder = fuzzing::freshFolder("set");
    const std::string page = fuzzing::scratchFile("set/p.ovq", wrapped ? envelope::wrap(text, 0) : text);
    const std::string bytes = filebytes::read(page).value_or("");
    const envelope::Read before = envelope::openFile(page);

    MainFormModel& sets = replaceAllModel();
    testlistfile::List list;
    list.settingsText = "<version>2</version>";
    list.references.push_back(testlistfile::newReference(page));
    sets.takeSet(0, folder + "/set.ovl", std::move(list));
    const pagereplace::Query query{matchCase ? find : codepage::lowerCase(find), replacement, matchCase, wholeWords};
    const pagereplace::Tally tally = pagereplace::replaceInSets(sets, pagereplace::Extent::CurrentSet, query);

    const std::string after = filebytes::read(page).value_or("");
    if (before.status != envelope::Status::Ok || tally.replaced == 0) {
        fuzzing::require(after == bytes, "a page without replacements, or one that cannot be opened, keeps its bytes");
        return 0;
    }
    const envelope::Read written = envelope::openFile(page);
    fuzzing::require(written.status == envelope::Status::Ok, "a page written opens again");
    fuzzing::require(textObjectsIn(getTag(written.text, "ovQuestion")) == textObjectsIn(getTag(before.text, "ovQuestion")),
                     "a page written keeps its text objects");
    return 0;
}
