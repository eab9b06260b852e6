#include "engine_harness.h"
#include "temp_dir.h"

#include "platform/file_io.h"

#include <gtest/gtest.h>

namespace reporttest {
namespace {

// Every export that cannot be done returns false and leaves no file, not even a partial one.
TEST(ExportFailure, failedExportLeavesNoFile) {
    testsupport::TempDir dir;
    const std::string templatePath = writeTemplate(dir.path());
    const std::string target = dir.path() + "out";
    const struct {
        const char* name;
        ExportRequest request;
    } rows[] = {
        {"empty text", {.text = "", .path = target}},
        {"too long for level H", {.text = std::string(1274, 'a'), .level = 4, .path = target}},
        {"too long for level L", {.text = std::string(2954, 'a'), .level = 1, .path = target}},
        {"level 0", {.level = 0, .path = target}},
        {"level 5", {.level = 5, .path = target}},
        {"BMP picture", {.imageType = greitBMP, .path = target}},
        {"dpi 0", {.dpi = 0, .path = target}},
        {"negative dpi", {.dpi = -72, .path = target}},
        {"page beyond memory", {.dpi = 1000000, .path = target}},
        {"module below a pixel", {.text = std::string(2900, 'a'), .dpi = 30, .path = target}},
        {"missing directory", {.path = dir.path() + "absent/out"}},
        {"path is a directory", {.path = dir.path()}},
        {"empty path", {.path = ""}},
        {"pdf into missing directory", {.type = gretPDF, .path = dir.path() + "absent/out.pdf"}},
        {"not a picture or pdf", {.type = gretXLS, .path = target}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(exportWithEngine(templatePath, row.request));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"TAV.grf"});
    }
}

// A failed export keeps what the file held; a good one replaces it whole.
TEST(ExportFailure, existingFileIsKeptOnFailureAndReplacedOnSuccess) {
    testsupport::TempDir dir;
    const std::string templatePath = writeTemplate(dir.path());
    ExportRequest request;
    request.path = dir.path() + "out.jpg";
    platform::writeFile(request.path, platform::toByteBuffer("old"));
    request.text = "";
    EXPECT_FALSE(exportWithEngine(templatePath, request));
    EXPECT_EQ(platform::readFile(request.path), platform::toByteBuffer("old"));
    request.text = "new";
    EXPECT_TRUE(exportWithEngine(templatePath, request));
    EXPECT_GT(platform::fileSize(request.path), 1000);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"TAV.grf", "out.jpg"}));
}

// Export before any template or without a prepared export writes nothing.
TEST(ExportFailure, exportWithoutTemplateOrPreparationFails) {
    ReportHolder empty;
    EXPECT_EQ(empty.report->ControlByName("bellorn"), nullptr);
    EXPECT_FALSE(empty.report->Export(false));
    testsupport::TempDir dir;
    ReportHolder loaded;
    ASSERT_TRUE(loaded.report->LoadFromFile(writeTemplate(dir.path()).c_str()));
    EXPECT_FALSE(loaded.report->Export(false));
    IGRExportOption* option = loaded.report->PrepareExport(gretIMG);
    option->setFileName((dir.path() + "x.jpg").c_str());
    loaded.report->UnprepareExport();
    EXPECT_FALSE(loaded.report->Export(false));
    option->Release();
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"TAV.grf"});
}

} // namespace
} // namespace reporttest
