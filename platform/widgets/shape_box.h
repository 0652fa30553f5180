#pragma once
#include <QColor>
#include <QFrame>

namespace platform {

// A container drawn as a rectangle with a border of a given line style (Qt::PenStyle number) and
// colour. Reports a press of the left mouse button on its own surface.
class ShapeBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
public:
    explicit ShapeBox(QWidget* parent = nullptr);

    int lineStyle() const { return lineStyle_; }
    void setLineStyle(int style);
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);

signals:
    void leftButtonDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateBorder();

    int lineStyle_ = 1;
    QColor lineColor_{Qt::gray};
};

} // namespace platform
