// The engine's objects over the loaded layout and the prepared export. Each object handed out
// is a small wrapper that shares the state it writes, so that any release order is safe.

#include "libs/report/export_settings.h"
#include "libs/report/report_engine.h"
#include "libs/report/report_export.h"
#include "libs/report/report_layout.h"
#include "libs/report/template_blocks.h"
#include "platform/file_io.h"

#include <memory>
#include <new>
#include <string>

namespace report {

namespace {

// Runs an operation and gives fallback instead of any exception, which must not leave the engine.
template <typename Result, typename Operation> Result guarded(Result fallback, Operation operation) noexcept {
    try {
        return operation();
    } catch (...) {
        return fallback;
    }
}

// The same for an operation without a result.
template <typename Operation> void guarded(Operation operation) noexcept {
    try {
        operation();
    } catch (...) {
    }
}

std::string textOf(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

// The file name property that the export option and both of its typed views share.
void writeFileName(ExportSettings& settings, const char* path) {
    guarded([&] { settings.fileName = textOf(path); });
}

class Barcode final : public IGRBarcode {
  public:
    explicit Barcode(std::shared_ptr<BarcodeItem> item) : m_item(std::move(item)) {}
    void setText(const char* text) override {
        guarded([&] { m_item->symbol.text = textOf(text); });
    }
    void setQRCodeErrorLevel(std::int32_t level) override { m_item->symbol.errorLevel = level; }
    void setQRCodeVersion(std::int32_t version) override { m_item->symbol.version = version; }
    void setQRCodeMask(std::int32_t mask) override { m_item->symbol.mask = mask; }
    void Release() override { delete this; }

  private:
    std::shared_ptr<BarcodeItem> m_item;
};

class Control final : public IGRControl {
  public:
    explicit Control(std::shared_ptr<BarcodeItem> item) : m_item(std::move(item)) {}
    IGRBarcode* AsBarcode() override { return new (std::nothrow) Barcode(m_item); }
    void Release() override { delete this; }

  private:
    std::shared_ptr<BarcodeItem> m_item;
};

class ImageOption final : public IGRE2IMGOption {
  public:
    explicit ImageOption(std::shared_ptr<ExportSettings> settings) : m_settings(std::move(settings)) {}
    void setImageType(GRExportImageType type) override { m_settings->imageType = type; }
    void setDPI(std::int32_t dpi) override { m_settings->dpi = dpi; }
    void setFileName(const char* path) override { writeFileName(*m_settings, path); }
    void Release() override { delete this; }

  private:
    std::shared_ptr<ExportSettings> m_settings;
};

class PdfOption final : public IGRE2PDFOption {
  public:
    explicit PdfOption(std::shared_ptr<ExportSettings> settings) : m_settings(std::move(settings)) {}
    void setFileName(const char* path) override { writeFileName(*m_settings, path); }
    void Release() override { delete this; }

  private:
    std::shared_ptr<ExportSettings> m_settings;
};

class ExportOption final : public IGRExportOption {
  public:
    explicit ExportOption(std::shared_ptr<ExportSettings> settings) : m_settings(std::move(settings)) {}
    void setFileName(const char* path) override { writeFileName(*m_settings, path); }
    void setAbortShowOptionDlg(bool) override {}
    IGRE2PDFOption* AsE2PDFOption() override { return new (std::nothrow) PdfOption(m_settings); }
    IGRE2IMGOption* AsE2IMGOption() override { return new (std::nothrow) ImageOption(m_settings); }
    void Release() override { delete this; }

  private:
    std::shared_ptr<ExportSettings> m_settings;
};

std::optional<ReportLayout> loadLayout(const char* path) {
    const platform::ByteBuffer bytes = platform::readFile(textOf(path));
    const std::optional<TemplateBlock> top =
        parseTemplateBlocks(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!top)
        return std::nullopt;
    return readReportLayout(*top);
}

class Report final : public IGridppReport {
  public:
    bool LoadFromFile(const char* path) override {
        return guarded(false, [&] {
            m_layout = loadLayout(path);
            return m_layout.has_value();
        });
    }

    IGRControl* ControlByName(const char* name) override {
        return guarded<IGRControl*>(nullptr, [&]() -> IGRControl* {
            const std::string wanted = textOf(name);
            if (!m_layout)
                return nullptr;
            for (const auto& item : m_layout->items)
                if (item->name == wanted)
                    return new (std::nothrow) Control(item);
            return nullptr;
        });
    }

    IGRExportOption* PrepareExport(GRExportType type) override {
        return guarded<IGRExportOption*>(nullptr, [&]() -> IGRExportOption* {
            if (type != gretPDF && type != gretIMG)
                return nullptr;
            m_prepared = std::make_shared<ExportSettings>();
            m_prepared->type = type;
            return new (std::nothrow) ExportOption(m_prepared);
        });
    }

    bool Export(bool) override {
        return guarded(
            false, [&] { return m_layout && m_prepared != nullptr && exportReport(*m_layout, *m_prepared); });
    }

    void UnprepareExport() override { m_prepared.reset(); }
    void Release() override { delete this; }

  private:
    std::optional<ReportLayout> m_layout; // nothing until a template loaded
    std::shared_ptr<ExportSettings> m_prepared;
};

} // namespace

} // namespace report

extern "C" __attribute__((visibility("default"))) IGridppReport* CreateGridppReport() {
    return new (std::nothrow) report::Report();
}
