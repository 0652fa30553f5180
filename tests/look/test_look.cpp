// Every window of the program in the Chinese UI font, under the plain look and every skin: each
// caption that can be seen fits its control whole, in no less than the least size, and no two
// controls that can be seen overlap unless the forms stack them on purpose.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "links/links.h"
#include "links/ticket_window.h"
#include "platform/browser.h"
#include "platform/chinese_ui.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/super_button.h"
#include "platform/widgets/tool_bar.h"
#include "skins/skins.h"
#include "windows/feedback_window.h"
#include "windows/game_window.h"
#include "windows/leisure_window.h"
#include "windows/music_window.h"
#include "windows/settings_window.h"
#include "windows/window_loaders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QGroupBox>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Stackings the forms mean: the second lies over the first, or pops up over it.
const QList<QPair<QString, QString>> kStacked = {
    // The keyword box lies in front of the open panel.
    {u"外形框搜索"_s, u"编辑框_搜索"_s},
    {u"外形框电影"_s, u"编辑框_搜索"_s},
    {u"外形框购物"_s, u"编辑框_搜索"_s},
    {u"外形框实用工具"_s, u"编辑框_搜索"_s},
    {u"外形框实用工具2"_s, u"编辑框_搜索"_s},
    // The train-times bar is shown over the top bar's buttons.
    {u"按钮Kestrune官网"_s, u"外形框列车查询"_s},
    {u"按钮空间入口"_s, u"外形框列车查询"_s},
    {u"按钮休闲娱乐"_s, u"外形框列车查询"_s},
    {u"按钮更新"_s, u"外形框列车查询"_s},
    {u"按钮功能设置"_s, u"外形框列车查询"_s},
    {u"按钮用户反馈"_s, u"外形框列车查询"_s},
    // The link menus pop up over the top bar, the toolbar and the panels.
    {u"分组框1"_s, u"外形框空间入口"_s},
    {u"分组框2"_s, u"外形框空间入口"_s},
    {u"工具条1"_s, u"外形框空间入口"_s},
    {u"外形框搜索"_s, u"外形框空间入口"_s},
    {u"外形框电影"_s, u"外形框空间入口"_s},
    {u"外形框购物"_s, u"外形框空间入口"_s},
    {u"外形框实用工具"_s, u"外形框空间入口"_s},
    {u"外形框实用工具2"_s, u"外形框空间入口"_s},
    {u"编辑框_搜索"_s, u"外形框空间入口"_s},
    {u"分组框1"_s, u"外形框空间入口应用"_s},
    {u"分组框2"_s, u"外形框空间入口应用"_s},
    {u"工具条1"_s, u"外形框空间入口应用"_s},
    {u"外形框搜索"_s, u"外形框空间入口应用"_s},
    {u"外形框电影"_s, u"外形框空间入口应用"_s},
    {u"外形框购物"_s, u"外形框空间入口应用"_s},
    {u"外形框实用工具"_s, u"外形框空间入口应用"_s},
    {u"外形框实用工具2"_s, u"外形框空间入口应用"_s},
    {u"编辑框_搜索"_s, u"外形框空间入口应用"_s},
    // The toolbar stands inside the group box that frames it.
    {u"分组框2"_s, u"工具条1"_s},
    // The leisure form sets its pictures 4 pixels into each other; the seventh is wider than its
    // neighbour leaves room for.
    {u"图片框7"_s, u"图片框8"_s},
    // and the fourth label's first row of ink onto the last row of its picture.
    {u"图片框4"_s, u"标签4"_s},
    // A browser control fills its window beyond the edges.
    {u"超文本浏览框1"_s, u"超文本浏览框1"_s},
};

bool stacked(const QWidget* a, const QWidget* b)
{
    return kStacked.contains({a->objectName(), b->objectName()})
        || kStacked.contains({b->objectName(), a->objectName()});
}

// Seen by the user: shown, and not inside a collapsed panel or off its window.
bool seen(const QWidget* w) { return w->isVisible() && !w->visibleRegion().isEmpty(); }

int pixelsOf(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a control draws. A caption without a face of its own draws only its indicator and the ink
// of its text; the rest of its rectangle is transparent and hides nothing under it.
QRegion drawnRegion(const QWidget* w)
{
    const QString caption = platform::shownCaption(w);
    if (const auto* label = qobject_cast<const QLabel*>(w); label && caption.isEmpty()) {
        // A picture at its own size where the label aligns it.
        const QPixmap picture = label->pixmap();
        if (picture.isNull())
            return {};
        if (label->hasScaledContents())
            return label->contentsRect();
        return QStyle::alignedRect(w->layoutDirection(), label->alignment(), picture.size(), label->contentsRect());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        // Its frame line and its title; what lies inside belongs to its controls.
        QStyleOptionGroupBox option;
        option.initFrom(w);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        QRect frame = w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, w);
        const QRect title = w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        // A titled frame's top line runs through the middle of its title.
        if (!group->title().isEmpty())
            frame.setTop(qMax(frame.top(), title.center().y()));
        QRegion drawn = QRegion(frame) - QRegion(frame.adjusted(2, 2, -2, -2));
        if (!group->title().isEmpty())
            drawn += title;
        return drawn;
    }
    if (const auto* slider = qobject_cast<const QSlider*>(w)) {
        // The groove and the handle's band across it.
        QStyleOptionSlider option;
        option.initFrom(w);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.tickPosition = slider->tickPosition();
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        const QRect groove = w->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, w);
        const QRect handle = w->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, w);
        return QRect(0, qMin(groove.top(), handle.top()), w->width(),
                     qMax(groove.bottom(), handle.bottom()) - qMin(groove.top(), handle.top()) + 1);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const bool check = qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
    const bool faceless = qobject_cast<const QLabel*>(w) || check || qobject_cast<const platform::SuperButton*>(w);
    if (caption.isEmpty() || !faceless || w->autoFillBackground())
        return w->rect();
    const QRect room = platform::captionRoom(w);
    const QFontMetrics metrics(w->font());
    const QString plain = QString(caption).remove(u'&');
    const QRect ink = metrics.tightBoundingRect(plain);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        align = label->alignment();
    else if (!check)
        align = Qt::AlignCenter;
    // The text's line box where the style puts it, then the ink inside that box.
    const QRect line = QStyle::alignedRect(w->layoutDirection(), align,
                                           QSize(metrics.horizontalAdvance(plain), metrics.height()), room);
    QRegion drawn(ink.translated(line.left(), line.top() + metrics.ascent()) & room);
    if (check && button) {
        QStyleOptionButton option;
        option.initFrom(w);
        const bool radio = qobject_cast<const QRadioButton*>(w);
        drawn += w->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                            &option, w);
    }
    return drawn;
}

// Where a control covers another: what each draws in the window, clipped to what is seen.
QRegion seenRegion(const QWidget* w)
{
    return (w->visibleRegion() & drawnRegion(w)).translated(w->mapTo(w->window(), QPoint(0, 0)));
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;
    std::unique_ptr<窗口主界面> main_;
    QStringList faults_;
    // Control → the size its font stepped down to, over all windows and skins.
    QMap<QString, QSet<int>> smaller_;

    void walk(QWidget* window, const QString& where)
    {
        QCoreApplication::processEvents();
        QList<QWidget*> shown;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (seen(w) && !w->isWindow())
                shown << w;
        for (QWidget* w : std::as_const(shown)) {
            const QString caption = platform::shownCaption(w);
            if (caption.isEmpty())
                continue;
            const int px = pixelsOf(w);
            const int needed = QFontMetrics(w->font()).size(Qt::TextShowMnemonic, caption).width();
            const QRect room = platform::captionRoom(w);
            if (!platform::captionFitsIn(w, w->font()) || px < platform::kLeastFontPixels)
                faults_ << u"%1: %2 \"%3\" needs %4 px at %5 px, has %6"_s.arg(where, nameOf(w), caption)
                               .arg(needed)
                               .arg(px)
                               .arg(room.width());
            if (px < platform::kUiFontPixels)
                smaller_[nameOf(w) + u" \""_s + caption + u'"'].insert(px);
        }
        // Overlaps: every pair of seen controls where neither holds the other.
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                QWidget* a = shown[i];
                QWidget* b = shown[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a) || a->window() != b->window())
                    continue;
                bool meant = stacked(a, b);
                for (QWidget* up = a; up && !meant && up != window; up = up->parentWidget())
                    for (QWidget* down = b; down && !meant && down != window; down = down->parentWidget())
                        meant = stacked(up, down);
                const QRect both = (seenRegion(a) & seenRegion(b)).boundingRect();
                if (!meant && !both.isEmpty())
                    faults_ << u"%1: %2 and %3 overlap at %4,%5 %6x%7"_s.arg(where, nameOf(a), nameOf(b))
                                   .arg(both.x())
                                   .arg(both.y())
                                   .arg(both.width())
                                   .arg(both.height());
            }
        }
        // The status bar draws its parts: each text fits its part in the part's own font.
        if (auto* bar = window->findChild<platform::StatusBar*>(); bar && seen(bar)) {
            const int right = bar->mapTo(window, bar->partRect(bar->partCount() - 1).topRight()).x();
            if (right >= window->width() || right < window->width() - 2)
                faults_ << u"%1: the status bar's last part ends at %2 in a window %3 wide"_s.arg(where).arg(right).arg(
                    window->width());
            for (int i = 0; i < bar->partCount(); ++i) {
                const QFont font = bar->partFont(i);
                const QFontMetrics m(font);
                const int room = bar->partRect(i).width() - 2 - m.horizontalAdvance(u'x') / 2;
                if (m.horizontalAdvance(bar->partText(i)) > room || QFontInfo(font).pixelSize() < platform::kLeastFontPixels)
                    faults_ << u"%1: status part %2 \"%3\" does not fit"_s.arg(where).arg(i).arg(bar->partText(i));
                if (QFontInfo(font).pixelSize() < platform::kUiFontPixels)
                    smaller_[u"状态条1 part "_s + QString::number(i)].insert(QFontInfo(font).pixelSize());
            }
        }
    }

    template <class T = QWidget>
    T* c(const QString& name)
    {
        T* w = main_->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    void click(const QString& name)
    {
        QTest::mouseClick(c(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void startMain()
    {
        main_ = std::make_unique<窗口主界面>();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        os_.processList = {{os_.exeName, os_.pid, 5}};
        main_->创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(c(u"外形框搜索"_s)->size(), QSize(446, 112));
        // The status texts as long as they come: a large memory figure, a full load, a late date.
        os_.memoryMB = 123456;
        os_.cpuLoad = 100;
        os_.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
        QTest::qWait(600);
    }

    void walkEveryWindow(const QString& look)
    {
        startMain();
        const struct {
            int item;
            QString panel;
        } panels[] = {{2, u"外形框购物"_s}, {4, u"外形框电影"_s}, {6, u"外形框实用工具"_s},
                      {8, u"外形框实用工具2"_s}, {0, u"外形框搜索"_s}};
        auto* bar = c<platform::ToolBar>(u"工具条1"_s);
        for (const auto& p : panels) {
            QTest::mouseClick(bar->item(p.item), Qt::LeftButton);
            QTRY_COMPARE(c(p.panel)->size(), QSize(446, 112));
            QTRY_VERIFY(c(u"编辑框_搜索"_s)->isVisible());
            walk(main_.get(), look + u" main window, "_s + p.panel);
        }
        // Each category of the link menus, which renames the site buttons.
        for (const QString& category : {u"超级按钮空间入口"_s, u"超级按钮博客入口"_s, u"超级按钮微博入口"_s,
                                        u"超级按钮空间应用"_s}) {
            click(u"按钮空间入口"_s);
            click(category);
            QVERIFY(c(u"外形框空间入口应用"_s)->isVisible());
            walk(main_.get(), look + u" link menus, "_s + category);
        }
        links::closeMenus();
        // The train-times bar, from the tools panel.
        QTest::mouseClick(bar->item(8), Qt::LeftButton);
        QTRY_COMPARE(c(u"外形框实用工具2"_s)->size(), QSize(446, 112));
        click(u"按钮1"_s);
        QVERIFY(c(u"外形框列车查询"_s)->isVisible());
        walk(main_.get(), look + u" train-times bar"_s);

        {
            windows::SettingsWindow settings;
            settings.show();
            QVERIFY(QTest::qWaitForWindowExposed(&settings));
            QTRY_VERIFY(settings.loaded());
            walk(&settings, look + u" settings window"_s);
            settings.hide();
        }
        const QList<QPair<QString, std::function<QWidget*()>>> windows = {
            {u"leisure window"_s, [] { return static_cast<QWidget*>(windows::载入窗口休闲娱乐()); }},
            {u"game window"_s, [] { return static_cast<QWidget*>(windows::载入窗口游戏浏览()); }},
            {u"music window"_s, [] { return static_cast<QWidget*>(windows::载入窗口音乐()); }},
            {u"feedback window"_s, [] { return static_cast<QWidget*>(windows::载入窗口用户反馈()); }},
            {u"browser-page window"_s, [] {
                 QWidget* w = links::TicketWindow::load();
                 w->show();
                 return w;
             }},
        };
        for (const auto& [what, open] : windows) {
            QWidget* w = open();
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            walk(w, look + u' ' + what);
            const QPointer<QWidget> alive(w);
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete alive.data();
        }
        main_.reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        os_.folder = dir_.path();
        platform::BrowserControl::setEnginePath(dir_.filePath(u"no-plugins/browser_engine"_s));
        platform::useUiFont(*qApp);
    }

    void uiFontIsAChinese12PixelFont()
    {
        const QFontInfo info(platform::uiFont());
        QCOMPARE(info.pixelSize(), platform::kUiFontPixels);
        QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::SimplifiedChinese),
                 qPrintable(info.family()));
        // 新宋体 or 宋体 where the system has one of them.
        const QStringList families = QFontDatabase::families();
        for (const QString& songti : {u"新宋体"_s, u"宋体"_s, u"NSimSun"_s, u"SimSun"_s})
            if (families.contains(songti)) {
                QCOMPARE(info.family(), songti);
                break;
            }
        // Every window gets it; the toolbar's 新宋体 resolves to the same face.
        QCOMPARE(QApplication::font(), platform::uiFont());
        QFont toolbar(u"新宋体"_s);
        toolbar.setPixelSize(12);
        QCOMPARE(QFontInfo(toolbar).family(), info.family());
    }

    void everyCaptionFitsAndNothingOverlaps_data()
    {
        QTest::addColumn<int>("skin");
        for (int n = 0; n <= 33; ++n)
            QTest::addRow("skin %d", n) << n;
    }
    void everyCaptionFitsAndNothingOverlaps()
    {
        QFETCH(int, skin);
        faults_.clear();
        skins::应用皮肤(skin);
        walkEveryWindow(skin ? u"skin "_s + QString::number(skin) : u"plain"_s);
        skins::应用皮肤(0);
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(u'\n')));
    }

    void cleanupTestCase()
    {
        // What needed a smaller size, for the record.
        for (auto it = smaller_.cbegin(); it != smaller_.cend(); ++it) {
            QStringList sizes;
            for (int px : it.value())
                sizes << QString::number(px);
            sizes.sort();
            qInfo("smaller font: %s at %s px", qPrintable(it.key()), qPrintable(sizes.join(u", "_s)));
        }
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"
