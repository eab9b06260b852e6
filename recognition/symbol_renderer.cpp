#include "recognition/symbol_renderer.h"

#include "libs/report/report_engine.h"
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "recognition/report_template.h"

#include <dlfcn.h>
#include <memory>

namespace recognition {

namespace {

using CreateReportFn = IGridppReport* (*)();

constexpr const char* templateFileName = "TAV.grf";
constexpr const char* barcodeItemName = "bellorn";

template <typename Object> struct Releaser {
    void operator()(Object* object) const { object->Release(); }
};
// An engine object released when it goes out of scope (or is reset).
template <typename Object> using Held = std::unique_ptr<Object, Releaser<Object>>;

// One property write on a fresh barcode view of the item, every object released right after.
template <typename Write> void writeBarcodeProperty(IGridppReport& report, Write write) {
    Held<IGRControl> control(report.ControlByName(barcodeItemName));
    if (control == nullptr)
        return;
    Held<IGRBarcode> barcode(control->AsBarcode());
    control.reset();
    if (barcode != nullptr)
        write(*barcode);
}

void SetBarcodeProperties(IGridppReport& report, const SymbolParameters& symbol) {
    // Text that is not code page 936 reaches the engine as the empty text, which it does not draw.
    const std::string text = platform::cp936ToUtf8(symbol.dataText).value_or(std::string());
    writeBarcodeProperty(report, [&](IGRBarcode& barcode) { barcode.setText(text.c_str()); });
    writeBarcodeProperty(report, [&](IGRBarcode& barcode) { barcode.setQRCodeErrorLevel(symbol.levelIndex + 1); });
    writeBarcodeProperty(report, [&](IGRBarcode& barcode) { barcode.setQRCodeVersion(symbol.versionIndex); });
    writeBarcodeProperty(report, [&](IGRBarcode& barcode) { barcode.setQRCodeMask(symbol.maskIndex); });
}

template <typename Write> void writeImageOption(IGRExportOption& option, Write write) {
    if (Held<IGRE2IMGOption> view{option.AsE2IMGOption()})
        write(*view);
}

// The render sequence around the export options that writeOptions sets; without an engine
// only the template is written and deleted again.
template <typename WriteOptions>
void render(CreateReportFn createReport, const std::string& dataDirectory, const SymbolParameters& symbol,
            GRExportType type, WriteOptions writeOptions) {
    const std::string templatePath = dataDirectory + templateFileName;
    platform::writeFile(templatePath, reportTemplate());
    Held<IGridppReport> report(createReport != nullptr ? createReport() : nullptr);
    Held<IGRExportOption> option;
    if (report != nullptr) {
        report->LoadFromFile(templatePath.c_str());
        SetBarcodeProperties(*report, symbol);
        option.reset(report->PrepareExport(type));
        if (option != nullptr) {
            writeOptions(*option);
            option->setAbortShowOptionDlg(false);
        }
        report->Export(false);
        report->UnprepareExport();
    }
    platform::deleteFile(templatePath);
    report.reset();
    option.reset();
}

} // namespace

// The engine library; create stays null when it cannot be used.
struct SymbolRenderer::Engine {
    void* handle = nullptr;
    CreateReportFn create = nullptr;

    explicit Engine(const std::string& directory) {
        // Never unmapped: the drawing libraries that the engine pulls in keep process-wide state
        // that does not survive their unloading.
        handle = ::dlopen((directory + "/gregn6.dll").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle != nullptr)
            create = reinterpret_cast<CreateReportFn>(::dlsym(handle, "CreateGridppReport"));
    }
    ~Engine() {
        if (handle != nullptr)
            ::dlclose(handle);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
};

SymbolRenderer::SymbolRenderer(std::string dataDirectory, std::string engineDirectory)
    : m_dataDirectory(std::move(dataDirectory)), m_engineDirectory(std::move(engineDirectory)) {}

SymbolRenderer::~SymbolRenderer() = default;

SymbolRenderer::CreateReportFn SymbolRenderer::createReport() {
    // An engine that could not be used is looked for again, so that one copied in later is found.
    if (m_engine == nullptr || m_engine->create == nullptr)
        m_engine = std::make_unique<Engine>(m_engineDirectory);
    return m_engine->create;
}

void SymbolRenderer::RenderSymbolToPicture(const SymbolParameters& symbol, PictureKind kind, const std::string& path,
                                           int dpi) {
    render(createReport(), m_dataDirectory, symbol, gretIMG, [&](IGRExportOption& option) {
        writeImageOption(option, [&](IGRE2IMGOption& view) { view.setImageType(static_cast<GRExportImageType>(kind)); });
        writeImageOption(option, [&](IGRE2IMGOption& view) { view.setFileName(path.c_str()); });
        writeImageOption(option, [&](IGRE2IMGOption& view) { view.setDPI(dpi); });
    });
}

void SymbolRenderer::RenderSymbolToPdf(const SymbolParameters& symbol, const std::string& path) {
    render(createReport(), m_dataDirectory, symbol, gretPDF, [&](IGRExportOption& option) {
        if (Held<IGRE2PDFOption> view{option.AsE2PDFOption()})
            view->setFileName(path.c_str());
    });
}

} // namespace recognition
