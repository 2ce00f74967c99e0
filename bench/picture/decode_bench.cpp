// The time to decode each picture partner of a device scale of 2 into pixels, as start-up does,
// for every data directory named (a before-and-after: one written as 24-bit BMP, one in the form
// read straight into place). Each background partner is also timed as a JPEG and, written out in
// the raw form, as that, to weigh a raw form for the backgrounds.
//   vesk_picture_bench [--benchmark_...] [DATA_DIR...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/raw_bmp.h"
#include "qt/picture_file.h"
#include "render/picture.h"

namespace vesk {
namespace {

const char* const kSheets[] = {"SORT.BMP",    "FRONT.BMP", "BACK.BMP", "SIGN.BMP",
                               "IMGCARD.BMP", "GOAL.BMP",  "LOGO.BMP"};
constexpr int kBackgrounds = 5;
constexpr int kScale = 2;

void Decode(benchmark::State& state, const std::string& path) {
    int64_t bytes = 0;
    for (auto _ : state) {
        DecodedPicture picture = DecodePictureFile(path);
        if (!picture.HasImage) {
            state.SkipWithError(("cannot decode " + path).c_str());
            return;
        }
        bytes = static_cast<int64_t>(picture.Pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(picture.Pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Writes the picture at `path` in the raw form to `out`; false when it does not decode.
bool WriteRaw(const std::string& path, const QString& out) {
    const DecodedPicture picture = DecodePictureFile(path);
    if (!picture.HasImage) return false;
    const std::vector<uint8_t> bytes =
        RawBmpBytes(picture.Pixels.data(), picture.Width, picture.Height);
    QFile file(out);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    using namespace vesk;
    QCoreApplication app(argc, argv);  // for the image plugins' paths
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> dirs(argv + 1, argv + argc);
    if (dirs.empty())
        dirs.push_back(QCoreApplication::applicationDirPath().toStdString() + "/../../bin");

    // The first JPEG a process decodes loads Qt's JPEG plugin: timed once, on its own.
    const std::string firstJpeg = dirs.front() + "/" + BackgroundFile(1);
    const auto start = std::chrono::steady_clock::now();
    const bool decoded = DecodePictureFile(firstJpeg).HasImage;
    const auto end = std::chrono::steady_clock::now();
    std::printf("first JPEG decode, loading the plugin (%s): %.2f ms%s\n", firstJpeg.c_str(),
                std::chrono::duration<double, std::milli>(end - start).count(),
                decoded ? "" : " (not decoded)");

    QTemporaryDir raw;
    for (const std::string& dir : dirs) {
        for (const char* sheet : kSheets) {
            const std::string path = PartnerFileName(dir + "/" + sheet, kScale);
            benchmark::RegisterBenchmark(path.c_str(), Decode, path)->Unit(benchmark::kMicrosecond);
        }
        for (int n = 1; n <= kBackgrounds; ++n) {
            const std::string path = PartnerFileName(dir + "/" + BackgroundFile(n), kScale);
            benchmark::RegisterBenchmark(path.c_str(), Decode, path)->Unit(benchmark::kMicrosecond);
        }
    }
    for (int n = 1; n <= kBackgrounds; ++n) {
        const std::string jpeg = PartnerFileName(dirs.front() + "/" + BackgroundFile(n), kScale);
        const QString out = raw.filePath(QStringLiteral("BG%1@2x.raw.BMP").arg(n));
        if (!WriteRaw(jpeg, out)) continue;
        const std::string path = out.toStdString();
        benchmark::RegisterBenchmark(("raw form of " + jpeg).c_str(), Decode, path)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
