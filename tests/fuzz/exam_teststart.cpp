// A test's start read from a bank's settings and the server's live record (settings first, up to a
// NUL; then the live record; the first page the rest): the categories, their pools and the choice,
// the time limits and the window size. Every chosen question lies inside the bank and none is
// chosen twice.
#include "fuzzinput.h"
#include "questionselection.h"
#include "testtimes.h"
#include "testwindowsize.h"

#include "tagtext.h"

#include <algorithm>
#include <set>

namespace {

// Draws from the input's bytes, so that every choice the input can reach is tried.
class InputRandom final : public platform::RandomSource {
public:
    explicit InputRandom(fuzzing::Input& input) : input_(input) {}
    std::uint32_t below(std::uint32_t bound) override { return bound == 0 ? 0 : input_.byte() % bound; }

private:
    fuzzing::Input& input_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const int lastInBank = input.byte() % 40;
    const int lastQuestion = std::min<int>(input.byte() % 40, lastInBank);
    const bool randomOrder = input.byte() % 2 == 1;
    const std::string_view settings = input.part();
    const std::string_view liveRecord = input.part();
    const std::string_view firstPage = input.part();

    questionselection::Categories categories = questionselection::readCategories(getTag(settings, "ovCategories"));
    const TextList texts = questionselection::questionCategoryTexts(settings, input.byte() % 3);
    questionselection::fillPools(categories, texts, lastInBank);
    InputRandom random(input);
    const std::vector<int> chosen =
        questionselection::chooseQuestions(std::move(categories), lastQuestion, lastInBank, randomOrder, random);
    fuzzing::require(std::all_of(chosen.begin(), chosen.end(), [&](int q) { return q >= 0 && q <= lastInBank; }),
                     "every chosen question lies inside the bank");
    fuzzing::require(std::set<int>(chosen.begin(), chosen.end()).size() == chosen.size(), "no question chosen twice");

    const TestTimes times = startingTimes(IndexedText(std::string(settings)), liveRecord);
    fuzzing::require(times.testSecondsLeft >= -1 && times.questionSecondsLeft >= -1, "times left are a count or none");
    testWindowSize(firstPage);
    return 0;
}
