#pragma once
#include <QColor>
#include <QLabel>

namespace platform {

// A label without a background of its own: what lies behind it shows through.
class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    void setTextColor(const QColor& color);
    QColor textColor() const;
};

} // namespace platform
