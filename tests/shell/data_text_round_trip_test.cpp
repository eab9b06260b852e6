#include "platform/cp936_text.h"
#include "shell/data_text_box.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    const char* name;
    std::string text;
};

// A text set by the program comes back byte for byte, whatever its line breaks.
TEST(DataTextBox, GivesBackTheProgramsTextByteForByte) {
    const RoundTrip cases[] = {
        {"CR LF", "WIFI:S:home;\r\nT:WPA;\r\n"},
        {"LF alone", "line one\nline two"},
        {"CR alone", "one\rtwo"},
        {"blank lines", "\r\n\r\n\r\n"},
        {"Chinese", platform::utf8ToCp936UntilUnmappable("第一行\r\n第二行")},
        {"empty", ""},
    };
    shell::DataTextBox box(nullptr);
    for (const RoundTrip& trip : cases) {
        SCOPED_TRACE(trip.name);
        box.setCp936Text(trip.text);
        EXPECT_EQ(box.cp936Text(), trip.text);
    }
}

TEST(DataTextBox, ShowsTheTextOnItsLines) {
    shell::DataTextBox box(nullptr);
    box.setCp936Text(platform::utf8ToCp936UntilUnmappable("第一行\r\n第二行"));
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("第一行\n第二行"));
}

// What the user types comes back with CR LF at each line break, as on Windows.
TEST(DataTextBox, GivesTypedLineBreaksAsCrLf) {
    shell::DataTextBox box(nullptr);
    box.setCp936Text("a\nb");
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "c");
    EXPECT_EQ(box.cp936Text(), "a\r\nb\r\nc");
}

} // namespace
