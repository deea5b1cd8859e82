// Packing a generated site of 200 files and about 50 MB (150 pages, scrambled, and 50 pictures)
// into site file records written to one file, against a plain copy of the same files in the
// same run; prints how many times the packing takes.
#include "filebytes.h"
#include "filestream.h"
#include "ratioreporter.h"
#include "sitepacking.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int pageCount = 150;
constexpr int pictureCount = 50;

// Adds whole lines until the page reaches 20,000 bytes, so 150 pages come to about 3 MB.
std::string generatedPage(int n)
{
    std::string page = "<html><head><title>Question " + std::to_string(n) + "</title></head><body>\r\n";
    for (int line = 0; page.size() < 20000; ++line)
        page += "<div id=\"t" + std::to_string(line) + "\" style=\"left:20px;top:" + std::to_string(line * 12)
            + "px\">Which river flows through the capital? Answer " + std::to_string(line) + "</div>\r\n";
    return page + "</body></html>";
}

// Sizes run from 940,000 bytes for n = 0 to 989,000 for n = 49, about 48 MB for the 50 pictures.
std::string pictureBytes(int n)
{
    std::string bytes(940000 + 1000 * static_cast<std::size_t>(n), '\0');
    std::uint32_t state = static_cast<std::uint32_t>(n) + 1;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps, and the top byte is taken because the low bits of such a
        // generator repeat quickly. For n = 0 the state goes from 1 to 1015568748, whose top byte
        // is 60.
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

struct Fixture {
    Fixture()
    {
        std::string pattern = (fs::temp_directory_path() / "site-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so pattern must be a
        // writable string and is read only afterwards.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        site = folder / "site";
        fs::create_directories(site / "ovresources");
        fs::create_directories(site / "buttons");
        for (int n = 0; n < pageCount; ++n)
            save(site / numbered("q", n, ".htm"), generatedPage(n));
        // Every fifth picture goes to buttons: 10 there, 40 in ovresources.
        for (int n = 0; n < pictureCount; ++n)
            save(site / (n % 5 == 0 ? "buttons" : "ovresources") / numbered("p", n, ".jpg"), pictureBytes(n));
        // Listed once from the disk, so the copy's loop does not pay for walking the tree.
        for (const auto& entry : fs::recursive_directory_iterator(site))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    ~Fixture() { fs::remove_all(folder); }

    static std::string numbered(const char* prefix, int n, const char* extension)
    {
        std::string name(prefix);
        name.append(std::to_string(n)).append(extension);
        return name;
    }

    // Aborts on a failed write, so nothing is timed over an incomplete site.
    static void save(const fs::path& path, const std::string& bytes)
    {
        if (!filebytes::write(path.string(), bytes).ok)
            std::abort();
    }

    fs::path folder;
    fs::path site;
    std::vector<fs::path> files;
};

Fixture& fixture()
{
    // Built on first use. Both benchmarks call fixture() before their loops, which keeps
    // generation out of the times.
    static Fixture instance;
    return instance;
}

void PackSite(benchmark::State& state)
{
    const std::string path = (fixture().folder / "site.ovw").string();
    for (auto _ : state) {
        filebytes::SafeWriter out(path);
        const SitePackResult packed =
            packSiteFiles(fixture().site.string(), [&out](std::string_view record) { out.append(record); }, true);
        // When packing fails, the short circuit leaves the output uncommitted.
        if (!packed.ok || !out.commit().ok)
            state.SkipWithError("the site was not packed");
    }
}

// Every file copied as it is into another folder.
void PlainCopy(benchmark::State& state)
{
    const fs::path copy = fixture().folder / "copy";
    for (auto _ : state) {
        fs::create_directories(copy);
        // The tree is flattened into one folder, which works because the numbered names are unique
        // across subfolders. From the second iteration on the copies already exist, hence the
        // overwrite option.
        for (const fs::path& file : fixture().files)
            fs::copy_file(file, copy / file.filename(), fs::copy_options::overwrite_existing);
    }
}

BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(PackSite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(argc, argv, {"site packing / plain copy", "PackSite", "PlainCopy", 2.0});
}
