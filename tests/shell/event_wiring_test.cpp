#include "shell/banner_box.h"
#include "shell/data_text_box.h"
#include "shell/mask_stepper.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace shelltest {
namespace {

// The three lists raise their operation on the user's choice (a key press in the closed list)
// and never when the program sets their index: the preview shows whether the operation ran.
TEST_F(MainWindowTest, ListsRaiseTheirOperationOnTheUsersChoiceOnly) {
    const std::pair<const char*, int> lists[] = {{"组合框纠错等级", 1}, {"组合框版本", 5}, {"组合框掩模", 3}};
    for (const auto& [name, index] : lists) {
        SCOPED_TRACE(name);
        window().setPreviewPicture({});
        window().setDataText("HELLO");
        auto* list = control<QComboBox>(name);
        list->setCurrentIndex(index);
        EXPECT_FALSE(showsPicture("图片框后")) << "set by the program";
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), index + 1);
        EXPECT_TRUE(showsPicture("图片框后")) << "chosen by the user";
    }
    EXPECT_TRUE(m_messages.texts().empty());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool consumed;
};

const KeyCase keyCases[] = {
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, true},
    {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true},
    {"Return", Qt::Key_Return, Qt::NoModifier, false},
    {"Ctrl+Shift+Return", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false},
};

TEST_F(MainWindowTest, CtrlEnterRegeneratesAndNeverReachesTheDataBox) {
    auto* data = control<shell::DataTextBox>("编辑框数据");
    for (const KeyCase& key : keyCases) {
        SCOPED_TRACE(key.name);
        window().setPreviewPicture({});
        window().setDataText("HELLO");
        data->moveCursor(QTextCursor::End);
        QTest::keyClick(data, key.key, key.modifiers);
        EXPECT_EQ(showsPicture("图片框后"), key.consumed);
        if (key.consumed) {
            EXPECT_EQ(window().dataText(), "HELLO") << "the box never saw the key";
        }
    }
    window().setDataText("HELLO");
    data->moveCursor(QTextCursor::End);
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(window().dataText(), "HELLO\r\n") << "a plain Enter reaches the box";
}

TEST_F(MainWindowTest, FocusLossOfTheDataBoxRegenerates) {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto* data = control<shell::DataTextBox>("编辑框数据");
    data->setFocus();
    QTest::keyClicks(data, "HELLO");
    EXPECT_FALSE(showsPicture("图片框后"));
    control<QPushButton>("按钮导出")->setFocus();
    EXPECT_TRUE(showsPicture("图片框后"));
    EXPECT_EQ(window().dataText(), "HELLO");
}

TEST_F(MainWindowTest, UpperArrowStepsTheMaskUpAndLowerArrowDown) {
    auto* stepper = control<shell::MaskStepper>("调节器1");
    auto* up = stepper->findChild<QToolButton*>("up");
    auto* down = stepper->findChild<QToolButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_LT(up->geometry().center().y(), down->geometry().center().y()) << "up is the upper arrow";
    EXPECT_EQ(up->arrowType(), Qt::UpArrow);

    QSignalSpy steps(stepper, &shell::MaskStepper::stepped);
    window().setDataText("HELLO");
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(window().maskIndex(), 2);
    EXPECT_TRUE(showsPicture("图片框后"));
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(window().maskIndex(), 1);
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0][0].toInt(), 1);
    EXPECT_EQ(steps[2][0].toInt(), -1);
}

TEST_F(MainWindowTest, BannerReportsTheLeftButtonReleaseOnly) {
    auto* banner = control<shell::BannerBox>("图片框1");
    banner->show();
    QSignalSpy released(banner, &shell::BannerBox::leftButtonReleased);
    QTest::mouseClick(banner, Qt::RightButton);
    EXPECT_EQ(released.size(), 0);
    QTest::mouseClick(banner, Qt::LeftButton);
    EXPECT_EQ(released.size(), 1);
}

TEST_F(MainWindowTest, AMoveOfTheWindowPutsTheBalloonAnchorAtTheStepperCentre) {
    window().move(140, 90);
    QApplication::processEvents();
    ASSERT_EQ(window().pos(), QPoint(140, 90));
    const QRect frame = window().frameGeometry();
    const QSize client = window().clientSize();
    EXPECT_EQ(window().mainRoad().balloonAnchorX(),
              frame.left() + (frame.width() - client.width()) / 2 + 288 + 22);
    EXPECT_EQ(window().mainRoad().balloonAnchorY(),
              frame.top() + frame.height() - client.height() - 3 + 3 + 11);
}

TEST_F(MainWindowTest, BalloonShowsTheHintAtItsPoint) {
    window().showBalloon(300, 40, "调节这里 <8>");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("调节这里 &lt;8&gt;")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("9pt")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("WenQuanYi Micro Hei")) ||
                QToolTip::text().contains(QStringLiteral("SimSun")));
    QToolTip::hideText();
}

} // namespace
} // namespace shelltest
