#include "shell/banner_box.h"
#include "shell/data_text_box.h"
#include "shell/mask_stepper.h"
#include "shell/picture_box.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace shelltest {
namespace {

struct ControlPlace {
    const char* name;
    const char* kind;
    QRect geometry;
};

const ControlPlace controlPlaces[] = {
    {"标签1", "QLabel", {4, 6, 58, 16}},
    {"组合框纠错等级", "QComboBox", {60, 4, 57, 20}},
    {"标签2", "QLabel", {124, 6, 24, 16}},
    {"组合框版本", "QComboBox", {151, 4, 45, 20}},
    {"标签3", "QLabel", {209, 6, 24, 16}},
    {"组合框掩模", "QComboBox", {238, 4, 45, 20}},
    {"调节器1", "shell::MaskStepper", {288, 3, 44, 22}},
    {"单选框PDF", "QRadioButton", {357, 8, 39, 16}},
    {"单选框JPG", "QRadioButton", {412, 8, 39, 16}},
    {"单选框TIF", "QRadioButton", {467, 8, 39, 16}},
    {"编辑框数据", "shell::DataTextBox", {6, 30, 403, 41}},
    {"按钮生成", "QPushButton", {414, 30, 48, 41}},
    {"按钮导出", "QPushButton", {467, 30, 48, 41}},
    {"图片框原", "shell::PictureBox", {6, 76, 254, 254}},
    {"图片框后", "shell::PictureBox", {263, 76, 254, 254}},
    {"图片框1", "shell::BannerBox", {6, 333, 511, 50}},
};

TEST_F(MainWindowTest, EveryControlStandsAtItsPlaceWithItsKind) {
    for (const ControlPlace& place : controlPlaces) {
        SCOPED_TRACE(place.name);
        QWidget* found = control<QWidget>(place.name);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->inherits(place.kind)) << found->metaObject()->className();
        EXPECT_EQ(found->geometry(), place.geometry);
        EXPECT_EQ(found->parentWidget(), window().centralWidget()) << "client coordinates";
    }
}

TEST_F(MainWindowTest, ClientAreaBelowTheMenuBarIs524By342AndGrowsWithTheBanner) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("bellornQuillmere3.2"));
    EXPECT_EQ(window().clientSize(), QSize(524, 342));
    EXPECT_EQ(window().centralWidget()->geometry().top(), window().menuBar()->geometry().bottom() + 1);
    EXPECT_FALSE(window().windowIcon().isNull());

    window().setOuterHeight(window().outerHeight() + 48);
    control<shell::BannerBox>("图片框1")->show();
    EXPECT_EQ(window().clientSize(), QSize(524, 390));
    EXPECT_TRUE(control<shell::BannerBox>("图片框1")->isVisible())
        << "the banner lies inside the client area";
}

QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items << list->itemText(index);
    return items;
}

TEST_F(MainWindowTest, StartStateBeforeAnyPicture) {
    const auto* level = control<QComboBox>("组合框纠错等级");
    EXPECT_EQ(itemsOf(level), (QStringList{"L 7%", "M 15%", "Q 25%", "H 30%"}));
    EXPECT_EQ(level->currentText(), QStringLiteral("H 30%"));

    const auto* version = control<QComboBox>("组合框版本");
    ASSERT_EQ(version->count(), 41);
    for (int index = 0; index <= 40; ++index)
        EXPECT_EQ(version->itemText(index), QString::number(index));
    EXPECT_EQ(version->currentIndex(), 0);

    const auto* mask = control<QComboBox>("组合框掩模");
    EXPECT_EQ(itemsOf(mask), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(mask->currentIndex(), 0);

    EXPECT_TRUE(window().isPdfChecked());
    EXPECT_FALSE(window().isJpgChecked());
    EXPECT_FALSE(window().isTifChecked());
    control<QRadioButton>("单选框TIF")->click();
    EXPECT_FALSE(window().isPdfChecked()) << "the three radio buttons are one group";
    EXPECT_TRUE(window().isTifChecked());

    const auto* data = control<shell::DataTextBox>("编辑框数据");
    EXPECT_TRUE(window().dataText().empty());
    EXPECT_EQ(data->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(data->palette().color(QPalette::Base), QColor(236, 236, 236));

    EXPECT_FALSE(showsPicture("图片框原"));
    EXPECT_FALSE(showsPicture("图片框后"));
    const auto* banner = control<shell::BannerBox>("图片框1");
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);

    const std::pair<const char*, const char*> texts[] = {
        {"标签1", "纠错等级 "}, {"标签2", "版本"}, {"标签3", "掩模"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(control<QLabel>(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(control<QPushButton>("按钮生成")->text(), QString::fromUtf8("生成"));
    EXPECT_EQ(control<QPushButton>("按钮导出")->text(), QString::fromUtf8("导出"));
    EXPECT_EQ(control<QRadioButton>("单选框PDF")->text(), QStringLiteral("PDF"));
}

TEST_F(MainWindowTest, MenuTreeInItsOrder) {
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"文件", {"打开", "从屏幕上导入", "-", "退出"}},
        {"像素版", {"打开像素版"}},
        {"帮助", {"使用说明", "检测更新", "关于", "作者主页"}},
    };
    const QList<QAction*> menus = window().menuBar()->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto& [title, items] = expected[index];
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(menus[index]->text(), title);
        ASSERT_NE(menus[index]->menu(), nullptr);
        QStringList found;
        for (const QAction* item : menus[index]->menu()->actions())
            found << (item->isSeparator() ? QStringLiteral("-") : item->text());
        EXPECT_EQ(found, items);
    }
}

TEST_F(MainWindowTest, ExitMenuAndCloseBoxEndTheProcessWithCodeZero) {
    const QAction* file = window().menuBar()->actions().at(0);
    file->menu()->actions().at(3)->trigger();
    EXPECT_EQ(m_exitCodes, std::vector<int>{0});
    window().close();
    EXPECT_EQ(m_exitCodes, (std::vector<int>{0, 0}));
    EXPECT_TRUE(window().isVisible()) << "nothing is hidden before the process ends";
}

TEST_F(MainWindowTest, PixelEditionMenuLeavesTheWindowWhileNoPixelEditionIsCarried) {
    window().menuBar()->actions().at(1)->menu()->actions().at(0)->trigger();
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace shelltest
