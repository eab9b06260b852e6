/*
 * Gates which links reach the browser: the text is parsed strictly and handed on only with scheme
 * http or https and a host.
 */
#include "online/web_address.h"

#include <QString>
#include <QUrl>

namespace online {

bool isWebAddress(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

void openWebAddress(const UrlOpener& open, const std::string& url) {
    if (isWebAddress(url))
        open(url);
}

} // namespace online
