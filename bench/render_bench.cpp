// Rendering side by side: a preview render with its decode, the bare work it wraps, and the
// three export renders. Run by hand after a full build (it loads the built gregn6.dll and tavok.dll).

#include "build_paths.h"
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/symbol_renderer.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <cstring>
#include <qrcodegen/qrcodegen.hpp>

namespace {

const std::string benchText = "BELLORN 0123456789";

recognition::SymbolParameters symbolOfVersion(int version) { return {benchText, 1, version, 0}; }

// (a) The preview's render at 72 dpi and the decode of the written picture.
void previewRenderAndDecode(benchmark::State& state) {
    testsupport::DataDir data;
    tavok::setDecodeLibraryDirectory(data.path());
    recognition::SymbolRenderer renderer(data.path(), testsupport::binaryDirectory);
    const std::string path = data.path() + "preview.jpg";
    for (auto _ : state) {
        renderer.RenderSymbolToPicture(symbolOfVersion(static_cast<int>(state.range(0))), recognition::PictureKind::Jpeg,
                                       path, 72);
        std::vector<std::string> texts;
        std::vector<std::int32_t> levels, versions, x0, y0, x1, y1, x2, y2, x3, y3;
        std::int32_t count = 0;
        if (tavok::开始解码二维码(path, texts, levels, versions, count, x0, y0, x1, y1, x3, y3, x2, y2) != 0)
            state.SkipWithError("the preview did not decode");
        platform::deleteFile(path);
    }
}

// (b) The same work without files or libraries in between: encode, draw, JPEG in memory,
// decode of the drawn pixels.
void bareEncodeDrawDecode(benchmark::State& state) {
    const int version = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // As the engine encodes: the level as asked, the encoder's own mask choice.
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeSegments(
            qrcodegen::QrSegment::makeSegments(benchText.c_str()), qrcodegen::QrCode::Ecc::MEDIUM, version, version,
            -1, false);
        const int moduleSize = 255 / code.getSize();
        const int origin = 14 + (255 - code.getSize() * moduleSize) / 2;
        QImage image(283, 283, QImage::Format_Grayscale8);
        image.fill(0xff);
        for (int y = 0; y < code.getSize(); ++y)
            for (int x = 0; x < code.getSize(); ++x)
                if (code.getModule(x, y))
                    for (int line = 0; line < moduleSize; ++line)
                        std::memset(image.scanLine(origin + y * moduleSize + line) + origin + x * moduleSize, 0,
                                    static_cast<std::size_t>(moduleSize));
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        QImageWriter writer(&jpeg, "jpeg");
        writer.setQuality(100);
        writer.write(image);
        benchmark::DoNotOptimize(jpeg.data().size());
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(image.bytesPerLine()));
        if (!ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode)).isValid())
            state.SkipWithError("the drawn symbol did not decode");
    }
}

// (c) The export renders: 350 dpi JPEG and TIFF, and PDF.
void exportRender(benchmark::State& state) {
    testsupport::TempDir data;
    recognition::SymbolRenderer renderer(data.path(), testsupport::binaryDirectory);
    const recognition::SymbolParameters symbol = symbolOfVersion(static_cast<int>(state.range(1)));
    const int kind = static_cast<int>(state.range(0));
    const std::string path = data.path() + "export";
    for (auto _ : state) {
        if (kind == 0)
            renderer.RenderSymbolToPdf(symbol, path);
        else
            renderer.RenderSymbolToPicture(symbol, static_cast<recognition::PictureKind>(kind), path, 350);
        if (platform::fileSize(path) <= 0)
            state.SkipWithError("nothing was written");
        platform::deleteFile(path);
    }
    state.SetLabel(kind == 0 ? "PDF" : kind == 3 ? "JPEG 350 dpi" : "TIFF 350 dpi");
}

} // namespace

BENCHMARK(previewRenderAndDecode)->ArgName("version")->Arg(5)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(bareEncodeDrawDecode)->ArgName("version")->Arg(5)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(exportRender)->ArgNames({"kind", "version"})->ArgsProduct({{3, 5, 0}, {5, 40}})->Unit(benchmark::kMillisecond);
