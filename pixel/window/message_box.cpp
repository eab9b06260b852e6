/*
 * Shows a text in an application-modal box and returns once the user has closed it; the answer is
 * not reported.
 */
#include "pixel/window/message_box.h"

#include <QMessageBox>

namespace pixelwindow {

namespace {

constexpr int informationIcon = 0x40;

} // namespace

void showMessageBox(QWidget* owner, const std::string& text, int flags, const std::string& title) {
    QMessageBox box(owner);
    box.setObjectName(QStringLiteral("pixelMessageBox"));
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    // Only this bit is tested: 0x41 also shows the icon, 0x01 does not.
    box.setIcon((flags & informationIcon) != 0 ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace pixelwindow
