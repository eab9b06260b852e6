#include "recognition/report_template.h"

#include <string_view>

namespace recognition {

namespace {

// The font name 宋体 is written in code page 936 bytes.
constexpr std::string_view templateText = "Object Report\r\n"
                                          "\tVersion='6.0.0.2'\r\n"
                                          "\tTitle='BELLORN'\r\n"
                                          "\tObject Font\r\n"
                                          "\t\tName='\xCB\xCE\xCC\xE5'\r\n"
                                          "\t\tSize=105000,0\r\n"
                                          "\t\tWeight=400\r\n"
                                          "\t\tCharset=134\r\n"
                                          "\tEnd\r\n"
                                          "\tObject Printer\r\n"
                                          "\t\tSize=256\r\n"
                                          "\t\tWidth=10\r\n"
                                          "\t\tHeight=10\r\n"
                                          "\t\tLeftMargin=0\r\n"
                                          "\t\tTopMargin=0\r\n"
                                          "\t\tRightMargin=0\r\n"
                                          "\t\tBottomMargin=0\r\n"
                                          "\tEnd\r\n"
                                          "\tItems Control\r\n"
                                          "\t\tItem\r\n"
                                          "\t\t\tType=Barcode\r\n"
                                          "\t\t\tName='bellorn'\r\n"
                                          "\t\t\tLeft=0.5\r\n"
                                          "\t\t\tTop=0.5\r\n"
                                          "\t\t\tWidth=9\r\n"
                                          "\t\t\tHeight=9\r\n"
                                          "\t\t\tObject Border\r\n"
                                          "\t\t\t\tObject Pen\r\n"
                                          "\t\t\t\t\tWidth=0\r\n"
                                          "\t\t\t\tEnd\r\n"
                                          "\t\t\tEnd\r\n"
                                          "\t\t\tBarcodeType=QRCode\r\n"
                                          "\t\t\tCaptionPosition=None\r\n"
                                          "\t\t\tText='BELLORN'\r\n"
                                          "\t\t\tQRCodeErrorLevel=4\r\n"
                                          "\t\tEnd\r\n"
                                          "\tEnd\r\n"
                                          "End\r\n";
static_assert(templateText.size() == 543);

} // namespace

const platform::ByteBuffer& reportTemplate() {
    static const platform::ByteBuffer bytes = platform::toByteBuffer(templateText);
    return bytes;
}

} // namespace recognition
