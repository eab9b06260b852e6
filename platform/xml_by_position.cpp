#include "platform/xml_by_position.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <algorithm>

namespace platform {

std::vector<std::string> xmlItemsByPosition(const ByteBuffer& document, int count) {
    std::vector<std::string> items(static_cast<std::size_t>(std::max(count, 0)));
    QDomDocument dom;
    const QByteArray bytes(reinterpret_cast<const char*>(document.data()),
                           static_cast<qsizetype>(document.size()));
    if (!dom.setContent(bytes))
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
