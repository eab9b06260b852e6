#include "platform/file_io.h"
#include "platform/open_url.h"
#include "temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Points PATH at one directory for the life of the object.
class PathOverride {
public:
    explicit PathOverride(const std::string& directory)
        : m_saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", directory.c_str(), 1);
    }
    ~PathOverride() { ::setenv("PATH", m_saved.c_str(), 1); }

private:
    std::string m_saved;
};

std::string waitForFile(const std::string& path) {
    for (int tries = 0; tries < 500 && !platform::pathExists(path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const platform::ByteBuffer bytes = platform::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(OpenUrl, HandsTheUrlToXdgOpenAsOneArgumentWithoutAShell) {
    testsupport::TempDir dir;
    const std::string record = dir.path() + "record";
    // A stand-in for the desktop's xdg-open: writes its argument count and arguments, then moves
    // the record into place so the test never reads half of it.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record + ".part'\nmv '" +
                               record + ".part' '" + record + "'\n";
    ASSERT_TRUE(platform::writeFile(dir.path() + "xdg-open", platform::toByteBuffer(script)));
    ASSERT_EQ(::chmod((dir.path() + "xdg-open").c_str(), 0755), 0);
    const PathOverride path(dir.path() + ":/usr/bin:/bin");

    const std::string url = "http://a.example/x?q=1;touch '" + dir.path() + "hacked'&y=$(id) *";
    ASSERT_TRUE(platform::openUrl(url));
    EXPECT_EQ(waitForFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(platform::pathExists(dir.path() + "hacked"));
}

TEST(OpenUrl, FalseWithoutXdgOpen) {
    testsupport::TempDir empty;
    const PathOverride path(empty.path());
    EXPECT_FALSE(platform::openUrl("http://a.example/"));
}
