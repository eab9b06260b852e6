#include "engine_harness.h"
#include "fuzz_application.h"
#include "fuzz_target.h"
#include "platform/file_io.h"
#include "temp_dir.h"

#include <array>
#include <cstdlib>

// The report engine's template reader and exports: the input's first byte chooses the export
// (PDF, or a JPEG or TIFF picture at the export's 350 dpi or the preview's 72 dpi), the rest is
// the template file. The engine writes the whole file and says so, or writes nothing.
namespace {

struct Export {
    GRExportType type;
    GRExportImageType imageType;
    std::int32_t dpi;
    const char* fileName;
};

constexpr std::array<Export, 4> exports{{
    {gretPDF, greitJPEG, 72, "page.pdf"},
    {gretIMG, greitJPEG, 350, "page.jpg"},
    {gretIMG, greitTIFF, 350, "page.tif"},
    {gretIMG, greitJPEG, 72, "preview.jpg"},
}};

const testsupport::TempDir& folder() {
    static const testsupport::TempDir made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Export& chosen = exports[data[0] % exports.size()];
    const std::string templatePath = folder().path() + "TAV.grf";
    if (!platform::writeFile(templatePath, platform::ByteBuffer(data + 1, data + size)))
        std::abort();
    reporttest::ExportRequest request;
    request.type = chosen.type;
    request.imageType = chosen.imageType;
    request.dpi = chosen.dpi;
    request.path = folder().path() + chosen.fileName;
    const bool exported = reporttest::exportWithEngine(templatePath, request);
    const std::int64_t written = platform::fileSize(request.path);
    if (exported ? written <= 0 : written != -1)
        std::abort();
    platform::deleteFile(request.path);
    platform::deleteFile(templatePath);
    return 0;
}
