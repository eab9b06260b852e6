/*
 * Translates numeric message-box flags into a modal QMessageBox and its answer back into a
 * MessageBoxButton.
 */
#include "shell/message_boxes.h"

#include <QMessageBox>
#include <QString>

namespace shell {

namespace {
constexpr int yesNoFlag = 4;
constexpr int informationFlag = 0x40;
} // namespace

online::MessageBoxButton showMessageBox(QWidget* owner, const std::string& text, const std::string& title,
                                        int flags) {
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    // Icon and buttons are tested as separate bits, so 0x44 gives Yes and No with the information
    // icon.
    box.setIcon((flags & informationFlag) != 0 ? QMessageBox::Information : QMessageBox::NoIcon);
    if ((flags & yesNoFlag) != 0) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result but Yes, such as closing the box, counts as No.
        return box.exec() == QMessageBox::Yes ? online::MessageBoxButton::Yes : online::MessageBoxButton::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return online::MessageBoxButton::Ok;
}

} // namespace shell
