// Start-up of the program to its first shown main window, on a first start (the libraries are
// deployed) and on a second start, against a bare Qt program that shows one empty window of the
// same size; all on an Xvfb server of its own, without a window manager. Prints one line:
// the median of each over the rounds (startup_bench [ROUNDS], 7 by default).
#include "fresh_home.h"
#include "program_run.h"
#include "web_stub.h"
#include "x_client.h"
#include "x_server.h"
#include "xdotool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace e2e;

constexpr int windowTimeoutMs = 30000;

struct Setting {
    XServer& server;
    XClient& x;
    QProcessEnvironment environment;
};

// Milliseconds from the start of the process to its first window of its own shown; nothing when
// no window is shown in time. The program is ended afterwards.
std::optional<double> timeToFirstWindow(Setting& setting, const QString& program, const QStringList& arguments,
                                        const std::function<void(WindowId)>& onShown = {}) {
    while (setting.x.nextShownWindow(QDeadlineTimer(0))) {
    }
    QElapsedTimer clock;
    clock.start();
    ProgramRun run(program, arguments, setting.environment);
    const std::optional<WindowId> window = setting.x.nextShownWindow(QDeadlineTimer(windowTimeoutMs));
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    if (!window) {
        std::fprintf(stderr, "%s showed no window; it said:\n%s\n", qPrintable(program), qPrintable(run.output()));
        return std::nullopt;
    }
    if (onShown)
        onShown(*window);
    return elapsedMs;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool waitForFile(const QString& path) {
    const QDeadlineTimer deadline(windowTimeoutMs);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(10);
    return QFile::exists(path);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    XServer server;
    XClient x(server);
    if (!server.isRunning() || !x.watchShownWindows()) {
        std::fprintf(stderr, "no Xvfb server\n");
        return 1;
    }
    Xdotool hands(server);
    // The update check that every start begins reaches a stand-in site at once, never the network.
    WebStub web({});

    std::vector<double> firstStarts;
    std::vector<double> secondStarts;
    std::vector<double> bareStarts;
    QSize windowSize;
    // Round 0 warms the file caches and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        FreshHome home;
        QTemporaryDir programDir;
        const QString program = programDir.filePath(QStringLiteral("bellornQuillmere"));
        if (!QFile::copy(QStringLiteral(MAIN_PROGRAM), program)) {
            std::fprintf(stderr, "cannot copy %s\n", MAIN_PROGRAM);
            return 1;
        }
        Setting setting{server, x, web.proxyEnvironment(home.environment(server.clientEnvironment()))};
        const QString deployedEngine = programDir.filePath(QStringLiteral("gregn6.dll"));
        const QString deployedDecoder = home.dataHome() + QStringLiteral("/bellorn/bellornQuillmere3.0/tavok.dll");

        const auto first = timeToFirstWindow(setting, program, {}, [&](WindowId window) {
            if (const auto frame = hands.geometry(window))
                windowSize = frame->size();
            // The next start is a second start only once this one has deployed both libraries.
            waitForFile(deployedEngine);
            waitForFile(deployedDecoder);
        });
        if (!QFile::exists(deployedEngine) || !QFile::exists(deployedDecoder)) {
            std::fprintf(stderr, "the first start deployed no libraries\n");
            return 1;
        }
        const auto second = timeToFirstWindow(setting, program, {});
        const auto bare = timeToFirstWindow(
            setting, QStringLiteral(BARE_WINDOW_PROGRAM),
            {QStringLiteral("%1x%2").arg(windowSize.width()).arg(windowSize.height())});
        if (!first || !second || !bare || windowSize.isEmpty())
            return 1;
        if (round == 0)
            continue;
        firstStarts.push_back(*first);
        secondStarts.push_back(*second);
        bareStarts.push_back(*bare);
    }

    const double bareMs = median(bareStarts);
    const double secondMs = median(secondStarts);
    std::printf("start-up to the first shown window, median of %d (ms): first start %.1f, second start %.1f, "
                "bare Qt window %dx%d %.1f; second start / bare %.2f (goal <= 1.50)\n",
                rounds, median(firstStarts), secondMs, windowSize.width(), windowSize.height(), bareMs,
                secondMs / bareMs);
    return 0;
}
