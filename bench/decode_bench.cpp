// Times the decode library against zxing-cpp's bare load and decode in one run, on a 4000 x 3000
// JPEG photo holding one symbol, the same photo without a symbol, and a 283 x 283 rendered page.
// Ends with one line of ratios for scripts:
//   decode_bench photo_ratio=<package/bare> sheet_pass_cost=<road/road without the sheet passes>
//                no_symbol_ratio=<every retry/first pass> page_ratio=<package/bare>

#include "libs/decode/decoded_symbols.h"
#include "libs/decode/exact_corners.h"
#include "libs/decode/picture_loading.h"
#include "libs/decode/reading_order.h"
#include "libs/decode/symbol_search.h"
#include "recognition/decoder_package.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QGuiApplication>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace testsupport;

// Both the pictures and the decode library directory live under dataDir, so the three paths are
// only useful while this object exists.
struct Fixtures {
    DataDir dataDir;
    std::string photo;
    std::string emptyPhoto;
    std::string page;
};

// The first call builds everything and later calls return the same object. The BM_ functions
// evaluate fixtures() as an argument of run, so drawing and saving the pictures finishes before
// the timed loop starts.
Fixtures& fixtures() {
    static const std::unique_ptr<Fixtures> made = [] {
        auto f = std::make_unique<Fixtures>();
        // The 6 is the symbol version, which gives 4 * 6 + 17 = 41 modules a side, and the 14 is
        // the pixels per module, so the modules alone span 574 pixels of the 4000 pixel wide
        // photo.
        const QImage symbol = renderSymbol({"https://bellorn.example/quillmere/download?item=3.2.0.0",
                                            SymbolEncoding::Text, 1, 6, -1, 14, 4});
        f->photo = f->dataDir.path() + "photo.jpg";
        // Works from the inside out: the symbol is turned by 11 degrees, then blurred, then
        // placed, and only then compressed, so that the JPEG losses cover the symbol and its
        // surroundings alike.
        savePicture(jpegLossy(placedInPhoto(blurred(rotated(symbol, 11), 1), 4000, 3000, 1700, 1100), 90), f->photo, 85);
        f->emptyPhoto = f->dataDir.path() + "empty.jpg";
        // A null image stands for no symbol. Size and compression steps match the other photo,
        // which keeps the two comparable.
        savePicture(jpegLossy(placedInPhoto(QImage(), 4000, 3000, 0, 0), 90), f->emptyPhoto, 85);
        f->page = f->dataDir.path() + "page.png";
        // FastTransformation takes the nearest source pixel, so the enlargement adds no grey
        // levels between dark and light modules.
        savePicture(renderSymbol({"bellornQuillmere", SymbolEncoding::Text, 1, 2, -1, 1, 4})
                        .scaled(283, 283, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                    f->page);
        // Has to happen before the first packageDecode call. It does, because each benchmark of
        // the package asks for its fixture path first.
        tavok::setDecodeLibraryDirectory(f->dataDir.path());
        return f;
    }();
    return *made;
}

// What a user of zxing-cpp alone would write: Qt loads the file, zxing-cpp reads its pixels.
std::size_t bareLoadAndDecode(const std::string& path) {
    const QImage picture(QString::fromStdString(path));
    // The view only borrows the pixels, so picture must stay alive until ReadBarcodes returns.
    const ZXing::ImageView view(picture.constBits(), picture.width(), picture.height(), ZXing::ImageFormat::XRGB,
                                static_cast<int>(picture.bytesPerLine()));
    return ZXing::ReadBarcodes(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode)).size();
}

// The output vectors are new on each call, so their allocation is part of the measured time. A
// nonzero status counts as 0 symbols, which run reports as an error wherever it expects 1.
std::size_t packageDecode(const std::string& path) {
    std::vector<std::string> texts;
    std::vector<std::int32_t> levels, versions, p0x, p0y, p1, p3x, p3y, p2x, p2y;
    std::int32_t count = 0;
    const std::int32_t status =
        tavok::开始解码二维码(path, texts, levels, versions, count, p0x, p0y, p1, p1, p3x, p3y, p2x, p2y);
    return status == 0 ? static_cast<std::size_t>(count) : 0;
}

// The library's road, step by step as DecodePictureFile takes it.
std::size_t wholeRoad(const std::string& path) {
    // Stays in scope to the end because the corner step reads the full picture again after the
    // search.
    const decode::LoadedPicture loaded = decode::loadPicture(path.c_str());
    std::vector<decode::FoundSymbol> found = decode::searchSymbols(loaded.picture);
    found = decode::withExactCorners(std::move(found), loaded.picture.full);
    return decode::inReadingOrder(decode::decodedSymbolsOf(found)).size();
}

// The same road when the first pass is all the search does: no retries, no sheet passes.
std::size_t firstPassRoad(const std::string& path) {
    const decode::LoadedPicture loaded = decode::loadPicture(path.c_str());
    std::vector<decode::FoundSymbol> found;
    const decode::SearchPass pass = decode::firstPass();
    // Each symbol is stored with the pass that read it, the pairing that withExactCorners takes.
    // Loading, corners and ordering are the same as in wholeRoad, so the time difference between
    // the two comes from the search.
    for (decode::SymbolRead& symbol : decode::readWithPass(pass, loaded.picture))
        found.push_back({std::move(symbol), pass});
    found = decode::withExactCorners(std::move(found), loaded.picture.full);
    return decode::inReadingOrder(decode::decodedSymbolsOf(found)).size();
}

// Comparing the count inside the loop also uses the result, so the decode cannot be optimised
// away. With expected at 0 for the empty photo, a single false find marks the benchmark as failed.
void run(benchmark::State& state, std::size_t (*decode)(const std::string&), const std::string& path,
         std::size_t expected) {
    for (auto _ : state)
        if (decode(path) != expected)
            state.SkipWithError("a symbol count other than expected");
}

void BM_BarePhoto(benchmark::State& s) { run(s, bareLoadAndDecode, fixtures().photo, 1); }
void BM_PackagePhoto(benchmark::State& s) { run(s, packageDecode, fixtures().photo, 1); }
void BM_RoadPhoto(benchmark::State& s) { run(s, wholeRoad, fixtures().photo, 1); }
void BM_FirstPassRoadPhoto(benchmark::State& s) { run(s, firstPassRoad, fixtures().photo, 1); }
void BM_RoadEmptyPhoto(benchmark::State& s) { run(s, wholeRoad, fixtures().emptyPhoto, 0); }
void BM_FirstPassRoadEmptyPhoto(benchmark::State& s) { run(s, firstPassRoad, fixtures().emptyPhoto, 0); }
void BM_BarePage(benchmark::State& s) { run(s, bareLoadAndDecode, fixtures().page, 1); }
void BM_PackagePage(benchmark::State& s) { run(s, packageDecode, fixtures().page, 1); }

// The unit matters beyond display: GetAdjustedRealTime returns values in the benchmark's own unit,
// so both sides of a ratio must use the same one. UseRealTime bases the iteration count on wall
// time, the figure the summary uses.
BENCHMARK(BM_BarePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackagePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoadPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPassRoadPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoadEmptyPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPassRoadEmptyPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BarePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackagePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's real time per iteration in milliseconds for the summary line.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // The key is the bare function name, without suffixes such as "/real_time", so it matches the
    // names given in main. A later run under the same name overwrites the earlier one. The base
    // class call keeps the usual console table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            m_milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // A benchmark that did not run, for example because of a filter, yields 0.
    double ms(const std::string& name) const {
        const auto found = m_milliseconds.find(name);
        return found == m_milliseconds.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, which picks its platform plugin on construction. It
    // replaces any value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // With 30 ms over 20 ms the result is 1.500. A missing divisor gives 0 instead of a division
    // by zero, so 0.000 in the summary means that one of the two was not measured.
    const auto ratio = [&](const char* ours, const char* theirs) {
        return reporter.ms(theirs) > 0 ? reporter.ms(ours) / reporter.ms(theirs) : 0;
    };
    // Printed after RunSpecifiedBenchmarks has returned, because the reporter holds the times only
    // then and scripts expect this as the last line.
    std::printf("decode_bench photo_ratio=%.3f sheet_pass_cost=%.3f no_symbol_ratio=%.3f page_ratio=%.3f\n",
                ratio("BM_PackagePhoto", "BM_BarePhoto"), ratio("BM_RoadPhoto", "BM_FirstPassRoadPhoto"),
                ratio("BM_RoadEmptyPhoto", "BM_FirstPassRoadEmptyPhoto"), ratio("BM_PackagePage", "BM_BarePage"));
    benchmark::Shutdown();
    return 0;
}
