// Exporting a generated test of 1000 question pages, each with every kind of page object, and 100
// media files as a web test (prepared pages, output folder, every page, control page), against
// building the question bank of the same list in the same run; prints how many times the web
// export takes.
#include "exportertemplates.h"
#include "ovexport.h"
#include "ovfile.h"
#include "picture.h"
#include "preparationsources.h"
#include "questionpagewriter.h"
#include "ratioreporter.h"
#include "webjob.h"

#include "filebytes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int questionCount = 1000;
constexpr int pictureCount = 50; // of the 100 media: 50 pictures, 25 sounds and 25 videos
constexpr int soundCount = 25;
constexpr int videoCount = 25;

// Puts the value in as it is, without escaping, so nested elements can be passed as values.
std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// Gives the paths of the media without touching the disk. Each number is taken modulo the count of
// its kind, so a page can ask for n + 4 without a range check: picture(53) is p3.gif. The fixture
// writes the files through the same methods, so every path a page names exists.
class Media {
public:
    explicit Media(std::filesystem::path folder) : folder(std::move(folder)) {}
    std::string picture(int n) const { return path("p", n % pictureCount, ".gif"); }
    std::string sound(int n) const { return path("s", n % soundCount, ".mp3"); }
    std::string video(int n) const { return path("v", n % videoCount, ".webm"); }

private:
    std::string path(const char* kind, int n, const char* extension) const
    {
        return (folder / (kind + std::to_string(n) + extension)).string();
    }
    std::filesystem::path folder;
};

// A page as the editor saves it, with a shape, a text, a framed picture with rollover, down
// picture, sound and link, a video, a feedback box holding a text and a picture, its rule, and
// an answer of every kind.
std::string generatedPage(int n, const Media& media)
{
    const std::string k = std::to_string(n);
    const std::string steps = "<ovA0><act>1</act><csec>50</csec><aLeft>100</aLeft><aTop>200</aTop></ovA0>";
    std::string states;
    // Three button states take the pictures n + 1 to n + 3. The seven true/false states below
    // start at the same picture, so one page names several media more than once.
    for (int s = 1; s <= 3; ++s)
        states += element("s" + std::to_string(s), media.picture(n + s));
    std::string trueFalse;
    for (int s = 1; s <= 7; ++s)
        trueFalse += element("tf" + std::to_string(s), media.picture(n + s));
    // The page number is part of each id, so ids differ between pages. The name "Well" ties the
    // feedback box to the text and the picture that carry it in their feedback tag, while objects
    // placed on the page itself have 0 there.
    const std::string objects =
        element("ovBackground", "<bgFilePathAbs>" + media.picture(n) + "</bgFilePathAbs><bgPosition>0</bgPosition>")
        + element("ovShape", "<id>S" + k + "</id><feedback>0</feedback><ShapeLeft>10</ShapeLeft><ShapeTop>10</ShapeTop>"
                             "<ShapeWidth>200</ShapeWidth><ShapeHeight>30</ShapeHeight><ShapePenWidth>2</ShapePenWidth>" + steps)
        + element("ovText", "<id>T" + k + "</id><feedback>0</feedback><textLeft>20</textLeft><textTop>14</textTop>"
                            "<ovString>Question " + k + ": which river flows through the capital?\r\nChoose one.</ovString>")
        + element("ovPicture", "<id>P" + k + "a1b2c3d4</id><feedback>0</feedback><PictureLayer>2</PictureLayer>"
                               "<picturebg>3</picturebg><picFilePathAbs>" + media.picture(n) + "</picFilePathAbs>"
                               "<picOverFilePathAbs>" + media.picture(n + 1) + "</picOverFilePathAbs><picDownFilePathAbs>"
                               + media.picture(n + 2) + "</picDownFilePathAbs><picAudioAbs>" + media.sound(n)
                               + "</picAudioAbs><PictureLink>more.htm</PictureLink>" + steps)
        + element("ovVideo", "<id>V" + k + "</id><feedback>0</feedback><videoFilePathAbs>" + media.video(n)
                             + "</videoFilePathAbs><videoShowControls>1</videoShowControls><VideoWidth>320</VideoWidth>"
                               "<VideoHeight>240</VideoHeight>")
        + element("ovFeedback", "<id>FB" + k + "x1y2z3w4</id><FeedbackName>Well</FeedbackName><FeedbackLeft>300"
                                "</FeedbackLeft><FeedbackTop>200</FeedbackTop><FeedbackWidth>200</FeedbackWidth>"
                                "<FeedbackHeight>100</FeedbackHeight><FeedbackAudioAbs>" + media.sound(n + 1)
                                + "</FeedbackAudioAbs>")
        + element("ovText", "<id>TF" + k + "</id><feedback>Well</feedback><ovString>Well done.</ovString>")
        + element("ovPicture", "<id>PF" + k + "</id><feedback>Well</feedback><picFilePathAbs>" + media.picture(n + 3)
                               + "</picFilePathAbs><picOverFilePathAbs>0</picOverFilePathAbs><picDownFilePathAbs>0"
                                 "</picDownFilePathAbs><picAudioAbs>0</picAudioAbs>")
        + element("ovButton", "<id>B" + k + "</id><buttonType>0</buttonType><buttonStretch>1</buttonStretch><ButtonSound1>"
                              + media.sound(n + 2) + "</ButtonSound1><buttonMarkIfSelected>1</buttonMarkIfSelected>" + states)
        + element("ovButton", "<id>C" + k + "</id><buttonType>1</buttonType><buttonStretch>1</buttonStretch><ButtonSound2>0"
                              "</ButtonSound2><ButtonSound3>0</ButtonSound3>" + trueFalse)
        + element("ovField", "<id>F" + k + "</id><FieldName>Answer</FieldName><fAnswers><fa0>Danube</fa0><ft0>1</ft0>"
                             "</fAnswers>")
        + element("ovMenu", "<id>M" + k + "</id><MenuName>River</MenuName><mItems><mi0>Danube</mi0><mt0>1</mt0><mi1>Rhine"
                            "</mi1><mt1>0</mt1></mItems>")
        + element("ovDrag", "<id>D" + k + "</id><DragName>Vienna</DragName><dragFilePathAbs>" + media.picture(n + 4)
                            + "</dragFilePathAbs><targets> 0,Danube,1,400,100,80,40;3,Rhine,0,500,100,80,40;</targets>");
    // The rule refers to the box by its name, "Well", and to the drag object by its id, "D" and
    // the page number. A change to either above must be made here too.
    const std::string settings = "<version>2</version><xSize>640</xSize><ySize>434</ySize><qFinish>0</qFinish>"
                                 "<fbRules><ovrule><act>0</act><fb>Well</fb><ob>D" + k + "</ob><crit>3</crit><slt>,1,"
                                 "</slt></ovrule></fbRules>";
    return element("ovQuestion", element("qSettings", settings) + objects);
}

// Media bytes that pass the signature check of their kind, the rest filler.
std::string mediumBytes(const std::string& path, std::size_t size)
{
    std::string bytes(size, '\0');
    // Seeded with the size, so files of different sizes differ in content too. Sounds run from
    // 30,000 to 54,000 bytes and videos from 200,000 to 440,000, so no two share a size.
    std::uint32_t state = static_cast<std::uint32_t>(size);
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    // Overwrites the first three bytes, so the size stays as asked.
    if (path.ends_with(".mp3"))
        bytes.replace(0, 3, "ID3");
    return bytes;
}

// Puts the media and the 1000 saved pages on disk and fills the sources that both benchmarks
// prepare from. Any failure aborts, so neither side is measured over a partial test.
struct Fixture {
    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "web-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        const Media media(folder);
        for (int n = 0; n < pictureCount; ++n) {
            // 64 * 48 pixels of four bytes make 12,288 bytes, all of one value. n * 5 runs from 0
            // to 245, which fits a byte and gives each picture a content of its own.
            picture::Image image{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, static_cast<std::uint8_t>(n * 5))};
            write(media.picture(n), picture::encodeGif(image).bytes);
        }
        for (int n = 0; n < soundCount; ++n)
            write(media.sound(n), mediumBytes(media.sound(n), 30000 + 1000 * static_cast<std::size_t>(n)));
        // The 25 videos add up to 8 MB and the sounds to about 1 MB, so the media weigh far more
        // in the test than the small pictures do.
        for (int n = 0; n < videoCount; ++n)
            write(media.video(n), mediumBytes(media.video(n), 200000 + 10000 * static_cast<std::size_t>(n)));
        for (int n = 0; n < questionCount; ++n) {
            const std::string page = (folder / ("q" + std::to_string(n) + ".ovq")).string();
            if (!saveOvFile(generatedPage(n, media), page))
                std::abort();
            // The two lists grow together, one reference for each file, so an index means the same
            // page in both.
            sources.questionFiles.push_back(page);
            sources.questionRefs.push_back("");
        }
        // The macro must expand to a quoted string, as the slash is joined to it by literal
        // concatenation.
        sources.programFolder = ORVANDEL_PROGRAM_DIR "/";
        sources.defaultControlStyle = "Standard";
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    static void write(const std::string& path, const std::string& bytes)
    {
        if (!filebytes::write(path, bytes).ok)
            std::abort();
    }

    // The job's settings, as the engine holds them before it prepares the pages.
    static std::string jobText()
    {
        // TestName has to match the "Generated" that the export passes as title and as start page,
        // and CreateChoice the createChoice it sets on the job.
        return "<TestName>Generated</TestName> <CreateChoice>1</CreateChoice> <ShowFeedback>1</ShowFeedback> "
               "<LogoFileAbs>0</LogoFileAbs> <PresentInRandomOrder>0</PresentInRandomOrder>";
    }

    std::filesystem::path folder;
    PreparationSources sources;
};

Fixture& fixture()
{
    // Made at the first call and removed from disk by its destructor when the program ends. The
    // web benchmark calls it inside its loop, but BuildBank asks for it before its own.
    static Fixture instance;
    return instance;
}

// Each run writes into a folder of its own, so that no run finds the media of the one before.
void ExportWebTest(benchmark::State& state)
{
    // Counts from 0 again whenever the library calls this function, which it may do several times
    // to settle the iteration count. The names web0, web1 and so on are free again only because
    // each iteration removes its folder.
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path output = fixture().folder / ("web" + std::to_string(run++));
        ovExport exporter;
        // Each iteration starts from a fresh text and a fresh exporter, so nothing prepared
        // earlier shortens the work. The same string then serves the folders, the pages and the
        // job.
        std::string jobText = Fixture::jobText();
        // An empty result means success. The second argument is false here and true for the bank;
        // the rest of the call is the same on both sides.
        if (!exporter.prepareTest(fixture().folder.string(), false, true, ovExport::wholeTest, jobText, fixture().sources)
                 .empty()) {
            state.SkipWithError("the pages were not prepared");
            break;
        }
        const std::string start = (output / "Generated.htm").string();
        // Needs the prepared pages, and must come before the page writing, which puts its files
        // under the same start path.
        if (!exporter.makeOutputFolders(start, "windows-1252", ovExport::webTest, jobText, fixture().sources).ok) {
            state.SkipWithError("the output folder was refused");
            break;
        }
        exporter.writeTestPages("Generated", start, "", TestPageJob{jobText, "", [](int) { return std::string(); }});
        // Works on this exporter, and the job keeps only a pointer to it, so it has to live until
        // writeQuestionPages has returned.
        ExporterTemplates templates(exporter);
        WebJob job;
        job.jobText = jobText;
        // Taken from the exporter, so it can be read only after prepareTest has run.
        job.questionCount = exporter.pageCount;
        job.createChoice = 1;
        job.templates = &templates;
        if (!QuestionPageWriter(exporter, job).writeQuestionPages("Generated").unwritten.empty())
            state.SkipWithError("pages were not written");
        // Deleting the output is no part of an export, so the clock stands still for it. The
        // removal also keeps the disk from filling with one copy of the test per iteration.
        state.PauseTiming();
        std::filesystem::remove_all(output);
        state.ResumeTiming();
    }
}

// The baseline includes the same preparation as the web export, with its own exporter each time,
// so the ratio compares complete jobs and not just their writing. Every iteration writes to the
// same bank path.
void BuildBank(benchmark::State& state)
{
    const std::string path = (fixture().folder / "bank.ovb").string();
    for (auto _ : state) {
        ovExport exporter;
        std::string jobText = Fixture::jobText();
        if (!exporter.prepareTest(fixture().folder.string(), true, true, ovExport::wholeTest, jobText, fixture().sources)
                 .empty()) {
            state.SkipWithError("the pages were not prepared");
            break;
        }
        if (!exporter.writeBank(path, true, jobText).ok)
            state.SkipWithError("the bank was not written");
    }
}

BENCHMARK(BuildBank)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportWebTest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The names must match the registered functions, with the measured one first and the baseline
    // second.
    return bench::runComparison(argc, argv, {"web test / bank", "ExportWebTest", "BuildBank", 3.0});
}
