/*
 * Tests replacing a file's content on a real file system, in a temporary directory: what must
 * survive the replacement, and which targets must be refused. Each step prepares a file, link or
 * directory, calls replaceFile and reads the result back with system calls. Directory permissions
 * do not hold root back, so those steps run in a child process with lesser rights when the tests
 * run as root.
 */
#include "platform/file_io.h"
#include "platform/file_replace.h"
#include "temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Keeps the permission bits and drops the file type. stat follows links, so a link gives its
// target's mode; a missing file gives 0.
mode_t permissionsOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Uses lstat, because stat would follow the link and describe its target.
bool isSymbolicLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The result of work done without the rights of root (directory permissions bind root not),
// in a child process that owns dir.
bool withoutRootRights(const std::string& dir, const std::function<bool()>& work) {
    if (::geteuid() != 0)
        return work();
    constexpr uid_t nobody = 65534;
    EXPECT_EQ(::chown(dir.c_str(), nobody, nobody), 0);
    // The rights are given up in a child because a process that has dropped all its root ids
    // cannot take them back.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user id is no longer root, changing the group would be
        // refused.
        const bool done = ::setresgid(nobody, nobody, nobody) == 0 && ::setresuid(nobody, nobody, nobody) == 0 &&
                          work();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const platform::ByteBuffer newContent = platform::toByteBuffer("new content");
const platform::ByteBuffer oldContent = platform::toByteBuffer("old");

// A replaced file keeps what the user had: its permissions, the link that names it, and a
// directory that only allows writing the file itself.
TEST(FileReplace, KeepsPermissionsLinksAndWritesInPlaceInAReadOnlyDirectory) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "target";

    ASSERT_TRUE(platform::writeFile(path, oldContent));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_TRUE(platform::replaceFile(path, newContent));
    EXPECT_EQ(platform::readFile(path), newContent);
    EXPECT_EQ(permissionsOf(path), 0600u) << "an existing file keeps its mode";
    // Removed so that the next call has to create the file, where the umask and not an old mode
    // decides.
    platform::deleteFile(path);

    for (const mode_t mask : {022, 077}) {
        const mode_t earlier = ::umask(mask);
        EXPECT_TRUE(platform::replaceFile(path, newContent));
        ::umask(earlier);
        // Mask 022 gives 0644 and mask 077 gives 0600, just as for a file made in the ordinary
        // way.
        EXPECT_EQ(permissionsOf(path), 0666u & ~mask) << "a new file under umask " << mask;
        platform::deleteFile(path);
    }

    const std::string link = dir.path() + "link";
    ASSERT_TRUE(platform::writeFile(path, oldContent));
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    EXPECT_TRUE(platform::replaceFile(link, newContent));
    // Replacing the link itself by a new file would leave the target old and the link gone.
    EXPECT_TRUE(isSymbolicLink(link));
    EXPECT_EQ(platform::readFile(path), newContent) << "the file the link names is replaced";
    platform::deleteFile(link);
    platform::deleteFile(path);

    const std::string readOnly = dir.path() + "read only/";
    ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0); // others may pass through
    ASSERT_EQ(::mkdir(readOnly.c_str(), 0755), 0);
    ASSERT_TRUE(platform::writeFile(readOnly + "target", oldContent));
    // Under root the file belongs to root, so the child may write it only through the rights for
    // others.
    ASSERT_EQ(::chmod((readOnly + "target").c_str(), 0666), 0);
    // Without write permission no name can be added or renamed in the directory, so the content
    // has to be written into the existing file.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
    EXPECT_TRUE(withoutRootRights(readOnly, [&] { return platform::replaceFile(readOnly + "target", newContent); }));
    EXPECT_EQ(platform::readFile(readOnly + "target"), newContent);
    EXPECT_TRUE(withoutRootRights(readOnly, [&] { return !platform::replaceFile(readOnly + "new", newContent); }))
        << "a new file cannot be made there";
    ::chmod(readOnly.c_str(), 0755);
}

// What cannot be replaced is refused with nothing written.
TEST(FileReplace, RefusesWhatItCannotWriteWhole) {
    testsupport::TempDir dir;
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing directory", dir.path() + "absent/target"},
        {"a directory", dir.path()},
        {"empty path", ""},
        {"a name that is not UTF-8", dir.path() + "\xB6\xFE"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(platform::replaceFile(c.path, newContent)) << c.name;
        // Looks for leftovers too, such as a temporary file or a newly made directory, after each
        // refusal.
        EXPECT_TRUE(dir.entries().empty()) << c.name;
    }
}

} // namespace
