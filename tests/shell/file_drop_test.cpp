#include "shell/dropped_files.h"
#include "shell_fixture.h"
#include "symbol_fixtures.h"

#include <QDropEvent>
#include <QMimeData>

namespace shelltest {
namespace {

struct UriListCase {
    const char* name;
    QByteArray uriList;
    std::string paths;
};

TEST(DroppedLocalPaths, TakesTheLocalFilesAsTheSystemsBytesJoinedByCrLf) {
    const UriListCase cases[] = {
        {"one file", "file:///tmp/a.png\r\n", "/tmp/a.png"},
        {"two files", "file:///tmp/a.png\r\nfile:///tmp/b.jpg\r\n", "/tmp/a.png\r\n/tmp/b.jpg"},
        {"escaped blank and UTF-8", "file:///tmp/%E4%BA%8C%20code.png", "/tmp/\xE4\xBA\x8C code.png"},
        {"bytes that are no UTF-8", "file:///tmp/%B6%FE.png", "/tmp/\xB6\xFE.png"},
        {"localhost", "file://localhost/tmp/a.png", "/tmp/a.png"},
        {"comment and web address skipped", "# list\r\nhttp://x.example/a.png\r\nfile:///tmp/a.png",
         "/tmp/a.png"},
        {"other host skipped", "file://elsewhere/tmp/a.png", ""},
        {"nothing", "", ""},
    };
    for (const UriListCase& drop : cases) {
        SCOPED_TRACE(drop.name);
        EXPECT_EQ(shell::droppedLocalPaths(drop.uriList), drop.paths);
    }
}

// A drop lands on the nearest widget under the pointer that takes drops; for every control
// of the window, that is the window itself.
TEST_F(MainWindowTest, EveryControlLeavesDropsToTheWindow) {
    for (QWidget* child : window().centralWidget()->findChildren<QWidget*>()) {
        SCOPED_TRACE(child->objectName().toStdString());
        EXPECT_FALSE(child->acceptDrops());
    }
    EXPECT_TRUE(window().acceptDrops());
}

TEST_F(MainWindowTest, DroppedFilesReachTheMainRoad) {
    const std::string picture = m_home.path() + "dropped symbol.png";
    ASSERT_TRUE(testsupport::savePicture(testsupport::renderSymbol({"DROPPED"}), picture));
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + QByteArray::fromStdString(picture).toPercentEncoding("/") +
                     "\r\nfile:///tmp/second.png\r\n");

    const QPoint point(100, 50);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);

    EXPECT_EQ(window().dataText(), "DROPPED");
    EXPECT_EQ(window().mainRoad().currentPicturePath(), picture) << "the first path is taken";
    EXPECT_TRUE(showsPicture("图片框原"));
    EXPECT_TRUE(showsPicture("图片框后"));
}

TEST_F(MainWindowTest, ADropWithoutFilesSaysSo) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "http://x.example/a.png\r\n");
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    QDropEvent drop(QPointF(100, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{"没有接收到文件"});
}

} // namespace
} // namespace shelltest
