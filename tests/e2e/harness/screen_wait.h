#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

namespace e2e {

class XServer;

// The area of the screen as soon as it shows what shows() looks for, read every 100 ms;
// nothing when it does not within timeoutMs.
std::optional<QImage> waitForScreen(const XServer& server, QRect area,
                                    const std::function<bool(const QImage&)>& shows, int timeoutMs);

// Pixels of two pictures of the same size that differ; every pixel when the sizes differ.
qint64 differingPixels(const QImage& a, const QImage& b);

} // namespace e2e
