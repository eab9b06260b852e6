#pragma once

#include "pixel/canvas_image.h"

#include <QWidget>

namespace pixelwindow {

// A canvas control (画板1, 画板2): the logic draws into canvas(), the widget follows its size
// and visibility and paints its pixels from its top left corner.
class CanvasWidget : public QWidget {
    Q_OBJECT
  public:
    CanvasWidget(int width, int height, bool visible, QWidget* parent);

    pixel::PixelCanvas& canvas() { return m_canvas; }
    const pixel::CanvasImage& image() const { return m_canvas; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    class Canvas : public pixel::CanvasImage {
      public:
        Canvas(CanvasWidget& widget, int width, int height, bool visible)
            : CanvasImage(width, height, visible), m_widget(widget) {}

      protected:
        void changed() override { m_widget.follow(); }

      private:
        CanvasWidget& m_widget;
    };

    void follow();

    Canvas m_canvas;
};

} // namespace pixelwindow
