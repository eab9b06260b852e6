// Decodes a 4000 x 3000 JPEG photo holding one symbol and a 283 x 283 rendered page, through the
// decoder package and through zxing-cpp's bare ReadBarcodes on the same pixels, and times the
// version finder alone. Ends with one line of ratios for scripts:
//   decode_bench photo_ratio=<package/zxing> page_ratio=<package/zxing> version_finder_ms=<ms>

#include "libs/decode/grey_picture.h"
#include "libs/decode/picture_file.h"
#include "libs/decode/version_finder.h"
#include "recognition/decoder_package.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include "build_paths.h"

#include <QGuiApplication>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using namespace testsupport;

// One picture file, its grey pixels as the library sees them and its symbol's corners.
struct Sample {
    std::string path;
    QImage grey;
    decode::Corners corners;
    int level = 0;
    std::string data;
};

struct Fixtures {
    DataDir dataDir;
    Sample photo;
    Sample page;
};

// The hints of the library's first pass, binarizer included.
ZXing::DecodeHints firstPassHints() {
    return ZXing::DecodeHints()
        .setFormats(ZXing::BarcodeFormat::QRCode)
        .setTryHarder(true)
        .setTryRotate(true)
        .setTryDownscale(true)
        .setBinarizer(ZXing::Binarizer::LocalAverage);
}

ZXing::Results zxingRead(const QImage& grey) {
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    return ZXing::ReadBarcodes(view, firstPassHints());
}

Sample sampleOf(const std::string& path) {
    Sample sample;
    sample.path = path;
    // The full-size grey pixels, as the library decodes them when it reads the whole picture.
    sample.grey = decode::greyPictureOf(decode::readPictureFile(path.c_str()).bytes).grey;
    const ZXing::Results results = zxingRead(sample.grey);
    if (results.empty())
        return sample;
    const ZXing::Position& p = results.front().position();
    const ZXing::PointI corners[] = {p.topLeft(), p.topRight(), p.bottomRight(), p.bottomLeft()};
    for (std::size_t i = 0; i < 4; ++i)
        sample.corners[i] = {static_cast<double>(corners[i].x), static_cast<double>(corners[i].y)};
    sample.level = std::string("LMQH").find(results.front().ecLevel());
    sample.data.assign(results.front().bytes().begin(), results.front().bytes().end());
    return sample;
}

Fixtures& fixtures() {
    static const std::unique_ptr<Fixtures> made = [] {
        auto f = std::make_unique<Fixtures>();
        const QImage symbol = renderSymbol({"https://bellorn.example/quillmere/download?item=3.2.0.0",
                                            SymbolEncoding::Text, 1, 6, -1, 14, 4});
        const QImage photo = jpegLossy(placedInPhoto(blurred(rotated(symbol, 11), 1), 4000, 3000, 1700, 1100), 90);
        savePicture(photo, f->dataDir.path() + "photo.jpg", 85);
        const QImage page = renderSymbol({"bellornQuillmere", SymbolEncoding::Text, 1, 2, -1, 1, 4})
                                .scaled(283, 283, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        savePicture(page, f->dataDir.path() + "page.png");
        f->photo = sampleOf(f->dataDir.path() + "photo.jpg");
        f->page = sampleOf(f->dataDir.path() + "page.png");
        tavok::setDecodeLibraryDirectory(f->dataDir.path());
        return f;
    }();
    return *made;
}

void packageDecode(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        std::vector<std::string> texts;
        std::vector<std::int32_t> levels, versions, p0x, p0y, p1, p3x, p3y, p2x, p2y;
        std::int32_t count = 0;
        const std::int32_t status = tavok::开始解码二维码(sample.path, texts, levels, versions, count, p0x, p0y, p1, p1,
                                                          p3x, p3y, p2x, p2y);
        if (status != 0 || count != 1)
            state.SkipWithError("the package did not decode the symbol");
        benchmark::DoNotOptimize(texts);
    }
}

void zxingDecode(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        const ZXing::Results results = zxingRead(sample.grey);
        if (results.size() != 1)
            state.SkipWithError("zxing-cpp did not decode the symbol");
        benchmark::DoNotOptimize(results);
    }
}

void versionFinder(benchmark::State& state, const Sample& sample) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decode::findVersion(sample.grey, sample.corners, sample.level, sample.data));
}

void BM_PackagePhoto(benchmark::State& state) { packageDecode(state, fixtures().photo); }
void BM_ZxingPhoto(benchmark::State& state) { zxingDecode(state, fixtures().photo); }
void BM_PackagePage(benchmark::State& state) { packageDecode(state, fixtures().page); }
void BM_ZxingPage(benchmark::State& state) { zxingDecode(state, fixtures().page); }
void BM_VersionFinderPhoto(benchmark::State& state) { versionFinder(state, fixtures().photo); }

BENCHMARK(BM_PackagePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZxingPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackagePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZxingPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VersionFinderPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's real time per iteration in milliseconds for the summary line.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            m_milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double ms(const std::string& name) const {
        const auto found = m_milliseconds.find(name);
        return found == m_milliseconds.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* ours, const char* theirs) {
        return reporter.ms(theirs) > 0 ? reporter.ms(ours) / reporter.ms(theirs) : 0;
    };
    std::printf("decode_bench photo_ratio=%.3f page_ratio=%.3f version_finder_ms=%.3f\n",
                ratio("BM_PackagePhoto", "BM_ZxingPhoto"), ratio("BM_PackagePage", "BM_ZxingPage"),
                reporter.ms("BM_VersionFinderPhoto"));
    benchmark::Shutdown();
    return 0;
}
