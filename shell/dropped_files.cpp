/*
 * Turns the URI list of a drag into local paths, line by line, skipping whatever does not name a
 * local file.
 */
#include "shell/dropped_files.h"

#include <QMimeData>

namespace shell {

namespace {

const QString uriListType = QStringLiteral("text/uri-list");

// The path of a "file:" URI with an empty host or "localhost"; empty for any other URI.
QByteArray localPathOf(const QByteArray& uri) {
    static const QByteArray scheme = "file://";
    if (!uri.startsWith(scheme))
        return {};
    const QByteArray rest = uri.mid(scheme.size());
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return {};
    const QByteArray host = rest.left(slash);
    if (!host.isEmpty() && host != "localhost")
        return {};
    return QByteArray::fromPercentEncoding(rest.mid(slash));
}

} // namespace

std::string droppedLocalPaths(const QByteArray& uriList) {
    std::string joined;
    for (QByteArray line : uriList.split('\n')) {
        // The lines of a URI list end in "\r\n"; trimming removes the "\r" that the split leaves.
        // Lines starting with '#' are comments.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArray path = localPathOf(line);
        if (path.isEmpty())
            continue;
        if (!joined.empty())
            joined += "\r\n";
        joined.append(path.constData(), static_cast<std::size_t>(path.size()));
    }
    return joined;
}

bool carriesFiles(const QMimeData& data) { return data.hasFormat(uriListType); }

QByteArray uriListOf(const QMimeData& data) { return data.data(uriListType); }

} // namespace shell
