// Laying out deeply nested elements as XML lines, against writing the same lines directly in the
// same run; prints how many times the layout takes. The lines alone grow with the square of the
// depth (a tab per level on every line), so the layout must add no more than a constant to them.
// 20,000 levels (400 MB of lines) are laid out once, to show that such a page returns.
#include "indenttags.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

namespace {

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

void IndentNested(benchmark::State& state)
{
    const std::string nested = nestedElements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = nested;
        benchmark::DoNotOptimize(indentTags(text, 0));
    }
}

void WriteNestedLines(benchmark::State& state)
{
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string lines;
        for (int k = 0; k < levels; ++k)
            lines.append(std::size_t(k), '\t').append("<e" + std::to_string(k) + ">\r\n");
        for (int k = levels - 1; k >= 0; --k)
            lines.append(std::size_t(k), '\t').append("</e" + std::to_string(k) + ">\r\n");
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK(WriteNestedLines)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(IndentNested)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(IndentNested)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(argc, argv, {"indentTags / lines, 500 levels", "IndentNested/500", "WriteNestedLines/500", 3.0});
}
