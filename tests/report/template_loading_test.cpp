#include "decode_library_client.h"
#include "engine_harness.h"
#include "temp_dir.h"

#include "platform/file_io.h"

#include <gtest/gtest.h>

namespace reporttest {
namespace {

TEST(TemplateLoading, findsTheBarcodeItemByItsExactName) {
    testsupport::TempDir dir;
    ReportHolder holder;
    ASSERT_TRUE(holder.report->LoadFromFile(writeTemplate(dir.path()).c_str()));
    for (const char* unknown : {"BELLORN", "bellorn ", "", "Item"})
        EXPECT_EQ(holder.report->ControlByName(unknown), nullptr) << unknown;
    IGRControl* control = holder.report->ControlByName("bellorn");
    ASSERT_NE(control, nullptr);
    IGRBarcode* barcode = control->AsBarcode();
    EXPECT_NE(barcode, nullptr);
    barcode->Release();
    control->Release();
}

// Without any property written the item draws its placeholders: "BELLORN" at level H.
TEST(TemplateLoading, placeholdersComeFromTheTemplate) {
    testsupport::TempDir dir;
    ReportHolder holder;
    ASSERT_TRUE(holder.report->LoadFromFile(writeTemplate(dir.path()).c_str()));
    IGRExportOption* option = holder.report->PrepareExport(gretIMG);
    IGRE2IMGOption* image = option->AsE2IMGOption();
    image->setImageType(greitTIFF);
    image->setDPI(72);
    image->Release();
    const std::string path = dir.path() + "placeholder.tif";
    option->setFileName(path.c_str());
    EXPECT_TRUE(holder.report->Export(false));
    option->Release();
    const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(path).symbols;
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].text, "BELLORN");
    EXPECT_EQ(symbols[0].level, 3);
}

// A damaged or missing template loads nothing: no item, and an export writes no file.
TEST(TemplateLoading, damagedTemplateLoadsNothingAndExportsNothing) {
    const std::string good = templateText();
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"empty file", ""},
        {"cut in the middle", good.substr(0, 300)},
        {"last End missing", good.substr(0, good.size() - 5)},
        {"one End too many", good + "End\r\n"},
        {"no printer block", replaced(good, "\tObject Printer", "\tObject Paper")},
        {"width not a number", replaced(good, "Width=9", "Width=nine")},
        {"width zero", replaced(good, "Width=9", "Width=0")},
        {"paper width missing", replaced(good, "\t\tWidth=10\r\n", "")},
        {"not a barcode", replaced(good, "Type=Barcode", "Type=Memo")},
        {"not a QR Code", replaced(good, "BarcodeType=QRCode", "BarcodeType=Code128")},
        {"with caption", replaced(good, "CaptionPosition=None", "CaptionPosition=Below")},
        {"visible border", replaced(good, "\t\t\t\t\tWidth=0", "\t\t\t\t\tWidth=1")},
        {"name unquoted", replaced(good, "Name='bellorn'", "Name=bellorn")},
        {"line not understood", replaced(good, "Weight=400", "Weight 400")},
        {"binary bytes", std::string("\x00\xff\x01Object", 9)},
    };
    testsupport::TempDir dir;
    const std::string goodPath = writeTemplate(dir.path());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = dir.path() + "damaged.grf";
        platform::writeFile(path, platform::toByteBuffer(row.text));
        ReportHolder holder;
        ASSERT_TRUE(holder.report->LoadFromFile(goodPath.c_str()));
        EXPECT_FALSE(holder.report->LoadFromFile(path.c_str()));
        EXPECT_EQ(holder.report->ControlByName("bellorn"), nullptr);

        ExportRequest request;
        request.path = dir.path() + "out.jpg";
        EXPECT_FALSE(exportWithEngine(path, request));
        request.type = gretPDF;
        EXPECT_FALSE(exportWithEngine(path, request));
        EXPECT_FALSE(platform::pathExists(request.path));
    }
    ReportHolder holder;
    EXPECT_FALSE(holder.report->LoadFromFile((dir.path() + "missing.grf").c_str()));
    EXPECT_FALSE(holder.report->LoadFromFile(nullptr));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"TAV.grf", "damaged.grf"}));
}

// Objects handed out stay usable after the report that gave them is released.
TEST(TemplateLoading, objectsOutliveTheirReport) {
    testsupport::TempDir dir;
    auto* holder = new ReportHolder;
    ASSERT_TRUE(holder->report->LoadFromFile(writeTemplate(dir.path()).c_str()));
    IGRControl* control = holder->report->ControlByName("bellorn");
    IGRExportOption* option = holder->report->PrepareExport(gretPDF);
    delete holder;
    IGRBarcode* barcode = control->AsBarcode();
    control->Release();
    barcode->setText("after");
    barcode->Release();
    option->setFileName("/nowhere/x.pdf");
    option->Release();
}

} // namespace
} // namespace reporttest
