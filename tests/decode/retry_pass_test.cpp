#include "decode_library_client.h"
#include "libs/decode/picture_loading.h"
#include "libs/decode/search_pass.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace testsupport;

constexpr int level = 1;

std::string textOf(int version) { return "retry " + std::to_string(version); }

QImage symbolOf(int version, int moduleSize) {
    return renderSymbol({textOf(version), SymbolEncoding::Text, level, version, -1, moduleSize, 4});
}

// Half of each side, smoothly: modules of a pixel and a half.
QImage halved(const QImage& picture) {
    return picture.scaled(picture.width() / 2, picture.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Darkening from nothing at the top left to two thirds at the bottom right, as a shadow falls.
QImage shaded(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&out);
    QLinearGradient shadow(0, 0, out.width(), out.height());
    shadow.setColorAt(0, QColor(0, 0, 0, 0));
    shadow.setColorAt(1, QColor(0, 0, 0, 170));
    painter.fillRect(out.rect(), shadow);
    return out;
}

// The picture in the middle of a width x height ground of one grey.
QImage onGround(const QImage& picture, int grey, int width, int height) {
    QImage ground(width, height, QImage::Format_RGB32);
    ground.fill(QColor(grey, grey, grey));
    QPainter painter(&ground);
    painter.drawImage((width - picture.width()) / 2, (height - picture.height()) / 2, picture);
    return ground;
}

struct RetryCase {
    const char* pass;
    int version;
    std::function<QImage(const QImage& symbol)> make;
    int moduleSize;
};

// For every retry a picture that it reads and no other pass does.
const RetryCase retryCases[] = {
    // Faint on a dark ground: too little contrast for local thresholds, and the ground's
    // histogram puts its valley below the symbol's light modules.
    {"fixed_threshold", 3, [](const QImage& s) { return onGround(lowContrast(s, 110, 140), 30, 500, 500); }, 4},
    // A large symbol of small modules, turned and through strong JPEG, in a shaded photo.
    {"global_threshold", 40, [](const QImage& s) { return placedInPhoto(jpegLossy(rotated(s, 8), 70), 1600, 1200, 500, 300); }, 3},
    {"inverted", 3, [](const QImage& s) { return inverted(s); }, 4},
    // Modules of two pixels in a large photo vanish in its half-size copy.
    {"full_size", 10, [](const QImage& s) { return placedInPhoto(s, 3000, 2000, 1301, 707); }, 2},
    // Modules of a pixel and a half under a shadow.
    {"doubled", 3, [](const QImage& s) { return shaded(halved(s)); }, 3},
};

class RetryPass : public ::testing::TestWithParam<RetryCase> {
protected:
    std::string savedPicture() {
        const std::string path = m_dir.path() + "retry.png";
        EXPECT_TRUE(savePicture(GetParam().make(symbolOf(GetParam().version, GetParam().moduleSize)), path));
        return path;
    }

private:
    TempDir m_dir;
};

TEST_P(RetryPass, AloneReadsItsPicture) {
    const decode::LoadedPicture loaded = decode::loadPicture(savedPicture().c_str());
    ASSERT_EQ(loaded.status, 0);
    std::vector<decode::SearchPass> passes = decode::retryPasses(loaded.picture);
    passes.insert(passes.begin(), decode::firstPass());

    std::vector<std::string> reading;
    for (const decode::SearchPass& pass : passes)
        for (const decode::SymbolRead& symbol : decode::readWithPass(pass, loaded.picture))
            reading.push_back(std::string(pass.name) + ": " + symbol.decoderText);

    EXPECT_EQ(reading, std::vector<std::string>{std::string(GetParam().pass) + ": " + textOf(GetParam().version)});
}

TEST_P(RetryPass, GivesTheLibrarysTextVersionAndLevel) {
    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(savedPicture());

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].text, textOf(GetParam().version));
    EXPECT_EQ(outcome.symbols[0].version, GetParam().version);
    EXPECT_EQ(outcome.symbols[0].level, level);
}

INSTANTIATE_TEST_SUITE_P(Retries, RetryPass, ::testing::ValuesIn(retryCases),
                         [](const ::testing::TestParamInfo<RetryCase>& row) { return std::string(row.param.pass); });

// No retry is tried that no picture needs.
TEST(RetryPasses, EachHasAPictureOnlyItReads) {
    std::set<std::string> tried;
    for (const QSize size : {QSize(400, 300), QSize(3000, 2000)}) {
        QImage grey(size, QImage::Format_Grayscale8);
        grey.fill(0xff);
        for (const decode::SearchPass& pass : decode::retryPasses(decode::searchPictureOf(grey)))
            tried.insert(pass.name);
    }
    std::set<std::string> shown;
    for (const RetryCase& c : retryCases)
        shown.insert(c.pass);
    EXPECT_EQ(tried, shown);
}

} // namespace
