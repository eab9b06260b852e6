#include "platform/file_replace.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

bool replaceFile(const std::string& target, const ByteBuffer& bytes) {
    const QByteArray encoded = QByteArray::fromStdString(target);
    const QString name = QFile::decodeName(encoded);
    // A name that does not come back to the same bytes would name another file.
    if (target.empty() || QFile::encodeName(name) != encoded)
        return false;
    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
