// A page file laid out for printing by the simple set editor: one text object's line taken from
// it by name, the page's lines under its heading, and the page printed as the one page of a set.
// The first byte chooses whether the page's password opens it (odd) and whether the set's page
// file holds the text in the page's envelope (the second bit) or as it is; then come the name, a
// NUL, and the page text. A line is taken only with its text object; the heading always prints, and a
// protected page that stays shut prints nothing else.
#include "fuzzinput.h"

#include "mainformmodel.h"
#include "ovfile.h"
#include "setprinting.h"
#include "tagtext.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t mostPageLines = 2 + 1 + 20 + 100; // heading, title, choices, other texts

MainFormModel& model()
{
    static MainFormModel* made = [] {
        // The settings store of a scratch folder, never the user's.
        setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
        auto* printing = new MainFormModel;
        const std::pair<int, const char*> texts[] = {{26, "Type here"}, {27, "Right"},      {28, "Wrong"}, {29, "True"},
                                                     {30, "False"},     {31, "None"},       {46, "Question"}, {80, "Select"},
                                                     {81, "TF"},        {82, "Answers"},    {83, "Items"}, {126, "Protected"}};
        for (const auto& [n, text] : texts)
            printing->messageText[n] = text;
        printing->currentSet = 0;
        printing->setSettings[0] = "<TestName>Set</TestName>";
        return printing;
    }();
    return *made;
}

std::string textOf(const setprinting::Line& line)
{
    std::string text;
    for (const setprinting::Run& run : line.runs)
        text += run.text;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    const std::string name(input.part());
    const std::string page(input.rest());
    MainFormModel& printing = model();

    std::string working = page;
    std::vector<setprinting::Line> lines;
    const bool found = setprinting::questionPrintText(working, name, printing.messageText, lines);
    fuzzing::require(found ? lines.size() == 1 && working.size() < page.size() : lines.empty() && working == page,
                     "a line is taken only with its text object, which leaves the working text");

    lines.clear();
    const bool opens = flags & 1;
    setprinting::pageLines(page, 1, "p", [opens](std::string_view) { return opens; }, printing.messageText, lines);
    fuzzing::require(lines.size() >= 2 && lines.size() <= mostPageLines, "a page prints its heading and a bounded number of lines");
    fuzzing::require(lines[0].runs.empty() && textOf(lines[1]) == "Question 1: p", "an empty line, then the heading");
    fuzzing::require(opens || getTag(page, "ovpsswrd").empty() || lines.size() == 3, "a shut page prints only the protection line");

    // The same text as the set's one page file; a file the envelope cannot open prints its heading alone.
    const std::string folder = fuzzing::freshFolder("set");
    const std::string path = folder + "/p.ovq";
    if (flags & 2)
        saveOvFile(page, path);
    else
        fuzzing::scratchFile("set/p.ovq", page);
    printing.setPaths[0] = folder + "/s.ovl";
    printing.pageRefs[0][0] = "<ovFileAbs>" + path + "</ovFileAbs><ovFileRel>p.ovq</ovFileRel>";
    const std::vector<setprinting::Line> setLines = setprinting::setLines(printing, [](int) {});
    fuzzing::require(setLines.size() >= 5 && textOf(setLines[0]) == "Set" && textOf(setLines[4]) == "Question 1: p",
                     "the set's header, then its page under its heading");
    fuzzing::require(envelope::openFile(path).status == envelope::Status::Ok || setLines.size() == 5,
                     "a page the envelope cannot open prints its heading alone");
    return 0;
}
