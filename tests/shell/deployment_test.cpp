#include "build_paths.h"
#include "platform/file_io.h"
#include "shell/carried_libraries.h"
#include "shell/deployment.h"
#include "shell_fixture.h"
#include "symbol_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <span>
#include <thread>

namespace shelltest {
namespace {

namespace fs = std::filesystem;

platform::ByteBuffer bytesOf(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// A data home that does not exist yet, and an executable's directory of its own.
struct Machine {
    testsupport::TempDir root;
    shell::ProgramSettings settings;
    Machine() {
        settings = testSettings(root.path() + "home/.local/share");
        settings.executableDirectory = root.path() + "bin";
        fs::create_directories(settings.executableDirectory);
    }
    void start() const {
        shell::makeDataDirectories(settings);
        shell::deployCarriedLibraries(settings, shell::carriedLibraries());
    }
};

TEST(Deployment, CarriesExactlyTheLibrariesOfThisBuild) {
    const shell::CarriedLibraries carried = shell::carriedLibraries();
    EXPECT_EQ(bytesOf(carried.decodeLibrary), platform::readFile(testsupport::decodeLibraryFile));
    EXPECT_EQ(bytesOf(carried.reportEngine), platform::readFile(testsupport::reportEngineFile));
    EXPECT_FALSE(carried.decodeLibrary.empty());
    EXPECT_FALSE(carried.reportEngine.empty());
}

TEST(Deployment, FirstStartMakesTheDirectoriesAndWritesBothLibraries) {
    const Machine machine;
    machine.start();
    EXPECT_TRUE(fs::is_directory(machine.settings.makerDirectory()));
    EXPECT_TRUE(fs::is_directory(machine.settings.dataDirectory()));
    EXPECT_EQ(platform::readFile(machine.settings.decodeLibraryFile()),
              platform::readFile(testsupport::decodeLibraryFile));
    EXPECT_EQ(platform::readFile(machine.settings.reportEngineFile()),
              platform::readFile(testsupport::reportEngineFile));
    EXPECT_EQ(fs::status(machine.settings.decodeLibraryFile()).permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

TEST(Deployment, SecondStartLeavesChangedLibrariesAlone) {
    const Machine machine;
    machine.start();
    const platform::ByteBuffer changed = platform::toByteBuffer("left by an older build");
    ASSERT_TRUE(platform::writeFile(machine.settings.decodeLibraryFile(), changed));
    ASSERT_TRUE(platform::writeFile(machine.settings.reportEngineFile(), {}));
    machine.start();
    EXPECT_EQ(platform::readFile(machine.settings.decodeLibraryFile()), changed);
    EXPECT_EQ(fs::file_size(machine.settings.reportEngineFile()), 0u);
    EXPECT_EQ(fs::directory_entry(machine.settings.dataDirectory()).path().parent_path().filename(),
              "bellornQuillmere3.0");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(machine.settings.dataDirectory()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "nothing else is written";
}

TEST(Deployment, AnythingOfTheSameNameCountsAsPresent) {
    const Machine machine;
    fs::create_directories(machine.settings.dataDirectory() + "tavok.dll");
    machine.start();
    EXPECT_TRUE(fs::is_directory(machine.settings.decodeLibraryFile()));

    const Machine blocked;
    fs::create_directories(blocked.settings.dataHome);
    ASSERT_TRUE(platform::writeFile(blocked.settings.makerDirectory(), platform::toByteBuffer("a file")));
    blocked.start();
    EXPECT_TRUE(fs::is_regular_file(blocked.settings.makerDirectory()));
    EXPECT_FALSE(fs::exists(blocked.settings.decodeLibraryFile()));
    EXPECT_TRUE(fs::exists(blocked.settings.reportEngineFile())) << "the steps go on";
}

// A data home that cannot be made: the program starts, and a road that needs the data
// directory fails with its own message.
class UnwritableDataHomeTest : public MainWindowTest {
    void adjustSettings(shell::ProgramSettings& settings) override {
        platform::writeFile(m_home.path() + "not a directory", platform::toByteBuffer("x"));
        settings.dataHome = m_home.path() + "not a directory/share";
    }
};

TEST_F(UnwritableDataHomeTest, StartsAndEveryRoadSaysWhyItFails) {
    EXPECT_FALSE(fs::exists(m_settings.dataDirectory()));
    const std::string picture = m_home.path() + "symbol.png";
    ASSERT_TRUE(testsupport::savePicture(testsupport::renderSymbol({"DATA"}), picture));
    window().mainRoad().ImportPicture(picture);
    window().setDataText("DATA");
    window().mainRoad().RegeneratePreview();
    EXPECT_FALSE(m_messages.texts().empty());
    EXPECT_FALSE(showsPicture("图片框后"));
}

// Start-up with a library file that cannot be loaded (foreign, or a truncated copy that dlopen
// would map past its end): the file stays, and decoding reports it without a crash.
struct UnloadableLibrary {
    const char* name;
    double keptFraction; // of the built library; 0 writes a text instead
};

class UnloadableDecodeLibraryTest : public MainWindowTest, public testing::WithParamInterface<UnloadableLibrary> {
protected:
    platform::ByteBuffer m_written;

private:
    void adjustSettings(shell::ProgramSettings& settings) override {
        fs::create_directories(settings.dataDirectory());
        if (GetParam().keptFraction == 0) {
            m_written = platform::toByteBuffer("not a library");
        } else {
            m_written = platform::readFile(testsupport::decodeLibraryFile);
            m_written.resize(static_cast<std::size_t>(double(m_written.size()) * GetParam().keptFraction));
        }
        platform::writeFile(settings.decodeLibraryFile(), m_written);
    }
};

TEST_P(UnloadableDecodeLibraryTest, KeepsTheFileAndReportsTheFailedDecode) {
    EXPECT_EQ(platform::readFile(m_settings.decodeLibraryFile()), m_written);
    const std::string picture = m_home.path() + "symbol.png";
    ASSERT_TRUE(testsupport::savePicture(testsupport::renderSymbol({"DATA"}), picture));
    window().mainRoad().ImportPicture(picture);
    EXPECT_EQ(m_messages.texts().size(), 1u);
    EXPECT_TRUE(window().dataText().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableDecodeLibraryTest,
                         testing::Values(UnloadableLibrary{"Text", 0}, UnloadableLibrary{"OnePercent", 0.01},
                                         UnloadableLibrary{"Half", 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits (bounded) until every path exists.
bool appears(const std::vector<std::string>& paths) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        if (std::all_of(paths.begin(), paths.end(), [](const std::string& path) { return fs::exists(path); }))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(Deployment, ACopyOfTheProgramStartedElsewhereWritesAFurtherReportEngineBesideIt) {
    testsupport::TempDir root;
    const std::string copy = root.path() + "elsewhere/bellornQuillmere";
    fs::create_directories(root.path() + "elsewhere");
    fs::copy_file(BQ_PROGRAM, copy);
    const std::string dataDirectory = root.path() + "home/.local/share/bellorn/bellornQuillmere3.0/";

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(root.path() + "home"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString(root.path()));
    program.start(QString::fromStdString(copy), {});
    ASSERT_TRUE(program.waitForStarted());
    const bool deployed = appears({root.path() + "elsewhere/gregn6.dll", dataDirectory + "tavok.dll"});
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(deployed);
    EXPECT_EQ(platform::readFile(root.path() + "elsewhere/gregn6.dll"),
              platform::readFile(testsupport::reportEngineFile));
    EXPECT_EQ(platform::readFile(dataDirectory + "tavok.dll"),
              platform::readFile(testsupport::decodeLibraryFile));
}

} // namespace
} // namespace shelltest
