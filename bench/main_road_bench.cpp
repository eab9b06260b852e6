// The main road end to end: import of a photo against zxing-cpp's bare decode of the same file,
// a mask step against the preview round trip it contains, and the three exports.
#include "build_paths.h"
#include "recognition/decoder_package.h"
#include "recognition/export_kind.h"
#include "recognition/main_road.h"
#include "recognition/symbol_crop.h"
#include "recognition/symbol_renderer.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Used both to build the photo and to compute its pixel bytes for the memory counter, so the two
// stay in step when the size changes.
constexpr int photoWidth = 4000;
constexpr int photoHeight = 3000;

// A main window that shows nothing and cancels every dialog.
class QuietView : public recognition::MainWindowView {
public:
    std::string dataText() const override { return m_data; }
    void setDataText(const std::string& text) override { m_data = text; }
    int levelIndex() const override { return m_level; }
    void setLevelIndex(int index) override { m_level = index; }
    int versionIndex() const override { return m_version; }
    void setVersionIndex(int index) override { m_version = index; }
    int maskIndex() const override { return m_mask; }
    void setMaskIndex(int index) override { m_mask = index; }
    // The three checks compare one field, so at most one format is ever checked.
    bool isPdfChecked() const override { return m_format == recognition::ExportFormat::Pdf; }
    bool isJpgChecked() const override { return m_format == recognition::ExportFormat::Jpg; }
    bool isTifChecked() const override { return m_format == recognition::ExportFormat::Tif; }
    void setSourcePicture(const platform::ByteBuffer&) override {}
    // Follows the latest call: an empty buffer turns the flag off again, so a benchmark that tests
    // it after its loop sees the state left by the last iteration.
    void setPreviewPicture(const platform::ByteBuffer& encoded) override { m_previewShown = !encoded.empty(); }
    void showBalloon(int, int, const std::string&) override {}
    std::optional<std::string> askOpenPath(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
    void hideWindow() override {}
    void showWindow() override {}
    recognition::PixelRect windowFrame() const override { return {}; }
    recognition::PixelRect clientArea() const override { return {}; }
    recognition::PixelRect maskStepperRect() const override { return {}; }
    // Never reset, so one message in any iteration, or in a call before the loop, is still seen by
    // the check after it.
    void showMessage(const std::string&, int, const std::string&) override { m_messageShown = true; }

    void checkExport(recognition::ExportFormat format) { m_format = format; }
    bool previewShown() const { return m_previewShown; }
    bool messageShown() const { return m_messageShown; }

private:
    std::string m_data;
    int m_level = 3;
    int m_version = 0;
    int m_mask = 0;
    recognition::ExportFormat m_format = recognition::ExportFormat::Pdf;
    bool m_previewShown = false;
    bool m_messageShown = false;
};

// Members are built in declaration order, and road is constructed from view and from the path of
// data, so it has to stay last. It is also destroyed first.
struct Road {
    testsupport::DataDir data;
    testsupport::TempDir files;
    QuietView view;
    recognition::MainRoad road{view, data.path(), testsupport::binaryDirectory, [](const std::string&) { return false; }};
    // Runs after road has been constructed but before anyone can call it, so the library directory
    // is set in time for the first decode.
    Road() { tavok::setDecodeLibraryDirectory(data.path()); }
};

// The photo: a 4000 x 3000 JPEG holding one symbol, written once.
const std::string& photoFile() {
    // Static, so the folder outlives the single call and the file serves each benchmark that asks
    // for it. Declared before path, which is filled from it.
    static testsupport::TempDir folder;
    static const std::string path = [] {
        testsupport::SymbolRecipe recipe{"https://example.com/bench/main-road?id=0123456789"};
        recipe.moduleSize = 20;
        const std::string file = folder.path() + "photo.jpg";
        testsupport::savePicture(testsupport::placedInPhoto(testsupport::renderSymbol(recipe), photoWidth, photoHeight,
                                                            1500, 1000),
                                 file, 90);
        return file;
    }();
    return path;
}

// Looks for the line that begins with field. For "VmRSS:" and "VmRSS:   123456 kB", the rest after
// the six characters goes to stol, which skips the blanks, stops at " kB" and gives 123456. The
// colon belongs in field, as stol could not parse a leading one. Returns 0 if no line matches.
long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Starts a new peak of the resident set (Linux: 5 to clear_refs resets VmHWM).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ImportPicture(benchmark::State& state) {
    Road road;
    const std::string& photo = photoFile();
    road.road.ImportPicture(photo); // loads the libraries outside the measurement
    // The order counts: the warm-up import has already added its memory, the reset then brings the
    // peak down to the current size, and the baseline is read from there. The difference after the
    // loop is therefore the growth caused by the measured imports.
    resetPeakMemory();
    const long baseline = statusKilobytes("VmRSS:");
    for (auto _ : state)
        road.road.ImportPicture(photo);
    // The message flag also covers the warm-up import, since it is never cleared.
    if (road.view.messageShown() || !road.view.previewShown())
        state.SkipWithError("the photo was not recognised");
    const double pixelBytes = 4.0 * photoWidth * photoHeight;
    // Kilobytes become bytes and are divided by the 48,000,000 bytes of the picture at 4 bytes a
    // pixel. A baseline of 200,000 kB and a peak of 293,750 kB give 96,000,000 bytes, so 2.0: room
    // for two full copies of the picture.
    state.counters["peak_per_pixel_bytes"] = (statusKilobytes("VmHWM:") - baseline) * 1024.0 / pixelBytes;
}
BENCHMARK(BM_ImportPicture)->Unit(benchmark::kMillisecond);

void BM_BareZxingDecode(benchmark::State& state) {
    const std::string& photo = photoFile();
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    for (auto _ : state) {
        // Reading and unpacking the JPEG stay inside the loop because ImportPicture starts from
        // the file as well.
        const QImage grey = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_Grayscale8);
        // QImage pads each row to a multiple of 4 bytes, so at one byte a pixel the row length has
        // to be passed along with the width. The view borrows from grey, which must outlive the
        // decode.
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        const ZXing::Results results = ZXing::ReadBarcodes(view, hints);
        if (results.empty())
            state.SkipWithError("zxing found no symbol");
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_BareZxingDecode)->Unit(benchmark::kMillisecond);

void BM_OnMaskStep(benchmark::State& state) {
    Road road;
    // The same text as in BM_PreviewRoundTrip, so that the two times can be set against each
    // other.
    road.view.setDataText("https://example.com/bench/mask-step");
    int direction = 1;
    for (auto _ : state) {
        road.road.OnMaskStep(direction);
        // Turns round at the ends: index 8 makes the next direction 0, index 0 makes it 1, and
        // anything between keeps it. If each step moves the index by one, the loop sweeps from 0
        // to 8 and back in 16 steps and never pushes against an end.
        direction = road.view.maskIndex() == 8 ? 0 : road.view.maskIndex() == 0 ? 1 : direction;
    }
    if (!road.view.previewShown())
        state.SkipWithError("no preview");
}
BENCHMARK(BM_OnMaskStep)->Unit(benchmark::kMillisecond);

// What one regeneration does without the main road around it: render at 72 dpi, decode and crop.
void BM_PreviewRoundTrip(benchmark::State& state) {
    testsupport::DataDir data;
    // This benchmark has no Road to set the directory, so it does so itself before the first
    // decode.
    tavok::setDecodeLibraryDirectory(data.path());
    recognition::SymbolRenderer renderer(data.path(), testsupport::binaryDirectory);
    platform::Picture picture;
    // Level 3 and version 0 equal the starting values of QuietView. The mask is held at 1, whereas
    // BM_OnMaskStep moves through the masks.
    const recognition::SymbolParameters symbol{"https://example.com/bench/mask-step", 3, 0, 1};
    const std::string path = data.path() + "preview.jpg";
    for (auto _ : state) {
        // Each iteration writes the same path again, and the decode that follows reads this file,
        // so the two calls cannot be swapped.
        renderer.RenderSymbolToPicture(symbol, recognition::PictureKind::Jpeg, path, 72);
        benchmark::DoNotOptimize(recognition::DecodeAndCropSymbol(path, picture));
    }
}
BENCHMARK(BM_PreviewRoundTrip)->Unit(benchmark::kMillisecond);

// The format must be checked before the loop, because ExportSymbol receives only a path. All
// iterations write to the same target, whose name carries no extension here.
void BM_ExportSymbol(benchmark::State& state, recognition::ExportFormat format) {
    Road road;
    road.view.setDataText("https://example.com/bench/export");
    road.view.checkExport(format);
    const std::string target = road.files.path() + "export";
    for (auto _ : state)
        road.road.ExportSymbol(target);
    if (road.view.messageShown())
        state.SkipWithError("the export failed");
}
// The second argument becomes part of the reported name, as in BM_ExportSymbol/jpg, and the third
// is passed as format.
BENCHMARK_CAPTURE(BM_ExportSymbol, jpg, recognition::ExportFormat::Jpg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportSymbol, tif, recognition::ExportFormat::Tif)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportSymbol, pdf, recognition::ExportFormat::Pdf)->Unit(benchmark::kMillisecond);

} // namespace
