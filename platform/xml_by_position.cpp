#include "platform/xml_by_position.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>
#include <algorithm>

namespace platform {

namespace {

// One pass of the streaming reader, which stops at the first element beyond the depth limit;
// true when the whole document is well formed and within the limits.
bool withinLimits(const QByteArray& bytes) {
    if (static_cast<std::size_t>(bytes.size()) > xmlMaxBytes ||
        static_cast<std::size_t>(bytes.count('=')) > xmlMaxEqualsSigns)
        return false;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > xmlMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return !reader.hasError();
}

} // namespace

std::vector<std::string> xmlItemsByPosition(const ByteBuffer& document, int count) {
    std::vector<std::string> items(static_cast<std::size_t>(std::max(count, 0)));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(document.data()),
                                                     static_cast<qsizetype>(document.size()));
    QDomDocument dom;
    if (!withinLimits(bytes) || !dom.setContent(bytes))
        return items;
    QDomElement child = dom.documentElement().firstChildElement();
    for (std::string& item : items) {
        if (child.isNull())
            break;
        item = child.text().toStdString();
        child = child.nextSiblingElement();
    }
    return items;
}

} // namespace platform
