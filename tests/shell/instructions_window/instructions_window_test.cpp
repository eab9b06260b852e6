#include "http_test_server.h"
#include "shell/instructions_window_opener.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// What the instructions window showed while it was open.
struct Seen {
    bool opened = false;
    bool modal = false;
    QString title;
    QSize size;
    QRect viewGeometry;
    QPoint position;
    QUrl address;
    bool loadFinished = false;
    bool loadSucceeded = true;
};

// Watches for the modal instructions window, notes what it shows, and closes it once its page
// has finished loading (or after a bound, so that a fault ends as a failure).
Seen openAndWatch(QWidget& owner, const std::string& address, std::optional<QPoint> position = std::nullopt) {
    Seen seen;
    QTimer watch;
    watch.setInterval(20);
    int ticks = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        auto* view = dialog->findChild<QWebEngineView*>(QString::fromUtf8("超文本浏览框1"));
        if (!seen.opened && view != nullptr) {
            seen.opened = true;
            seen.modal = dialog->isModal();
            seen.title = dialog->windowTitle();
            seen.size = dialog->size();
            seen.position = dialog->pos();
            seen.viewGeometry = view->geometry();
            QObject::connect(view, &QWebEngineView::loadFinished, dialog, [&seen, dialog](bool ok) {
                seen.loadFinished = true;
                seen.loadSucceeded = ok;
                dialog->reject();
            });
        }
        if (view != nullptr)
            seen.address = view->url();
        if (++ticks > 1500)
            dialog->reject();
    });
    watch.start();
    shell::openInstructionsWindow(&owner, address, position);
    return seen;
}

TEST(InstructionsWindow, OpensModalOverItsOwnerAndShowsTheViewsOwnPageWhenTheSiteIsDown) {
    QWidget owner;
    owner.show();
    const std::string address = "http://" + onlinetest::unreachableHost() + "/jcb.php";
    const Seen seen = openAndWatch(owner, address);
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title, QString::fromUtf8("使用说明"));
    EXPECT_EQ(seen.size, QSize(960, 650));
    EXPECT_EQ(seen.viewGeometry, QRect(8, 5, 940, 606));
    EXPECT_EQ(seen.address, QUrl(QString::fromStdString(address)));
    EXPECT_TRUE(seen.loadFinished);
    EXPECT_FALSE(seen.loadSucceeded);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed again";
}

TEST(InstructionsWindow, StandsWhereItsCallerPlacesIt) {
    QWidget owner;
    owner.show();
    const Seen seen = openAndWatch(owner, "http://" + onlinetest::unreachableHost() + "/jca.php", QPoint(50, 50));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.position, QPoint(50, 50));
}

} // namespace
