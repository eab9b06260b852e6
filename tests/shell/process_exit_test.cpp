#include "shell/process_exit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every registered routine runs, the latest first, before the process ends with its code.
TEST(ProcessExitDeathTest, RunsEveryExitRoutineLatestFirstThenEndsWithTheCode) {
    // The window tests leave update threads behind; the child starts afresh instead of forking them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            shell::registerExitRoutine([] { std::fputs("main window released\n", stderr); });
            shell::registerExitRoutine([] { std::fputs("pixel edition released\n", stderr); });
            shell::endProcess(0);
        },
        ::testing::ExitedWithCode(0), "pixel edition released\nmain window released\n");
}

} // namespace
