// The exam program as a process, moved back and forth across pages that each play their question
// sound as they arrive, one page for each kind of sound the program plays (WAV, MP3, MP2). A page
// change once hung the window for good when it opened a sound while the media backend's streaming
// thread attached the sound's output. The widget driver moves the pages with the arrow keys and
// measures how long the program's event loop went without answering; the file it writes every
// second is the watchdog of a hang.
// ORVANDEL_SOUND_MOVES sets the number of moves (a soak run takes 500 or more).
#include "bankfixture.h"
#include "drivenexam.h"
#include "pcmwav.h"
#include "shellrequests.h"
#include "tonesounds.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

constexpr int defaultMoves = 60;
constexpr qint64 longestUnansweredMs = 2000;
constexpr qint64 hungMs = 10'000;     // no sign of the driver for so long: the program hangs
constexpr int soundStartAllowanceMs = 240'000;  // a sanitized exam program, on a loaded machine

std::string toneWav()
{
    constexpr std::uint32_t rate = 11025;
    return pcmwav::mono16(testenv::toneSamples(rate, rate * 3 / 4), rate);
}

// A second of tone.
constexpr int encodedToneBuffers = 43;

std::string soundPage(int number, const std::string& medium)
{
    return "<ovQuestion><xSize>640</xSize><ySize>433</ySize><qSettings><bgColour>clWhite</bgColour></qSettings>"
           "<questionAudioAbs>" + medium + "</questionAudioAbs>\r\n"
           "<ovText><id>T1</id><TextLayer>6</TextLayer><feedback>0</feedback><textLeft>20</textLeft><textTop>20</textTop>"
           "<textWidth>500</textWidth><textHeight>40</textHeight><ovFontSize>14</ovFontSize><ovString>Sound page "
        + std::to_string(number) + "</ovString></ovText>\r\n</ovQuestion>";
}

class SoundPages : public testing::Test {
protected:
    // A bank of one page per sound kind, in the media list's order: rn0.wav, rn1.mp3, rn2.mp2.
    std::string writeBank()
    {
        const std::vector<std::pair<std::string, std::string>> sounds = {
            {"tone.wav", ""}, {"tone.mp3", "lamemp3enc"}, {"tone.mp2", "twolamemp2enc"}};
        bankfile::BankContent content;
        content.jobText = "<TestName>Sounds</TestName> <version>1</version> <shuffle>0</shuffle> <numQinBank>3</numQinBank>"
                          " <numPinBank>0</numPinBank> <BankPassword>0</BankPassword>";
        std::vector<std::string> pages;
        for (std::size_t k = 0; k < sounds.size(); ++k) {
            const auto& [name, encoder] = sounds[k];
            const std::string file = documents.path(name);
            if (encoder.empty())
                documents.write(name, toneWav());
            else if (!testenv::encodeTone({QString::fromStdString(encoder)}, encodedToneBuffers, file))
                return {};
            content.media.push_back({file, false});
            pages.push_back(soundPage(static_cast<int>(k), "rn" + std::to_string(k) + name.substr(name.find('.'))));
        }
        content.questionList = banktest::encodedList(pages);
        const std::string path = documents.path("sounds.ovb");
        return bankfile::writeBank(path, content).ok ? path : std::string();
    }

    // The exam program run on bank with the driver's steps; the driver's report, and its longest
    // pause in longestPause (-1 when the program never wrote one).
    std::string runExam(const std::string& bank, const std::vector<std::string>& steps, qint64& longestPause)
    {
        DrivenExam driven(base.path().toStdString());
        QProcess exam;
        // Opened as the file manager opens a bank.
        driven.start(exam, steps, {QString::fromLatin1(shellrequests::openCall), QString::fromStdString(bank)});
        // The watchdog: the driver writes its pause file every second while the program answers.
        const QString pause = QString::fromStdString(driven.stepFile() + ".pause");
        QElapsedTimer started;
        started.start();
        const auto stopped = [&] {
            const QFileInfo beat(pause);
            return beat.exists() ? beat.lastModified().msecsTo(QDateTime::currentDateTime()) > hungMs
                                 : started.elapsed() > soundStartAllowanceMs;
        };
        const auto ended = [&] { return QFile::exists(driven.reportFile()) || exam.state() == QProcess::NotRunning; };
        static_cast<void>(QTest::qWaitFor([&] { return ended() || stopped(); },
                                          soundStartAllowanceMs + static_cast<int>(steps.size()) * 60'000));
        hung = !ended() && stopped();
        exam.kill();
        exam.waitForFinished(30'000);
        std::ifstream pauseFile(pause.toStdString());
        longestPause = -1;
        pauseFile >> longestPause;
        return driven.report();
    }

    QTemporaryDir base;
    banktest::Folder documents;
    bool hung = false;
};

TEST_F(SoundPages, MovingBackAndForthAcrossSoundPagesNeverStopsTheWindowAnswering)
{
    const char* asked = std::getenv("ORVANDEL_SOUND_MOVES");
    const int moves = asked ? std::atoi(asked) : defaultMoves;
    const std::string bank = writeBank();
    if (bank.empty())
        GTEST_SKIP() << "GStreamer's encoders (gst-launch-1.0, lamemp3enc, twolamemp2enc) could not make the sounds";

    // Forward to the last page with the right arrow key, back to the first with the left one, and
    // again; each move waits for its page.
    std::vector<std::string> steps = {"see Sound page 0"};
    int page = 0;
    int direction = 1;
    for (int move = 0; move < moves; ++move) {
        if (page + direction < 0 || page + direction > 2)
            direction = -direction;
        page += direction;
        steps.push_back(direction > 0 ? "key Right" : "key Left");
        steps.push_back("see Sound page " + std::to_string(page));
    }

    qint64 longestPause = -1;
    const std::string report = runExam(bank, steps, longestPause);
    ASSERT_FALSE(hung) << "the program stopped answering for good";
    ASSERT_TRUE(report.starts_with("done\n")) << "the program lost its way:\n" << report;
    EXPECT_GE(longestPause, 0);
    EXPECT_LT(longestPause, longestUnansweredMs) << "the window went that many milliseconds without answering";
    std::printf("%d moves across sound pages; longest time without answering: %lld ms\n", moves,
                static_cast<long long>(longestPause));
}

} // namespace
