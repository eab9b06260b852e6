/*
 * Runs built programs as child processes and checks how they end: exit status, exit code and the
 * exact bytes they print. The first test runs the program without a usable display, once per case
 * with a fresh home directory. The second points a probe at a local HTTP server that accepts the
 * update request but never answers it. Each child gets its own environment, so the test process's
 * variables stay unchanged.
 */
#include "http_test_server.h"
#include "temp_dir.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentWithout(const QStringList& names) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : names)
        environment.remove(name);
    return environment;
}

struct DisplayCase {
    const char* name;
    const char* display; // nullptr: not set
};

TEST(ProcessEnd, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithCodeOne) {
    const DisplayCase cases[] = {{"no DISPLAY", nullptr}, {"DISPLAY that does not answer", ":1997"}};
    for (const DisplayCase& display : cases) {
        SCOPED_TRACE(display.name);
        testsupport::TempDir home;
        // QT_QPA_PLATFORM has to go too: the test's own main sets it to offscreen, and a child
        // inheriting that would start without needing a display.
        QProcessEnvironment environment =
            environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path()));
        // A null display leaves the variable unset, which is a different case from one set to a
        // server that does not answer.
        if (display.display != nullptr)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(BQ_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(20'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError(), QByteArray("no display: set DISPLAY or WAYLAND_DISPLAY\n"));
        // The home directory was empty at the start, so any entry here came from the child.
        EXPECT_TRUE(home.entries().empty()) << "nothing is written";
    }
}

// "退出" while the start-up check waits on a site that never answers: the process ends at once
// with code 0, and cleanly (a sanitizer build would report at the end otherwise).
TEST(ProcessEnd, ExitDoesNotWaitForAnUpdateCheckStillDownloading) {
    onlinetest::Reply silence;
    silence.neverAnswer = true;
    onlinetest::HttpTestServer site({{"/qt/yz/tav/3.php", {silence}}});
    testsupport::TempDir home;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(BQ_EXIT_PROBE),
                {QString::fromStdString(home.path() + "share"), QString::fromStdString(site.host())});
    // The check's own time-outs are 10 and 30 seconds; an exit that waited for it would take that.
    ASSERT_TRUE(probe.waitForFinished(8'000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.readAllStandardOutput(), QByteArray("exit chosen\n"));
    // Without this count the test could pass because the probe ended before it had sent its
    // request.
    EXPECT_EQ(site.requestCount("/qt/yz/tav/3.php"), 1) << "the check was waiting on the site";
}

} // namespace
