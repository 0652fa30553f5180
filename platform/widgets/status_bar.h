#pragma once
#include <QList>
#include <QWidget>

class QLabel;

namespace platform {

// A status bar of parts with fixed widths in pixels; the last part takes what is left.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(const QList<int>& partWidths, QWidget* parent = nullptr);

    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    int partCount() const { return int(parts_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();

    QList<int> widths_;
    QList<QLabel*> parts_;
};

} // namespace platform
