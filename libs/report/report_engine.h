#pragma once

#include <cstdint>

// The report engine's objects as the program drives them. Every object handed out is owned by
// the caller and ends with Release(); objects stay usable in any release order. Texts are
// UTF-8, zero-terminated. No exception leaves the engine.

enum GRExportType : std::int32_t {
    gretXLS = 1,
    gretTXT = 2,
    gretHTM = 3,
    gretRTF = 4,
    gretPDF = 5,
    gretCSV = 6,
    gretIMG = 7,
};

enum GRExportImageType : std::int32_t {
    greitBMP = 1,
    greitPNG = 2,
    greitJPEG = 3,
    greitGIF = 4,
    greitTIFF = 5,
};

// A QR Code barcode item of the report.
class IGRBarcode {
  public:
    virtual void setText(const char* text) = 0;
    // 1 L, 2 M, 3 Q, 4 H; another value makes the export fail.
    virtual void setQRCodeErrorLevel(std::int32_t level) = 0;
    // 1..40: the smallest version at or above it that holds the text; any other value: the smallest.
    virtual void setQRCodeVersion(std::int32_t version) = 0;
    // 1..8: mask pattern 0..7; any other value: the standard's automatic choice.
    virtual void setQRCodeMask(std::int32_t mask) = 0;
    virtual void Release() = 0;

  protected:
    ~IGRBarcode() = default;
};

// An item of the report, found by its name.
class IGRControl {
  public:
    // Null when the item is not a barcode.
    virtual IGRBarcode* AsBarcode() = 0;
    virtual void Release() = 0;

  protected:
    ~IGRControl() = default;
};

// The options of a picture export.
class IGRE2IMGOption {
  public:
    // greitJPEG or greitTIFF; another type makes the export fail.
    virtual void setImageType(GRExportImageType type) = 0;
    // Dots per inch, above 0.
    virtual void setDPI(std::int32_t dpi) = 0;
    virtual void setFileName(const char* path) = 0;
    virtual void Release() = 0;

  protected:
    ~IGRE2IMGOption() = default;
};

// The options of a PDF export.
class IGRE2PDFOption {
  public:
    virtual void setFileName(const char* path) = 0;
    virtual void Release() = 0;

  protected:
    ~IGRE2PDFOption() = default;
};

// The options of the export that PrepareExport began.
class IGRExportOption {
  public:
    virtual void setFileName(const char* path) = 0;
    // The engine shows no option dialog at all; the value is accepted and has no effect.
    virtual void setAbortShowOptionDlg(bool abort) = 0;
    virtual IGRE2PDFOption* AsE2PDFOption() = 0;
    virtual IGRE2IMGOption* AsE2IMGOption() = 0;
    virtual void Release() = 0;

  protected:
    ~IGRExportOption() = default;
};

// One report: a template with its items, exported to a file.
class IGridppReport {
  public:
    // Reads the template file; false when it is missing or not a template the engine can draw,
    // and the report then holds no items.
    virtual bool LoadFromFile(const char* path) = 0;
    // Null when no item has that name.
    virtual IGRControl* ControlByName(const char* name) = 0;
    // Begins an export of the type (gretPDF or gretIMG); null for another type.
    virtual IGRExportOption* PrepareExport(GRExportType type) = 0;
    // Writes the whole file before it returns, or nothing (false). The written file is never
    // opened, whatever doneOpen says.
    virtual bool Export(bool doneOpen) = 0;
    virtual void UnprepareExport() = 0;
    virtual void Release() = 0;

  protected:
    ~IGridppReport() = default;
};

// A new, empty report; null only when out of memory.
extern "C" IGridppReport* CreateGridppReport();
