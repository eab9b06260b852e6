/*
 * Builds the panel for exporting the symbol and paints its ground. The constructor creates the
 * controls at fixed places as children of the panel and keeps pointers to those that others reach
 * through the accessors. It performs no export and connects no signals, so the reactions to its
 * buttons must be attached from outside.
 */
#include "pixel/window/export_panel.h"

#include "pixel/window/artwork.h"
#include "pixel/window/control_places.h"
#include "pixel/window/data_text_box.h"
#include "pixel/window/window_colours.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace pixelwindow {

namespace {

QLabel* previewBox(const QImage& picture, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setPixmap(QPixmap::fromImage(picture));
    box->setScaledContents(true);
    return box;
}

} // namespace

ExportPanel::ExportPanel(const QString& makerWebAddress, QWidget* parent) : QWidget(parent) {
    placed(this, QStringLiteral("图片框4"), 0, 0, 1000, 1000);
    setAutoFillBackground(false);
    // Qt does not clear the ground before painting, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    placed(new QLabel(QStringLiteral(" 二维码数据信息："), this), QStringLiteral("标签2"), 66, 106, 100, 16);
    m_dataText = placed(new DataTextBox(this), QStringLiteral("编辑框2"), 66, 122, 613, 56);
    m_dataText->setText(makerWebAddress);
    auto* note = placed(
        new QLabel(QStringLiteral("交换导出SVG文件 SVG格式用 CDR 或 AI直接打开即可，是矢量图。"), this),
        QStringLiteral("标签1"), 83, 200, 571, 19);
    note->setAlignment(Qt::AlignCenter);
    m_square =
        placed(new QRadioButton(QStringLiteral("直角"), this), QStringLiteral("单选框直"), 251, 237, 56, 24);
    // Radio buttons with the same parent exclude each other, so the round button needs no member:
    // round is chosen when m_square is unchecked.
    m_square->setChecked(true);
    placed(new QRadioButton(QStringLiteral("圆角"), this), QStringLiteral("单选框圆"), 427, 237, 56, 24);
    placed(previewBox(squareModulesPreview(), this), QStringLiteral("图片框5"), 219, 269, 120, 120);
    placed(previewBox(roundModulesPreview(), this), QStringLiteral("图片框6"), 395, 269, 120, 120);
    m_cancel = placed(new QPushButton(QStringLiteral("取消"), this), QStringLiteral("超级按钮12"), 219, 408,
                      120, 32);
    m_confirm = placed(new QPushButton(QStringLiteral("确定导出"), this), QStringLiteral("超级按钮11"), 395,
                       408, 120, 32);
    // An explicitly hidden child stays hidden when its window is shown.
    hide();
}

void ExportPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), panelGroundColour());
    // A card behind the panel's controls.
    const QRect card(46, 86, 653, 374);
    // The card leaves 20 pixels around the controls: its right edge is 46 + 653 = 699 and the text
    // box ends at 66 + 613 = 679.
    painter.setPen(QColor(0xC8, 0xD0, 0xDA));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 6, 6);
}

} // namespace pixelwindow
