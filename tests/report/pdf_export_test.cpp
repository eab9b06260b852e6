#include "decode_library_client.h"
#include "engine_harness.h"
#include "symbol_grid.h"
#include "temp_dir.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace reporttest {
namespace {

std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[4096];
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
            output.append(chunk, n);
        ::pclose(pipe);
    }
    return output;
}

constexpr double tenCentimetresInPoints = 100 / 25.4 * 72;
constexpr double pointsIn100thMillimetre = 0.01 / 25.4 * 72;

struct PageSize {
    double width = 0;
    double height = 0;
};

// The page size in points that pdfinfo prints.
PageSize pageSizeIn(const std::string& info) {
    PageSize size;
    const std::size_t line = info.find("Page size:");
    if (line != std::string::npos)
        std::sscanf(info.c_str() + line, "Page size: %lf x %lf pts", &size.width, &size.height);
    return size;
}

// One 10 x 10 cm page of vector rectangles, no picture in it, whose rendering decodes with the
// symbol centred in the 9 cm square.
TEST(PdfExport, oneVectorPageThatRendersToTheSymbol) {
    const struct {
        const char* name;
        std::string text;
        int level;
        int version;
    } rows[] = {
        {"version 1", "PDF", 4, 1},
        {"version 40", std::string(2000, 'x'), 1, 40},
        {"chinese", "中文数据", 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TempDir dir;
        ExportRequest request;
        request.type = gretPDF;
        request.text = row.text;
        request.level = row.level;
        request.version = row.version;
        request.path = dir.path() + "page.pdf";
        ASSERT_TRUE(exportWithEngine(writeTemplate(dir.path()), request));

        const std::string info = commandOutput("pdfinfo '" + request.path + "'");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        const PageSize size = pageSizeIn(info);
        EXPECT_NEAR(size.width, tenCentimetresInPoints, pointsIn100thMillimetre) << info;
        EXPECT_NEAR(size.height, tenCentimetresInPoints, pointsIn100thMillimetre) << info;
        const std::string images = commandOutput("pdfimages -list '" + request.path + "'");
        EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images; // the header only

        ASSERT_EQ(std::system(("pdftoppm -r 150 -png -singlefile '" + request.path + "' '" + dir.path() + "page'").c_str()), 0);
        const std::string png = dir.path() + "page.png";
        const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(png).symbols;
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0].text, row.text);
        EXPECT_EQ(symbols[0].level, row.level - 1);
        if (row.version != 0) {
            EXPECT_EQ(symbols[0].version, row.version);
        }

        const QImage image(QString::fromStdString(png));
        ASSERT_EQ(image.width(), 591); // 10 cm at 150 dpi
        const QRect bounds = darkBounds(image);
        EXPECT_NEAR(bounds.left(), 30, 1); // 0.5 cm
        EXPECT_NEAR(bounds.top(), 30, 1);
        EXPECT_NEAR(bounds.width(), 531, 2); // 9 cm
        EXPECT_NEAR(bounds.height(), 531, 2);
    }
}

} // namespace
} // namespace reporttest
