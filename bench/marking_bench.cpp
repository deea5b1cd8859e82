// Marking a taken test of 1000 generated questions (pages of fields, of menus, of drag items, and
// pages of 200 select buttons without a limit on selections), against reading the same saved page
// texts once in the same run; prints how many times the marking takes. The marking's own target,
// within 50 ms, is about 7.5 times the reading (6.4 ms) on the machines we measured.
#include "ratioreporter.h"
#include "testmarking.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int questionCount = 1000;

// The value goes in as it stands, without escaping, so an element built here can itself be the
// value of another.
std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// The number is part of each tag: with "fa" and "ft", k = 4 gives fa4 holding "answer 4" and ft4
// holding 1, as the marks run 0, 1, 2 and start again.
std::string slots(const char* textTag, const char* markTag, int count)
{
    std::string list;
    for (int k = 0; k < count; ++k) {
        const std::string n = std::to_string(k);
        list += element(textTag + n, "answer " + n) + element(markTag + n, std::to_string(k % 3));
    }
    return list;
}

// Marks run from -2 to 2: button 9 carries 9 % 5 - 2 = 2 and button 10 carries -2. pages() passes
// only multiples of four, so (b + q) % 2 comes to b % 2 and the 100 odd-numbered buttons are the
// selected ones.
std::string buttonsPage(int q)
{
    std::string page;
    for (int b = 0; b < 200; ++b)
        page += element("ovButton", "<id>B" + std::to_string(b) + "</id><buttonType>0</buttonType><ButtonName>Choice " +
                                        std::to_string(b) + "</ButtonName><buttonMarkIfSelected>" + std::to_string(b % 5 - 2) +
                                        "</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
                                        "<buttonResultsText>-empty45646-</buttonResultsText><userAnswer>" +
                                        std::to_string((b + q) % 2) + "</userAnswer>");
    return page;
}

// The answers run from 0 to 24 but the slots stop at 19, so some fields match no slot. On page 21
// the first four fields hold answers 21 to 24, and the fifth wraps round to "answer 0".
std::string fieldsPage(int q)
{
    std::string page;
    for (int f = 0; f < 5; ++f)
        page += element("ovField", element("FieldEditType", std::to_string(f)) + element("FieldName", "Field") +
                                       element("FieldMarkIfIncorrect", "-1") + element("FieldMarkIfNotSelected", "0") +
                                       element("fAnswers", slots("fa", "ft", 20)) + element("FieldResultsText", "-empty45646-") +
                                       element("userAnswer", "answer " + std::to_string((q + f) % 25)));
    return page;
}

// The answer is an item number from 0 to 19, or -1, which names no item: page 18 gives its menu 3
// the value 21 % 21 - 1 = -1.
std::string menusPage(int q)
{
    std::string page;
    for (int m = 0; m < 5; ++m)
        page += element("ovMenu", element("MenuName", "Menu") + element("MenuMarkIfNotSelected", "0") +
                                      element("mItems", slots("mi", "mt", 20)) + element("MenuResultsText", "-empty45646-") +
                                      element("userAnswer", std::to_string((q + m) % 21 - 1)));
    return page;
}

std::string dragPage(int q)
{
    // Each target is one run of commas closed by a semicolon, after a leading space; t = 3 gives
    // "3,Target 3,0,300,200,90,90;". The answers below run from -1, which names no target, to 9.
    std::string targets = " ";
    for (int t = 0; t < 10; ++t)
        targets += std::to_string(t) + ",Target " + std::to_string(t) + "," + std::to_string(t % 3) + "," +
                   std::to_string(100 * t) + ",200,90,90;";
    std::string page;
    for (int d = 0; d < 5; ++d)
        page += element("ovDrag", element("DragName", "Item") + element("DragMarkIfNotSelected", "0") +
                                      element("targets", targets) + element("DragResultsText", "-empty45646-") +
                                      element("userAnswer", std::to_string((q + d) % 11 - 1)));
    return page;
}

const std::vector<std::string>& pages()
{
    // Built on the first call and kept for the rest of the run, so both benchmarks work on the
    // same texts. Each calls pages() before its loop, which keeps the generating out of the
    // timing.
    static const std::vector<std::string> generated = [] {
        std::vector<std::string> texts;
        for (int q = 0; q < questionCount; ++q) {
            // The four kinds take turns, giving 250 pages of each.
            const std::string objects = q % 4 == 0 ? buttonsPage(q) : q % 4 == 1 ? fieldsPage(q) : q % 4 == 2 ? menusPage(q) : dragPage(q);
            texts.push_back("<ovQuestion><ResultsText>Question " + std::to_string(q) + "</ResultsText>" + objects + "</ovQuestion>");
        }
        return texts;
    }();
    return generated;
}

std::string languageText(int n)
{
    return "text " + std::to_string(n);
}

void markingATakenTest(benchmark::State& state)
{
    const std::vector<std::string>& texts = pages();
    testmarking::TakenTest test;
    // Questions count from 0, so the last is 999; the page callback indexes texts without a range
    // check and relies on this bound.
    test.lastQuestion = questionCount - 1;
    test.page = [&](int n) { return testmarking::QuestionPage{texts[static_cast<std::size_t>(n)], n}; };
    test.settingsText = "<VerboseResults>1</VerboseResults>";
    test.texts = languageText;
    for (auto _ : state) {
        const testmarking::TestMarks marks = testmarking::markQuestions(test);
        // Using the total keeps the compiler from dropping the marking as work without a result.
        benchmark::DoNotOptimize(marks.total.value());
    }
}
// The repetition count becomes part of the reported name, "/repeats:5", which main has to spell
// the same way.
BENCHMARK(markingATakenTest)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);

// The pages handed over as the marking gets them, each read through once.
void readingThePages(benchmark::State& state)
{
    const std::vector<std::string>& texts = pages();
    for (auto _ : state) {
        std::size_t markers = 0;
        for (const std::string& page : texts) {
            // The copy is part of the baseline's cost, and the count makes the loop pass over
            // every character of it.
            const std::string copy = page;
            markers += static_cast<std::size_t>(std::count(copy.begin(), copy.end(), '<'));
        }
        benchmark::DoNotOptimize(markers);
    }
}
BENCHMARK(readingThePages)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);

} // namespace

int main(int argc, char** argv)
{
    // The goal is 7.5 times one reading, by processor time, with the repetitions of both sides
    // shuffled together. A name that matches no run prints no ratio, and the exit code is 0
    // whether or not the goal is met.
    return bench::runComparison(argc, argv, {"marking a taken test of 1000 questions", "markingATakenTest/repeats:5", "readingThePages/repeats:5", 7.5, 1,
                                bench::Clock::Cpu},
                               bench::Order::Interleaved);
}
