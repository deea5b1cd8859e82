// Writing a question bank of 1000 generated questions and 100 media files (46 MB, a fifth
// of the media above the in-memory limit), against a plain copy of the same input bytes (the
// texts and every media file appended to one file) in the same run; prints how many times the
// bank takes.
#include "bankformat.h"
#include "bankwriter.h"
#include "filestream.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int questionCount = 1000;
constexpr int mediaCount = 100;

std::string generatedPage(int n)
{
    const std::string k = std::to_string(n);
    return "<ovQuestion><ovBackground><version>3</version> <bgColour>clWhite</bgColour> </ovBackground>\r\n"
           "<ovText><id>T"
        + k + "a1B2</id> <textLeft>20</textLeft> <ovString>Question " + k
        + ": which river flows through the capital?</ovString> </ovText>\r\n<ovButton><id>B" + k
        + "</id> <ButtonText>Danube</ButtonText> <bMark>100</bMark> </ovButton>\r\n<picFilePathAbs>rn"
        + std::to_string(n % mediaCount) + ".jpg</picFilePathAbs> <exeBase>/opt/orvandel/buttons/</exeBase></ovQuestion>";
}

// Small pictures and sounds, and every fifth medium a large one that is streamed.
std::size_t mediumSize(int i)
{
    return i % 5 == 4 ? 600000 + 20000 * static_cast<std::size_t>(i) : 20000 + 3000 * static_cast<std::size_t>(i);
}

struct Fixture {
    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bank-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        content.jobText = "<TestName>Generated</TestName> <numQinBank>1000</numQinBank> <numPinBank>0</numPinBank>";
        for (int n = 0; n < questionCount; ++n) {
            const std::string name = bankfile::pageElementName(static_cast<std::size_t>(n));
            content.questionList += "<" + name + ">" + bankfile::encodePage(generatedPage(n)) + "</" + name + ">\r\n";
        }
        std::uint32_t state = 1;
        for (int i = 0; i < mediaCount; ++i) {
            std::string bytes(mediumSize(i), '\0');
            for (char& c : bytes) {
                state = state * 1664525u + 1013904223u;
                c = static_cast<char>(state >> 24);
            }
            const std::string path = (folder / ("m" + std::to_string(i) + ".jpg")).string();
            filebytes::SafeWriter writer(path);
            writer.append(bytes);
            if (!writer.commit().ok)
                std::abort();
            content.media.push_back({path, false});
        }
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    bankfile::BankContent content;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void WriteBank(benchmark::State& state)
{
    const std::string path = (fixture().folder / "bank.ovb").string();
    for (auto _ : state) {
        if (!bankfile::writeBank(path, fixture().content).ok)
            state.SkipWithError("the bank was not written");
    }
}

// The same input bytes appended to one file as they are, the media read in pieces.
void PlainCopy(benchmark::State& state)
{
    const std::string path = (fixture().folder / "copy.bin").string();
    const bankfile::BankContent& content = fixture().content;
    for (auto _ : state) {
        filebytes::SafeWriter out(path);
        out.append(content.jobText);
        out.append(content.questionList);
        out.append(content.preTestList);
        for (const bankfile::Medium& medium : content.media) {
            const auto file = filebytes::InputFile::open(medium.path);
            for (std::int64_t at = 0; file && at < file->size();) {
                const std::optional<std::string> piece = file->readAt(at, 192 * 1024);
                if (!piece || piece->empty())
                    break;
                out.append(*piece);
                at += static_cast<std::int64_t>(piece->size());
            }
        }
        if (!out.commit().ok)
            state.SkipWithError("the copy was not written");
    }
}

BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBank)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(argc, argv, {"bank / plain copy", "WriteBank", "PlainCopy", 3.0});
}
