#pragma once
#include <QList>
#include <QStaticText>
#include <QWidget>

namespace platform {

// A status bar of sunken parts with fixed widths in pixels; the last part takes what is left.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(const QList<int>& partWidths, QWidget* parent = nullptr);

    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    int partCount() const { return int(parts_.size()); }
    // Where a part stands in the bar, frame included.
    QRect partRect(int part) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Part {
        int width = 0;
        QString text;
        // The texts shown last, laid out: the load and memory figures come back often.
        QList<QStaticText> recent;
    };
    const QStaticText& laidOut(Part& part);

    QList<Part> parts_;
};

} // namespace platform
