// Saving and opening a 5 MB page text through the file envelope, against writing and reading the
// same bytes as a plain file in the same run; prints how many times the envelope takes.
#include "filebytes.h"
#include "ovfile.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A page of many objects, as the editor writes them, of about 5 MB.
std::string largePageText()
{
    std::string text = "<ovQuestion><ovBackground><version>3</version> <bgColour>clWhite</bgColour> </ovBackground>\r\n";
    // The size is tested before each append, so the text passes 5 MB by at most one object, and
    // the closing tag is added after that.
    for (int i = 0; text.size() < 5 * 1024 * 1024; ++i) {
        const std::string n = std::to_string(i);
        text += "<ovText><id>T" + n + "a1B2c3D4</id> <textLeft>" + n + "</textLeft> <textTop>" + n
            + "</textTop> <ovFontName>Verdana</ovFontName> <ovString>Question " + n
            + ": which of these is caf\xE9 \x96 a < b? Some longer text so the page holds prose as well as tags."
            + "</ovString> <ovA0><act>10</act><csec>50</csec><aLeft>5</aLeft><aTop>7</aTop></ovA0> </ovText>\r\n";
    }
    return text + "</ovQuestion>";
}

struct Fixture {
    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "envelope-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so folder can take the name only after
        // the call succeeds.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    // Built once, before the constructor body runs, and shared by both benchmarks so that they
    // handle identical bytes.
    const std::string text = largePageText();
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void EnvelopeSaveAndOpen(benchmark::State& state)
{
    const std::string path = (fixture().folder / "page.ovq").string();
    // The first fixture() call builds the text and folder here, outside the timed loop.
    const std::string& text = fixture().text;
    for (auto _ : state) {
        if (!saveOvFile(text, path) || ovOpen(path) != text)
            state.SkipWithError("the page did not read back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void PlainFileCopy(benchmark::State& state)
{
    const std::string path = (fixture().folder / "page.txt").string();
    const std::string& text = fixture().text;
    for (auto _ : state) {
        // A failed read gives an empty optional, which is unequal to text and so counts as an
        // error too.
        if (!filebytes::write(path, text).ok || filebytes::read(path) != text)
            state.SkipWithError("the copy did not read back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(PlainFileCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(EnvelopeSaveAndOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The names must match the registered ones exactly; an option such as Repetitions would add a
    // suffix to them.
    return bench::runComparison(argc, argv, {"envelope / plain copy", "EnvelopeSaveAndOpen", "PlainFileCopy", 3.0});
}
