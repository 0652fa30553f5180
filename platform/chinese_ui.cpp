#include "platform/chinese_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Where neither 新宋体 nor 宋体 is installed, the Chinese fonts a Debian system may have: Song
// (Ming) faces first, as 宋体 is one, then the others.
const QStringList& songtiStandIns()
{
    static const QStringList fonts{u"宋体"_s,           u"NSimSun"_s,           u"SimSun"_s,
                                   u"Noto Serif CJK SC"_s, u"AR PL UMing CN"_s,   u"Noto Sans CJK SC"_s,
                                   u"Source Han Sans SC"_s, u"WenQuanYi Micro Hei"_s, u"WenQuanYi Zen Hei"_s,
                                   u"Droid Sans Fallback"_s};
    return fonts;
}

int pixelsOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

bool multiLine(const QWidget* control, const QString& text)
{
    if (text.contains(u'\n'))
        return true;
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && label->wordWrap();
}

} // namespace

QFont uiFont()
{
    // A family that is not installed falls back to its substitutes, in order; the toolbar's own
    // 新宋体 resolves the same way.
    static const bool substituted = [] {
        QFont::insertSubstitutions(u"新宋体"_s, songtiStandIns());
        QFont::insertSubstitutions(u"宋体"_s, songtiStandIns().mid(1));
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(u"新宋体"_s);
    font.setPixelSize(kUiFontPixels);
    font.setWeight(QFont::Normal);
    return font;
}

QString shownCaption(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

namespace {
QRect ownCaptionRoom(const QWidget* control);
}

QRect captionRoom(const QWidget* control)
{
    QRect room = ownCaptionRoom(control);
    // A neighbour stacked above that starts inside the control hides the rest of the caption: the
    // forms place some controls a pixel or more into the next one.
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow())
        return room;
    const QObjectList& siblings = parent->children();
    // Only what lies across the caption's line counts.
    const int line = control->fontMetrics().height();
    const QRect own = control->geometry();
    const int middle = own.top() + room.center().y();
    const int top = middle - line / 2, bottom = middle + line / 2;
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || above->isHidden() || above->isWindow())
            continue;
        const QRect other = above->geometry();
        if (other.left() > own.left() && other.left() <= own.right() && other.top() <= bottom
            && other.bottom() >= top)
            room.setRight(qMin(room.right(), other.left() - own.left() - 1));
    }
    return room;
}

namespace {

QRect ownCaptionRoom(const QWidget* control)
{
    QStyle* style = control->style();
    const auto buttonOption = [control](const QAbstractButton* button) {
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        return option;
    };
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        const QStyleOptionButton option = buttonOption(check);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, control);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        const QStyleOptionButton option = buttonOption(radio);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, control);
    }
    if (const auto* push = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option = buttonOption(push);
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, control);
        if (!push->icon().isNull())
            room.setLeft(room.left() + push->iconSize().width() + 4);
        return room;
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(control)) {
        // A tool button pads its caption as its size hint says; narrower than that, it clips.
        const int caption = tool->fontMetrics().size(Qt::TextShowMnemonic, tool->text()).width();
        const int padding = qMax(0, tool->sizeHint().width() - caption);
        return control->rect().adjusted(padding / 2, 0, -(padding - padding / 2), 0);
    }
    if (qobject_cast<const QAbstractButton*>(control))
        return control->rect(); // drawn centred over the whole button
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
        if (indent > 0) {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
        }
        return room;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(control);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, control);
        // The title may take the width between the margins the style leaves on either side.
        const int margin = qMax(0, qMin(label.left(), control->width() - 1 - label.right()));
        return {margin, label.top(), control->width() - 2 * margin, label.height()};
    }
    return control->contentsRect();
}

} // namespace

bool captionFitsIn(const QWidget* control, const QFont& font)
{
    const QString text = shownCaption(control);
    if (text.isEmpty())
        return true;
    const QRect room = captionRoom(control);
    const QFontMetrics metrics(font);
    if (!multiLine(control, text))
        return metrics.size(Qt::TextShowMnemonic, text).width() <= room.width();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                              Qt::TextShowMnemonic | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

namespace {

template <class Fits>
QFont steppedDown(const QFont& natural, Fits fits)
{
    QFont font = natural;
    for (int pixels = pixelsOf(natural); pixels > kLeastFontPixels && !fits(font);)
        font.setPixelSize(--pixels);
    return font;
}

// Fits each captioned control's font to its caption whenever that may have changed: when the
// control is shown, resized or restyled (a style sheet's margins narrow its room without a
// resize), and at each paint, which follows every caption change.
class CaptionFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::ContentsRectChange:
            if (!fitting_ && watched->isWidgetType())
                fit(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct State {
        QString text;
        QRect room;
        QFont natural;
        QFont applied;
        bool inherited = false;
    };

    void fit(QWidget* control)
    {
        const QString text = shownCaption(control);
        if (text.isEmpty())
            return;
        auto it = states_.find(control);
        // A neighbour that comes or goes is no reason by itself: a caption shrunk for it stays as
        // it is until its own text, room or font changes.
        const QRect room = ownCaptionRoom(control);
        if (it != states_.end() && it->text == text && it->room == room && it->applied == control->font())
            return;
        if (it == states_.end()) {
            it = states_.insert(control, State{});
            connect(control, &QObject::destroyed, this, [this, control] { states_.remove(control); });
        }
        State& state = *it;
        // A font set by anyone else since the last fit is the new natural font; a new face in the
        // size this fit chose (a style sheet's family) keeps the natural size.
        if (state.text.isNull()) {
            state.natural = control->font();
            state.inherited = !control->testAttribute(Qt::WA_SetFont);
        } else if (state.applied != control->font()) {
            QFont now = control->font();
            if (pixelsOf(now) == pixelsOf(state.applied))
                now.setPixelSize(pixelsOf(state.natural));
            state.natural = now;
        }
        const QFont chosen = steppedDown(state.natural, [control](const QFont& f) { return captionFitsIn(control, f); });
        if (state.inherited && chosen == state.natural)
            inherit(control);
        else
            apply(control, chosen);
        // A style sheet may give the control another face on the way in: measure what it got.
        while (!captionFitsIn(control, control->font()) && pixelsOf(control->font()) > kLeastFontPixels) {
            QFont smaller = control->font();
            smaller.setPixelSize(pixelsOf(smaller) - 1);
            apply(control, smaller);
        }
        state.text = text;
        state.room = ownCaptionRoom(control);
        state.applied = control->font();
    }

    void apply(QWidget* control, const QFont& font)
    {
        if (font == control->font())
            return;
        fitting_ = true;
        control->setFont(font);
        fitting_ = false;
    }
    // Back to the font its parent gives it.
    void inherit(QWidget* control)
    {
        if (!control->testAttribute(Qt::WA_SetFont))
            return;
        fitting_ = true;
        control->setFont(QFont());
        fitting_ = false;
    }

    QHash<const QWidget*, State> states_;
    bool fitting_ = false;
};

} // namespace

QFont fittedFont(const QFont& natural, const QString& text, int width)
{
    return steppedDown(natural, [&text, width](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(text) <= width;
    });
}

void useUiFont(QApplication& app)
{
    QApplication::setFont(uiFont());
    app.installEventFilter(new CaptionFitter(&app));
}

namespace {
// Qt's catalogue writes the older form 撤消 where today's usage, and the user, expect 撤销.
class QtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        return QTranslator::translate(context, source, disambiguation, n).replace(u"撤消"_s, u"撤销"_s);
    }
};
} // namespace

void useChineseQtTexts(QApplication& app)
{
    auto* translator = new QtTexts(&app);
    if (translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace platform
