#pragma once

#include <QByteArray>
#include <string>

class QMimeData;

namespace shell {

// The local paths of a "text/uri-list" drop, as the system's bytes (percent-decoded, not read as
// UTF-8), joined by "\r\n"; other URIs are left out. Empty when no local file was dropped.
std::string droppedLocalPaths(const QByteArray& uriList);

// Whether a drag carries a URI list that could hold files.
bool carriesFiles(const QMimeData& data);

// The "text/uri-list" content of a drag.
QByteArray uriListOf(const QMimeData& data);

} // namespace shell
