// The frames of a recording of 300 frames of 640 x 480, in each of which a block has moved on, as
// the editor's conversion turns them into bitmaps: every frame file read back and compared with
// the last one kept, the changed part of each written into the animation folder, and the bitmaps
// made durable together. The baseline only reads the same frame files, while the conversion
// decodes every frame, compares every pixel and writes a file for each change: tens of times the
// baseline is its nature.
#include "captureframefiles.h"
#include "filebytes.h"
#include "framebitmaps.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int frames = 300, width = 640, height = 480, block = 24;

struct Recording {
    std::string work;
    std::string animation;

    Recording()
    {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("captureconversion_bench." + std::to_string(getpid()));
        work = (root / "work").string() + "/";
        animation = (root / "Page_animation").string() + "/";
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(animation);
        picture::Image frame{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = &frame.rgba[std::size_t((y * width + x) * 4)];
                pixel[0] = std::uint8_t(x);
                pixel[1] = std::uint8_t(y);
                pixel[2] = std::uint8_t(x ^ y);
            }
        for (int n = 0; n < frames; ++n) {
            const int left = (n * 7) % (width - block), top = (n * 5) % (height - block);
            for (int y = top; y < top + block; ++y)
                for (int x = left; x < left + block; ++x)
                    frame.rgba[std::size_t((y * width + x) * 4)] = std::uint8_t(n);
            filebytes::write(work + capture::frameName(n), picture::encodeBmp(frame).bytes);
        }
    }

    ~Recording()
    {
        std::error_code error;
        std::filesystem::remove_all(std::filesystem::path(work).parent_path().parent_path(), error);
    }

    void clearAnimation() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(animation))
            std::filesystem::remove(entry.path());
    }
};

const Recording& recording()
{
    static const Recording made;
    return made;
}

void ConvertFrames(benchmark::State& state)
{
    const Recording& rec = recording();
    for (auto _ : state) {
        const capture::FrameBitmaps made = capture::writeFrameBitmaps(rec.work, frames, rec.animation, {});
        if (!made.ok || made.bitmaps.size() != std::size_t(frames))
            state.SkipWithError("the conversion wrote no whole recording");
        state.PauseTiming();
        rec.clearAnimation();
        state.ResumeTiming();
    }
}

void ReadFrames(benchmark::State& state)
{
    const Recording& rec = recording();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int n = 0; n < frames; ++n)
            bytes += filebytes::read(rec.work + capture::frameName(n))->size();
        benchmark::DoNotOptimize(bytes);
    }
}

} // namespace

// Both write and read files: the machine's other disk and processor work sways them.
BENCHMARK(ConvertFrames)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);
BENCHMARK(ReadFrames)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);

int main(int argc, char** argv)
{
    return bench::runComparison(argc, argv,
                                {"capture conversion / reading its frames", "ConvertFrames/repeats:5", "ReadFrames/repeats:5", 60.0},
                                bench::Order::Interleaved);
}
