#pragma once

#include <QObject>

class QWidget;

namespace pixelwindow {

// 拖放对象1: once registered on a window, reports the files dropped anywhere on it.
class DropTarget : public QObject {
    Q_OBJECT
  public:
    explicit DropTarget(QObject* parent);

    void registerOn(QWidget* window);

  signals:
    // The dropped files' local paths (system bytes) joined by "\r\n".
    void filesDropped(const QByteArray& paths);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pixelwindow
