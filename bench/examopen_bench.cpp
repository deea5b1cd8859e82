// Opening a test, the exam program's main road: a bank of 1000 question pages with their media
// categories and references opened by the exam window (offscreen) up to its first question page,
// against reading the same bank file's bytes.
#include "bankfixture.h"
#include "filebytes.h"
#include "ratioreporter.h"
#include "tmainform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

constexpr double targetMilliseconds = 300;
constexpr int questionCount = 1000;
constexpr int mediumCount = 20;
constexpr std::size_t mediumSize = 50000;

std::string questionPage(int n)
{
    const std::string number = std::to_string(n);
    return "<ovQuestion><xSize>640</xSize><ySize>433</ySize><qSettings><bgColour>clWhite</bgColour></qSettings>\r\n"
           "<ovText><id>T" + number + "</id><ovString>Question " + number + ": which river flows through "
           "the capital?</ovString><textLeft>20</textLeft><textTop>20</textTop></ovText>\r\n"
           "<ovField><id>F" + number + "</id><FieldLeft>20</FieldLeft><FieldTop>80</FieldTop><FieldWidth>200"
           "</FieldWidth><fAnswers><ft0>1</ft0> <fa0>Danube</fa0></fAnswers></ovField>\r\n"
           "<exeBase>/opt/orvandel/buttons/</exeBase></ovQuestion>";
}

struct Fixture {
    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("large.ovb")).toStdString();

    Fixture()
    {
        std::vector<std::string> pages;
        std::string references = "<questionFiles>";
        for (int n = 0; n < questionCount; ++n) {
            pages.push_back(questionPage(n));
            references += "<ovQuestionRef><Categories><cat>Part " + std::to_string(n % 5)
                + " (20)</cat></Categories></ovQuestionRef>";
        }
        references += "</questionFiles>";
        bankfile::BankContent content;
        content.jobText = "<version>1</version><numQinBank>" + std::to_string(questionCount)
            + "</numQinBank><numPinBank>0</numPinBank><NumberOfQuestions>100</NumberOfQuestions><ovCategories>"
              "<ovCategory>Part 0 (20)</ovCategory><ovCategory>Part 1 (20)</ovCategory></ovCategories>"
            + references;
        content.questionList = banktest::encodedList(pages);
        for (int k = 0; k < mediumCount; ++k) {
            const std::string name = folder.filePath(QStringLiteral("medium%1.jpg").arg(k)).toStdString();
            filebytes::write(name, banktest::mediumBytes(mediumSize, static_cast<unsigned>(k)));
            content.media.push_back({name, false});
        }
        if (!bankfile::writeBank(path, content).ok)
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void ReadBankBytes(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<std::string> bytes = filebytes::read(fixture().path);
        if (!bytes || bytes->empty())
            state.SkipWithError("the bank did not read");
    }
}

bool opensToFirstQuestion(TMainForm& form)
{
    form.openBank(fixture().path);
    return form.state.currentPage == 0 && form.state.lastQuestion == 99;
}

// A fresh window's first opening, which also sets up what later ones reuse (Qt's fonts and
// styles, the first write of the recent list), is timed apart: the file read it is compared with
// is timed warm as well. The slowest is the program's very first.
double slowestFirstOpening = 0;

void OpenBankToFirstQuestion(benchmark::State& state)
{
    TMainForm form(ExamStart{});
    form.ActionTimer->stop();
    form.show();
    const auto start = std::chrono::steady_clock::now();
    if (!opensToFirstQuestion(form))
        state.SkipWithError("the test did not start");
    slowestFirstOpening = std::max(
        slowestFirstOpening, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    for (auto _ : state) {
        if (!opensToFirstQuestion(form))
            state.SkipWithError("the test did not start");
    }
}

// Both take about a millisecond or less: a moment of other work on the machine sways them.
BENCHMARK(ReadBankBytes)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);
BENCHMARK(OpenBankToFirstQuestion)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);

} // namespace

int main(int argc, char** argv)
{
    // The window's settings, data and work folders go to folders of this run.
    QTemporaryDir config, data, runtime;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    return bench::runReported(argc, argv, [&](bench::RatioReporter& reporter) {
        reporter.printRatio({"exam bank open / file read", "OpenBankToFirstQuestion/repeats:5", "ReadBankBytes/repeats:5", 5.0});
        if (reporter.millisecondsOf("OpenBankToFirstQuestion/repeats:5"))
            std::printf("exam bank open, the program's first: %.1f ms (target at most %.0f ms)\n", slowestFirstOpening,
                        targetMilliseconds);
    }, bench::Order::Interleaved);
}
