// The yardstick of the start-up benchmark: a Qt program that shows one empty window of a given
// size (startup_bare_window WIDTHxHEIGHT) and does nothing else.
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QCoreApplication::arguments().value(1));
    if (!size.hasMatch())
        return 2;
    QWidget window;
    window.resize(size.captured(1).toInt(), size.captured(2).toInt());
    window.show();
    return QApplication::exec();
}
