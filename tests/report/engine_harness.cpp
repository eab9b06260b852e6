/*
 * Drives the report engine directly, so that tests can export a symbol without the renderer class.
 * The template is written to a directory, loaded into a new report, filled with the requested
 * barcode settings and exported as a picture or PDF. Interfaces obtained from the engine are
 * counted references, so each one is released here after use.
 */
#include "engine_harness.h"

#include "build_paths.h"
#include "platform/file_io.h"
#include "recognition/report_template.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace reporttest {

namespace {

using CreateReportFn = IGridppReport* (*)();

CreateReportFn createReport() {
    static const CreateReportFn create = [] {
        void* handle = ::dlopen(testsupport::reportEngineFile, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            throw std::runtime_error(::dlerror());
        return reinterpret_cast<CreateReportFn>(::dlsym(handle, "CreateGridppReport"));
    }();
    return create;
}

} // namespace

// The first pair of parentheses fetches the engine's factory function, the second calls it. The
// holder owns that one reference until its destructor releases it.
ReportHolder::ReportHolder() : report(createReport()()) {}
ReportHolder::~ReportHolder() {
    report->Release();
}

std::string templateText() {
    const platform::ByteBuffer& bytes = recognition::reportTemplate();
    return std::string(bytes.begin(), bytes.end());
}

// Replaces the first occurrence only. If from is missing, the expectation fails and replace then
// throws, as npos lies beyond the text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string writeTemplate(const std::string& directory) {
    const std::string path = directory + "TAV.grf";
    platform::writeFile(path, recognition::reportTemplate());
    return path;
}

bool exportWithEngine(const std::string& templatePath, const ExportRequest& request) {
    ReportHolder holder;
    holder.report->LoadFromFile(templatePath.c_str());
    // A template without this control skips the barcode settings and is still exported, which lets
    // tests use altered templates.
    if (IGRControl* control = holder.report->ControlByName("bellorn")) {
        IGRBarcode* barcode = control->AsBarcode();
        control->Release();
        barcode->setText(request.text.c_str());
        barcode->setQRCodeErrorLevel(request.level);
        barcode->setQRCodeVersion(request.version);
        barcode->setQRCodeMask(request.mask);
        barcode->Release();
    }
    IGRExportOption* option = holder.report->PrepareExport(request.type);
    // An export type the engine cannot prepare ends here; holder still releases the report.
    if (option == nullptr)
        return false;
    // Any type other than gretIMG is handled as PDF, so imageType and dpi have no effect there.
    if (request.type == gretIMG) {
        IGRE2IMGOption* image = option->AsE2IMGOption();
        image->setImageType(request.imageType);
        image->setFileName(request.path.c_str());
        image->setDPI(request.dpi);
        image->Release();
    } else {
        IGRE2PDFOption* pdf = option->AsE2PDFOption();
        pdf->setFileName(request.path.c_str());
        pdf->Release();
    }
    option->setAbortShowOptionDlg(false);
    // The result is kept in a variable because the export has to be closed and its option released
    // before returning.
    const bool exported = holder.report->Export(false);
    holder.report->UnprepareExport();
    option->Release();
    return exported;
}

} // namespace reporttest
