#include "engine_harness.h"
#include "platform/file_io.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace reporttest {
namespace {

// The program's template with the item's place and size lines replaced.
std::string itemAt(const std::string& left, const std::string& top, const std::string& width,
                   const std::string& height) {
    std::string text = templateText();
    text = replaced(text, "\t\t\tLeft=0.5\r\n", "\t\t\tLeft=" + left + "\r\n");
    text = replaced(text, "\t\t\tTop=0.5\r\n", "\t\t\tTop=" + top + "\r\n");
    text = replaced(text, "\t\t\tWidth=9\r\n", "\t\t\tWidth=" + width + "\r\n");
    return replaced(text, "\t\t\tHeight=9\r\n", "\t\t\tHeight=" + height + "\r\n");
}

// Items near the int range at 350 dpi, off the paper or with vanishing modules fail every
// export and leave no file; items that just fit the paper are drawn.
TEST(HostileTemplate, itemsThatDoNotFitThePaperFailEveryExport) {
    const struct {
        const char* name;
        std::string text;
        bool drawn;
    } rows[] = {
        {"left just short of the int range", itemAt("15584594.9", "0.5", "9", "9"), false},
        {"size beyond the int range", itemAt("0.5", "0.5", "15584595.5", "15584595.6"), false},
        {"size that wraps to negative", itemAt("9.434", "9.434", "31169183.98", "31169183.98"), false},
        {"left far beyond double's pixels", itemAt("1e300", "0.5", "9", "9"), false},
        {"size far beyond double's pixels", itemAt("0", "0", "1e300", "1e300"), false},
        {"left of the paper", itemAt("-0.1", "0.5", "9", "9"), false},
        {"above the paper", itemAt("0.5", "-15584594.9", "9", "9"), false},
        {"over the right edge", itemAt("1.1", "0.5", "9", "9"), false},
        {"modules below a pixel", itemAt("0.5", "0.5", "0.01", "0.01"), false},
        {"paper beyond the int range",
         replaced(templateText(), "\t\tWidth=10\r\n", "\t\tWidth=15584595.5\r\n"), false},
        {"the whole paper", itemAt("0", "0", "10", "10"), true},
        {"touching the right and bottom edges", itemAt("1", "1", "9", "9"), true},
        {"the program's own template", templateText(), true},
    };
    const struct {
        const char* name;
        GRExportType type;
        GRExportImageType imageType;
    } exports[] = {
        {"JPG", gretIMG, greitJPEG},
        {"TIF", gretIMG, greitTIFF},
        {"PDF", gretPDF, greitJPEG},
    };
    testsupport::TempDir dir;
    const std::string templatePath = dir.path() + "hostile.grf";
    const std::string target = dir.path() + "out";
    for (const auto& row : rows) {
        platform::writeFile(templatePath, platform::toByteBuffer(row.text));
        for (const auto& kind : exports) {
            SCOPED_TRACE(std::string(row.name) + ", " + kind.name);
            ExportRequest request;
            request.type = kind.type;
            request.imageType = kind.imageType;
            request.dpi = 350;
            request.path = target;
            EXPECT_EQ(exportWithEngine(templatePath, request), row.drawn);
            EXPECT_EQ(platform::fileSize(target) > 0, row.drawn);
            platform::deleteFile(target);
        }
    }
}

} // namespace
} // namespace reporttest
