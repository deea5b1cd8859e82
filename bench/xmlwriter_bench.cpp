// Writing a page's tag text as XML lines, against writing the same lines directly in the same run;
// prints how many times the writer takes. The page holds elements nested as deep as the writer
// lays them out, whose lines alone grow with the square of the depth (a tab per level on every
// line): the writer must add no more than a constant to them. 20,000 levels are written once, to
// show that such a page returns.
#include "ratioreporter.h"
#include "xmlwriter.h"

#include <benchmark/benchmark.h>

namespace {

// The deepest nesting the writer lays out as elements.
constexpr int laidOutLevels = 64;
constexpr int nestings = 100;

std::string nestedElements(int levels)
{
    std::string text;
    for (int k = 0; k < levels; ++k)
        text += "<e" + std::to_string(k) + ">";
    text += "x";
    for (int k = levels - 1; k >= 0; --k)
        text += "</e" + std::to_string(k) + ">";
    return text;
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int k = 0; k < times; ++k)
        all += text;
    return all;
}

void WriteXmlLines(benchmark::State& state)
{
    const std::string page = repeated(nestedElements(static_cast<int>(state.range(0))), nestings);
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlwriter::xmlLines(page));
}

void WriteNestedLines(benchmark::State& state)
{
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string lines;
        for (int n = 0; n < nestings; ++n) {
            for (int k = 0; k < levels; ++k)
                lines.append(std::size_t(k), '\t').append("<e" + std::to_string(k) + ">\r\n");
            for (int k = levels - 1; k >= 0; --k)
                lines.append(std::size_t(k), '\t').append("</e" + std::to_string(k) + ">\r\n");
        }
        benchmark::DoNotOptimize(lines);
    }
}

void WriteDeepPage(benchmark::State& state)
{
    const std::string page = nestedElements(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlwriter::xmlLines(page));
}

BENCHMARK(WriteNestedLines)->Arg(laidOutLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteXmlLines)->Arg(laidOutLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDeepPage)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(argc, argv, {"XML lines / lines, 64 levels", "WriteXmlLines/64", "WriteNestedLines/64", 3.0});
}
