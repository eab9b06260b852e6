// The automatic location of a version 10 symbol (57 modules) in the real pixel window: every
// candidate resizes the picture box and captures the window's own rendering of it. The pauses
// of the location are counted, not waited, so the time measured is the work besides them.
#include "build_paths.h"
#include "pixel/pixel_edition.h"
#include "pixel/window/pixel_window.h"
#include "symbol_fixtures.h"

#include <QApplication>
#include <QBuffer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

platform::ByteBuffer pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    picture.save(&device, "PNG");
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

void BM_AutoLocateInTheWindow(benchmark::State& state) {
    pixelwindow::PixelWindow window(
        {QStringLiteral("http://www.bellorn.example"), [] {}, [](QWidget*, const QString&) {}});
    pixel::PixelGlobals globals;
    int pausedMilliseconds = 0;
    pixel::PixelEdition edition(
        window, globals,
        {testsupport::binaryDirectory, std::string(testsupport::binaryDirectory) + "/", "www.bellorn.example",
         "http://www.bellorn.example"},
        [&pausedMilliseconds](int milliseconds) { pausedMilliseconds += milliseconds; },
        [](const std::string&) { return false; });
    window.show();
    edition.OnPixelWindowCreated();
    // The symbol as an intake leaves it: trimmed to its modules, a few pixels a module.
    window.setPicture(pngOf(
        testsupport::renderSymbol({"https://example.com/bench/pixel-window?v=10", {}, 1, 10, -1, 4, 0})));

    double workSeconds = 0;
    int iterations = 0;
    for (auto _ : state) {
        pausedMilliseconds = 0;
        const auto start = std::chrono::steady_clock::now();
        edition.AutoLocateModuleCount();
        workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++iterations;
        if (window.moduleCountText() != "57")
            state.SkipWithError("the location did not find 57 modules");
    }
    state.counters["pause_ms"] = pausedMilliseconds;
    state.counters["work_ms"] = workSeconds * 1000.0 / iterations;
    state.counters["work_per_pause"] = workSeconds * 1000.0 / iterations / pausedMilliseconds;
}

BENCHMARK(BM_AutoLocateInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
