#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

namespace pixelwindow {

class DataTextBox;

// The export panel 图片框4: 1000 x 1000 over the whole window, hidden at start, with the data
// text box, the shape choice and its previews, and the cancel and confirm buttons.
class ExportPanel : public QWidget {
    Q_OBJECT
  public:
    ExportPanel(const QString& makerWebAddress, QWidget* parent);

    DataTextBox* dataTextBox() const { return m_dataText; }
    QRadioButton* squareButton() const { return m_square; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DataTextBox* m_dataText;
    QRadioButton* m_square;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
};

} // namespace pixelwindow
