#include "platform/widgets/status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace platform {

StatusBar::StatusBar(const QList<int>& partWidths, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    for (qsizetype i = 0; i < partWidths.size(); ++i) {
        auto* part = new QLabel(this);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        part->setObjectName(QStringLiteral("part%1").arg(i));
        if (i + 1 < partWidths.size())
            part->setFixedWidth(partWidths[i]);
        else
            part->setMinimumWidth(0);
        layout->addWidget(part, i + 1 < partWidths.size() ? 0 : 1);
        parts_ << part;
    }
}

void StatusBar::setPartText(int part, const QString& text)
{
    if (part >= 0 && part < parts_.size())
        parts_[part]->setText(text);
}

QString StatusBar::partText(int part) const
{
    return part >= 0 && part < parts_.size() ? parts_[part]->text() : QString();
}

} // namespace platform
