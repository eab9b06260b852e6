/*
 * Derives an output path from the test that gtest is running and makes its folder, so the caller
 * can write there at once.
 */
#include "test_output.h"

#include <QDir>
#include <gtest/gtest.h>

namespace e2e {

QString testOutputPath(const QString& fileName) {
    const QByteArray root = qgetenv("E2E_OUTPUT_DIR");
    QDir folder(root.isEmpty() ? QStringLiteral(E2E_OUTPUT_ROOT) : QString::fromLocal8Bit(root));
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = test != nullptr ? QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                      QString::fromUtf8(test->name()))
                                         : QStringLiteral("outside-a-test");
    // Names of parameterised tests contain slashes and so give nested folders; mkpath makes all
    // missing levels.
    folder.mkpath(name);
    return folder.filePath(name + QLatin1Char('/') + fileName);
}

bool keepPicture(const QImage& picture, const QString& fileName) {
    return !picture.isNull() && picture.save(testOutputPath(fileName), "PNG");
}

} // namespace e2e
