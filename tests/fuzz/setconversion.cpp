// Old simple sets, converted with small templates of every kind: the first byte chooses whether
// the rest is stored in the set's envelope (odd) or as it is. Every set converts or stops with one
// message, never both; the sanitizers watch the reading and the page making.
#include "fuzzinput.h"
#include "ovfile.h"
#include "setconversion.h"

#include <string>
#include <vector>

namespace {

class YesSide final : public setconversion::ConversionSide {
public:
    std::string text(int n) const override { return n == 2 ? "Question" : n == 383 ? "Answer" : "T" + std::to_string(n); }
    bool askYesNo(const std::string&, bool) override { return true; }
    void tell(const std::string&) override { ++told; }
    void initProgress(int, int) override {}
    void showProgress(int, const std::string&, const std::string&) override {}
    void setProgressCount(int) override {}
    void hideProgress() override {}
    std::string newListSettings() override { return "<version>2</version>"; }
    void openConvertedList(const std::string&) override { ++opened; }

    int told = 0, opened = 0;
};

std::string objects(const char* kind, const char* nameTag, const std::string& word, int items)
{
    std::string text;
    for (int k = 1; k <= items; ++k)
        text += std::string("<") + kind + "><id>x</id><" + nameTag + ">" + word + std::to_string(k) + "</" + nameTag + "></" +
                kind + ">";
    return text;
}

// pretest.ovq and the templates of the first four sizes of each kind.
const std::string& templateFolder()
{
    static const std::string folder = [] {
        const std::string made = fuzzing::freshFolder("templates") + "/";
        saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings>" + objects("ovText", "textName", "TestName", 1) +
                       "<ovText><textName>ExaminerName</textName></ovText></ovQuestion>",
                   made + "pretest.ovq");
        for (int items = 1; items <= 4; ++items) {
            const std::string texts = "<ovText><textName>Title</textName></ovText>" + objects("ovText", "textName", "Choice ", items);
            const std::string buttons = objects("ovButton", "ButtonName", "Button ", items);
            saveOvFile("<ovQuestion>" + buttons + texts + "</ovQuestion>", made + "mc" + std::to_string(items) + ".ovq");
            saveOvFile("<ovQuestion>" + buttons + texts + "</ovQuestion>", made + "tf" + std::to_string(items) + ".ovq");
            saveOvFile("<ovQuestion>" + objects("ovField", "FieldName", "Answer ", items) + texts + "</ovQuestion>",
                       made + "tx" + std::to_string(items) + ".ovq");
        }
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const bool wrapped = input.byte() % 2 == 1;
    const std::string_view text = input.rest();
    const std::string& templates = templateFolder();
    const std::string folder = fuzzing::freshFolder("run");
    const std::string set = fuzzing::scratchFile("run/set.ovs", wrapped ? envelope::wrap(text, 2) : std::string(text));
    YesSide side;
    setconversion::convertLegacySet(set, templates, setconversion::editorNumbers, side);
    fuzzing::require(side.told + side.opened == 1, "a set converts or stops with one message");
    return 0;
}
