/*
 * Builds the main window's client area and menu bar. buildControls puts the controls at fixed
 * pixel places under one client widget and keeps those needed later in members; the widget owns
 * them all. buildMenus ties the menu actions to calls made when an action is triggered. The
 * version list stays empty here, and OnMainWindowCreated fills it.
 */
#include "online/about_text.h"
#include "platform/open_url.h"
#include "shell/banner_box.h"
#include "shell/compact_style.h"
#include "shell/data_text_box.h"
#include "shell/main_window.h"
#include "shell/mask_stepper.h"
#include "shell/picture_box.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

// The controls and menus of the main window as its form gives them: names, places in client
// pixels, sizes, texts and start state.
namespace shell {

namespace {

// Returns the control with its own type, so that creating, naming, placing and storing it fit in
// one expression.
template <typename Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height) {
    return place(new QLabel(QString::fromUtf8(text), parent), name, left, top, width, height);
}

QComboBox* itemList(QWidget* parent, const char* name, const QStringList& items, int left, int top, int width,
                    int height) {
    QComboBox* list = place(new QComboBox(parent), name, left, top, width, height);
    list->addItems(items);
    return list;
}

// Both ends are included: 0 and 8 give nine texts, "0" to "8". A first above last gives an empty
// list.
QStringList numberTexts(int first, int last) {
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts << QString::number(number);
    return texts;
}

// Sets both roles because widgets differ in which one they paint their background with. Without
// the auto-fill a plain QWidget would not paint the colour itself.
void setGround(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

const QColor pictureGround(240, 240, 240);
// The system font of the form: 9 points at 96 dots per inch.
constexpr int controlTextPixels = 12;

} // namespace

void MainWindow::buildControls() {
    QFont text;
    text.setFamilies(chineseFontFamilies());
    // 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels. A size in pixels keeps the text in
    // proportion to the fixed geometry below, whatever the screen's resolution.
    text.setPixelSize(controlTextPixels);
    setFont(text);
    auto* compact = new CompactStyle;
    // setStyle does not take ownership, and several controls share this one style, so the window
    // owns it.
    compact->setParent(this);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    setGround(m_client, Qt::white);
    // The central widget starts below the menu bar, so places inside it do not depend on the bar's
    // height.
    setCentralWidget(m_client);

    label(m_client, "标签1", "纠错等级 ", 4, 6, 58, 16);
    m_levelList = itemList(m_client, "组合框纠错等级", {"L 7%", "M 15%", "Q 25%", "H 30%"}, 60, 4, 57, 20);
    // Index 3 is the fourth entry, "H 30%".
    m_levelList->setCurrentIndex(3);
    label(m_client, "标签2", "版本", 124, 6, 24, 16);
    m_versionList = itemList(m_client, "组合框版本", {}, 151, 4, 45, 20);
    label(m_client, "标签3", "掩模", 209, 6, 24, 16);
    m_maskList = itemList(m_client, "组合框掩模", numberTexts(0, 8), 238, 4, 45, 20);
    // The list starts at 0, so an entry's index is also its mask number.
    m_maskList->setCurrentIndex(0);
    m_maskStepper = place(new MaskStepper(m_client), "调节器1", 288, 3, 44, 22);

    m_pdf = place(new QRadioButton(QStringLiteral("PDF"), m_client), "单选框PDF", 357, 8, 39, 16);
    m_jpg = place(new QRadioButton(QStringLiteral("JPG"), m_client), "单选框JPG", 412, 8, 39, 16);
    m_tif = place(new QRadioButton(QStringLiteral("TIF"), m_client), "单选框TIF", 467, 8, 39, 16);
    // Radio buttons with the same parent exclude each other, so checking one of the three clears
    // the others.
    m_pdf->setChecked(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_levelList, m_versionList, m_maskList, m_pdf, m_jpg, m_tif})
        control->setStyle(compact);

    m_data = place(new DataTextBox(m_client), "编辑框数据", 6, 30, 403, 41);
    QPalette dataPalette = m_data->palette();
    dataPalette.setColor(QPalette::Base, QColor(236, 236, 236));
    dataPalette.setColor(QPalette::Text, Qt::blue);
    m_data->setPalette(dataPalette);

    m_generate = place(new QPushButton(QString::fromUtf8("生成"), m_client), "按钮生成", 414, 30, 48, 41);
    m_export = place(new QPushButton(QString::fromUtf8("导出"), m_client), "按钮导出", 467, 30, 48, 41);

    // The two boxes span 6 to 260 and 263 to 517, and the banner below also ends at 6 + 511 = 517.
    m_source = place(new PictureBox(m_client), "图片框原", 6, 76, 254, 254);
    m_preview = place(new PictureBox(m_client), "图片框后", 263, 76, 254, 254);
    setGround(m_source, pictureGround);
    setGround(m_preview, pictureGround);
    // The banner reaches down to 333 + 50 = 383, past the start-up client height of 342, so the
    // window must grow to show it whole.
    m_banner = place(new BannerBox(m_client), "图片框1", 6, 333, 511, 50);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QString::fromUtf8("文件"));
    // The lambda reads m_road when the action is triggered, not while the menu is built. With the
    // window as context object, the connection ends when the window does.
    connect(file->addAction(QString::fromUtf8("打开")), &QAction::triggered, this,
            [this] { m_road->OpenPictureFile(); });
    connect(file->addAction(QString::fromUtf8("从屏幕上导入")), &QAction::triggered, this,
            [this] { m_road->ImportFromScreen(); });
    file->addSeparator();
    connect(file->addAction(QString::fromUtf8("退出")), &QAction::triggered, this, [this] { OnExitMenu(); });

    QMenu* pixel = bar->addMenu(QString::fromUtf8("像素版"));
    connect(pixel->addAction(QString::fromUtf8("打开像素版")), &QAction::triggered, this,
            [this] { OpenPixelEdition(); });

    QMenu* help = bar->addMenu(QString::fromUtf8("帮助"));
    connect(help->addAction(QString::fromUtf8("使用说明")), &QAction::triggered, this,
            [this] { ShowInstructionsWindow(); });
    connect(help->addAction(QString::fromUtf8("检测更新")), &QAction::triggered, this,
            [this] { m_updateCheck.CheckForUpdatesManually(); });
    connect(help->addAction(QString::fromUtf8("关于")), &QAction::triggered, this,
            [this] { ShowAboutWindow(); });
    connect(help->addAction(QString::fromUtf8("作者主页")), &QAction::triggered, this,
            [this] { online::OpenHomepage(m_settings.homepageHost, platform::openUrl); });
}

} // namespace shell
