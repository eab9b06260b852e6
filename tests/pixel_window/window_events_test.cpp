/*
 * Sends mouse, key, wheel, drop, close and timer input to the window's widgets and compares the
 * strings the recording event sink has gathered. The usual pattern is to bring the window into a
 * known state, clear the list, act, and compare the whole list, so that an extra event fails a
 * test as surely as a lacking one. Tables carry the cases for clicks and keys. Where a report
 * arrives through the event loop, the test must run that loop before it looks.
 */
#include "window_fixture.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

namespace {

using WindowEvents = WindowFixture;

// The calls less the key presses of Shift, Ctrl and Alt themselves, which a typed combination
// brings first.
std::vector<std::string> withoutModifierKeys(const std::vector<std::string>& calls) {
    // The opening bracket and the comma are part of the match, so "OnModuleCountKey(16,2)" is
    // dropped while a code such as 116, or a 16 in second place, is kept.
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        if (call.find("(16,") == std::string::npos && call.find("(17,") == std::string::npos &&
            call.find("(18,") == std::string::npos)
            kept.push_back(call);
    return kept;
}

// Focus tests need this, since Qt gives keyboard focus only inside the active window. A failed
// ASSERT leaves this helper alone; the calling test runs on.
void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The control is given by its Qt object name in UTF-8, the event by the exact string the recorder
// writes.
struct ClickCase {
    const char* control;
    const char* event;
};

// A left click on each button enters its operation, and nothing else.
const ClickCase clicks[] = {
    {"图形按钮2", "MinimizePixelWindow"}, {"图形按钮1", "ClosePixelWindow"},
    {"超级按钮1", "PixelImportPicture"},  {"超级按钮3", "ExportVectorFile"},
    {"选择框2", "ToggleLargeWindow"},     {"超级按钮2", "ShowPixelInstructions"},
    {"超级按钮12", "CancelExportPanel"},  {"超级按钮11", "WriteSvgFile"},
};

TEST_F(WindowEvents, EachButtonClickEntersItsOperation) {
    window.show();
    // The last two buttons lie in the export panel. The others are then covered by it, but QTest
    // sends a click straight to the named widget, so they still receive it.
    window.setExportPanelVisible(true);
    for (const ClickCase& click : clicks) {
        SCOPED_TRACE(click.control);
        // Cleared for each row, so a click that enters two events fails on its own row.
        events.calls.clear();
        QTest::mouseClick(control(click.control), Qt::LeftButton);
        EXPECT_EQ(events.calls, std::vector<std::string>{click.event});
    }
}

TEST_F(WindowEvents, TheTrimBoxAndTheShapeChoiceEnterNothing) {
    window.show();
    window.setExportPanelVisible(true);
    // The order gives a known end: the trim box starts checked and one click clears it; the round
    // choice takes the mark from the square one, and the last click gives it back.
    for (const char* name : {"选择框1", "单选框圆", "单选框直"})
        QTest::mouseClick(control(name), Qt::LeftButton);
    EXPECT_TRUE(events.calls.empty());
    EXPECT_FALSE(window.isTrimChecked());
    EXPECT_TRUE(window.isSquareChecked());
}

// The same button answers a left click with PixelImportPicture. The right button counts on
// release, and only if the pointer is still over the button.
TEST_F(WindowEvents, RightButtonReleasedOnTheImportButtonImportsFromTheScreen) {
    window.show();
    QWidget* button = control("超级按钮1");
    QTest::mousePress(button, Qt::RightButton);
    EXPECT_TRUE(events.calls.empty()); // the press alone does nothing
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_EQ(events.calls, std::vector<std::string>{"PixelImportFromScreen"});

    events.calls.clear();
    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(-20, 5)); // released off the button
    EXPECT_TRUE(events.calls.empty());
}

TEST_F(WindowEvents, TheModuleCountBoxReportsDoubleClickSpinAndFocusLoss) {
    activate(window);
    auto* box = control<QAbstractSpinBox>("编辑框1");
    // The mouse lands on the line edit inside the spin box, so the double click has to be sent
    // there and not to the box.
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    QTest::mouseDClick(edit, Qt::LeftButton);
    // The list has not been cleared since the window was activated, so only its last entry is
    // compared.
    EXPECT_EQ(events.calls.back(), "AutoLocateModuleCount");

    events.calls.clear();
    box->stepUp();
    box->stepDown();
    EXPECT_EQ(events.calls, (std::vector<std::string>{"OnModuleCountSpin(1)", "OnModuleCountSpin(-1)"}));
    EXPECT_EQ(window.moduleCountText(), "25"); // the arrows leave the count to the operation

    events.calls.clear();
    // An angle delta of 120 is one wheel notch, which a spin box would by default turn into a
    // step.
    QWheelEvent wheel(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    EXPECT_TRUE(events.calls.empty()); // the wheel is no spin arrow

    // The box gets the focus before the list is cleared, so what follows comes from losing it
    // alone.
    box->setFocus();
    events.calls.clear();
    control("超级按钮3")->setFocus();
    EXPECT_TRUE(events.calls.empty()); // not inside the call that moved the focus
    // The report waits for the event loop; without this call the list would still be empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.calls, std::vector<std::string>{"OnModuleCountFocusLost"});
}

TEST_F(WindowEvents, DisablingTheModuleCountBoxIsNoFocusLoss) {
    activate(window);
    control("编辑框1")->setFocus();
    events.calls.clear();
    // Qt takes the focus away from a widget that is disabled, which must not pass for the user
    // leaving the box.
    window.setModuleCountEnabled(false);
    // Gives a wrongly queued report the chance to arrive, otherwise the empty list would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.calls.empty());
    window.setModuleCountEnabled(true);
}

// One key press with the event it must enter and the text it must leave, which shows whether the
// box itself took the key.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* event;
    const char* textAfter; // 编辑框1 held "25" with the cursor at its end
};

// The first number tells keypad from main keys (plus is 107 or 187), though both Enter keys give
// 13. The second adds 1 for Ctrl and 2 for Shift, so both together give 3; the keypad flag adds
// nothing to it. Only the digits change the text, from "25" to "257".
const KeyCase moduleCountKeys[] = {
    {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "OnModuleCountKey(107,0)", "25"},
    {"keypad plus with Ctrl", Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier,
     "OnModuleCountKey(107,1)", "25"},
    {"keypad plus with Ctrl and Shift", Qt::Key_Plus,
     Qt::KeypadModifier | Qt::ControlModifier | Qt::ShiftModifier, "OnModuleCountKey(107,3)", "25"},
    {"main minus", Qt::Key_Minus, Qt::NoModifier, "OnModuleCountKey(189,0)", "25"},
    {"main minus with Ctrl", Qt::Key_Minus, Qt::ControlModifier, "OnModuleCountKey(189,1)", "25"},
    {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "OnModuleCountKey(109,0)", "25"},
    {"main plus", Qt::Key_Plus, Qt::ShiftModifier, "OnModuleCountKey(187,2)", "25"},
    {"digit", Qt::Key_7, Qt::NoModifier, "OnModuleCountKey(55,0)", "257"},
    {"keypad digit", Qt::Key_7, Qt::KeypadModifier, "OnModuleCountKey(103,0)", "257"},
    {"letter", Qt::Key_X, Qt::NoModifier, "OnModuleCountKey(88,0)", "25"},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "OnModuleCountKey(13,0)", "25"},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "OnModuleCountKey(13,0)", "25"},
};

TEST_F(WindowEvents, KeysInTheModuleCountBoxEnterWithTheirCodes) {
    window.show();
    auto* box = control<QAbstractSpinBox>("编辑框1");
    for (const KeyCase& key : moduleCountKeys) {
        SCOPED_TRACE(key.name);
        // Each row starts afresh, as a digit row leaves "257" behind.
        window.setModuleCountText("25");
        // Moves the cursor to the end without selecting, so a digit is appended and does not
        // replace the text.
        box->findChild<QLineEdit*>()->end(false);
        events.calls.clear();
        QTest::keyClick(box, key.key, key.modifiers);
        EXPECT_EQ(withoutModifierKeys(events.calls), std::vector<std::string>{key.event});
        EXPECT_EQ(window.moduleCountText(), key.textAfter);
    }
}

TEST_F(WindowEvents, KeysInTheDataTextBoxEnterAndCtrlAIsLeftToTheOperation) {
    window.show();
    window.setExportPanelVisible(true);
    auto* box = control<QPlainTextEdit>("编辑框2");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(withoutModifierKeys(events.calls),
              (std::vector<std::string>{"OnDataTextKey(65,1)", "OnDataTextKey(65,3)"}));
    // The box opens with an address in it, so Qt's own select-all would show here as a selection.
    EXPECT_FALSE(box->textCursor().hasSelection());
}

TEST_F(WindowEvents, TheTimerTicksUntilStopped) {
    window.setLocateTimerInterval(20);
    EXPECT_TRUE(control<QTimer>("时钟1")->isActive());
    EXPECT_EQ(control<QTimer>("时钟1")->interval(), 20);
    // Returns at the first tick; the 2000 ms are only the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !events.calls.empty(); }, 2000));
    EXPECT_EQ(events.calls.front(), "OnLocateTimer");
    // Zero stops the timer, whereas a bare QTimer with interval 0 would fire on every pass of the
    // event loop.
    window.setLocateTimerInterval(0);
    EXPECT_FALSE(control<QTimer>("时钟1")->isActive());
}

// Plays a drag as Qt does: the drop follows only if the enter event was accepted. The result is
// false when either is refused.
bool sendDrop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(300, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // Runs whatever the drop has queued, so the caller can compare the list at once.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

TEST_F(WindowEvents, DroppedFilesArriveAsOneTextOnceTheDropTargetIsRegistered) {
    window.show();
    const QList<QUrl> files = {QUrl::fromLocalFile("/tmp/二维码 one.jpg"), QUrl::fromLocalFile("/tmp/b.png")};
    window.registerDropTarget();
    EXPECT_TRUE(window.acceptDrops());
    ASSERT_TRUE(sendDrop(&window, files));
    // Local addresses become plain paths, blank and Chinese characters kept, joined by CR LF with
    // none after the last.
    EXPECT_EQ(events.calls,
              std::vector<std::string>{"PixelOnFilesDropped(/tmp/二维码 one.jpg\r\n/tmp/b.png)"});

    events.calls.clear();
    // An address that is no local file is refused and enters nothing.
    EXPECT_FALSE(sendDrop(&window, {QUrl("http://www.bellorn.example/a.jpg")}));
    EXPECT_TRUE(events.calls.empty());
}

TEST_F(WindowEvents, DropsOnTheEditBoxesReachTheWindow) {
    for (const char* name : {"编辑框1", "编辑框2"}) {
        QWidget* box = control(name);
        // Qt hands a drag to the nearest widget upwards that accepts drops, so one accepting inner
        // part, such as a text box's viewport, would keep files from the window.
        QList<QWidget*> parts = box->findChildren<QWidget*>();
        parts << box;
        for (QWidget* part : parts)
            EXPECT_FALSE(part->acceptDrops()) << name;
    }
}

TEST_F(WindowEvents, ACloseFromOutsideEndsLikeTheCloseButton) {
    window.show();
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    // A close event starts out accepted, so false shows that the window refused it and left the
    // ending to the operation.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(events.calls, std::vector<std::string>{"ClosePixelWindow"});
}

TEST_F(WindowEvents, TheHostEndsTheProcessAndShowsTheInstructions) {
    // The fixture's host only counts this call, so the test process lives on.
    window.closeAndExit();
    EXPECT_EQ(endProcessCalls, 1);
    window.showInstructions("http://www.bellorn.example/jca.php");
    EXPECT_EQ(instructionsShown, std::vector<QString>{QStringLiteral("http://www.bellorn.example/jca.php")});
}

} // namespace
