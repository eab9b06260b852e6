// The pixel road through the fake pixel window with real rendering: the automatic location in
// the large window, and an export with its check and SVG file for 89 modules. Pauses are counted,
// not waited, so the measured time is the work alone; work_per_pause compares it with them.
#include "fake_pixel_window_view.h"
#include "pixel/pixel_edition.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

struct PixelRoad {
    testsupport::DataDir data;
    testsupport::TempDir executable;
    testsupport::TempDir files;
    FakePixelWindowView view;
    pixel::PixelGlobals globals;
    int pausedMilliseconds = 0;
    pixel::PixelEdition edition{
        view,
        globals,
        {executable.path().substr(0, executable.path().size() - 1), data.path(), "maker.example", ""},
        [this](int milliseconds) { pausedMilliseconds += milliseconds; },
        [](const std::string&) { return false; }};

    // The large window showing a version 18 symbol (89 modules), taken in with trimming on.
    PixelRoad() {
        edition.OnPixelWindowCreated();
        view.largeChecked = true;
        edition.ToggleLargeWindow();
        testsupport::SymbolRecipe recipe{"https://example.com/bench/pixel-road"};
        recipe.version = 18;
        recipe.moduleSize = 12;
        const std::string file = files.path() + "symbol.png";
        testsupport::savePicture(testsupport::blurred(testsupport::renderSymbol(recipe), 2), file);
        view.openAnswers.push_back(file);
        edition.PixelImportPicture();
    }
};

// Reports the pauses of one pass and the share of the work in them.
void reportPauses(benchmark::State& state, const PixelRoad& road, double workMilliseconds) {
    const double pausePerPass =
        static_cast<double>(road.pausedMilliseconds) / static_cast<double>(state.iterations());
    state.counters["fixed_pause_ms"] = pausePerPass;
    state.counters["work_per_pause"] =
        workMilliseconds / static_cast<double>(state.iterations()) / pausePerPass;
}

void BM_AutoLocateModuleCount(benchmark::State& state) {
    PixelRoad road;
    road.pausedMilliseconds = 0;
    double work = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        road.edition.AutoLocateModuleCount();
        work += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!road.view.messages.empty())
        state.SkipWithError("the location failed");
    reportPauses(state, road, work);
}
BENCHMARK(BM_AutoLocateModuleCount)->Unit(benchmark::kMillisecond);

void BM_ExportAndWriteSvg89(benchmark::State& state) {
    PixelRoad road;
    road.view.moduleCount = "89";
    road.edition.ApplyModuleCount();
    road.pausedMilliseconds = 0;
    const std::string target = road.files.path() + "symbol.svg";
    double work = 0;
    for (auto _ : state) {
        road.view.saveAnswers.push_back(target);
        const auto start = std::chrono::steady_clock::now();
        road.edition.ExportVectorFile();
        road.edition.WriteSvgFile();
        work += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!road.view.messages.empty() || road.view.confirmEnabled != true)
        state.SkipWithError("the export failed its check");
    reportPauses(state, road, work);
}
BENCHMARK(BM_ExportAndWriteSvg89)->Unit(benchmark::kMillisecond);

} // namespace
