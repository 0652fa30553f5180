#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace platform {

// A flat button that shows a caption, or two pictures: one at rest and one while the pointer is
// over it or it is pressed. Three background colours: at rest, under the pointer, pressed.
class SuperButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SuperButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& active);
    void setColors(const QColor& normal, const QColor& hover, const QColor& pressed);
    bool hasPictures() const { return !normal_.isNull(); }
    bool isHovered() const { return hovered_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap normal_;
    QPixmap active_;
    QColor colors_[3];
    bool hovered_ = false;
};

} // namespace platform
