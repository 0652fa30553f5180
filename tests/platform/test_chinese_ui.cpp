// The Chinese UI: captions that step their font down to fit, Qt's own texts in Chinese, and the
// status bar's parts as accessible objects.
#include "platform/chinese_ui.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/super_button.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Make = std::function<QWidget*(QWidget*)>;

int pixels(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

} // namespace

class TestChineseUi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::useUiFont(*qApp);
        platform::useChineseQtTexts(*qApp);
    }

    void captionStepsDownUntilItFits_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        const Make push = [](QWidget* p) { return new QPushButton(p); };
        const Make radio = [](QWidget* p) { return new QRadioButton(p); };
        const Make check = [](QWidget* p) { return new QCheckBox(p); };
        const Make label = [](QWidget* p) { return new QLabel(p); };
        const Make super = [](QWidget* p) { return new platform::SuperButton(p); };
        // Roomy enough at full size: stays 12.
        QTest::newRow("button, fits") << push << QSize(64, 24) << u"功能设置"_s << 12 << 12;
        QTest::newRow("label, fits") << label << QSize(64, 16) << u"火娃冰娃"_s << 12 << 12;
        // Too long for the size the form gives: smaller, but whole.
        QTest::newRow("button, long name") << push << QSize(64, 24) << u"Kestrune官网"_s << 9 << 11;
        QTest::newRow("radio, long name") << radio << QSize(119, 16) << u"网站meta信息查看"_s << 9 << 11;
        QTest::newRow("check box") << check << QSize(60, 16) << u"开机自动运行"_s << 9 << 11;
        QTest::newRow("label, long") << label << QSize(40, 16) << u"合金弹头"_s << 9 << 11;
        QTest::newRow("flat button") << super << QSize(48, 16) << u"360团购网"_s << 9 << 11;
        // No size holds it: the least size, never below.
        QTest::newRow("hopeless") << label << QSize(20, 16) << u"大鱼吃小鱼"_s << 9 << 9;
    }
    void captionStepsDownUntilItFits()
    {
        QFETCH(Make, make);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(int, least);
        QFETCH(int, most);
        QWidget window;
        window.resize(300, 100);
        QWidget* control = make(&window);
        control->setGeometry(QRect(QPoint(10, 10), size));
        if (auto* b = qobject_cast<QAbstractButton*>(control))
            b->setText(text);
        else
            static_cast<QLabel*>(control)->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(pixels(control) >= least && pixels(control) <= most, qPrintable(QString::number(pixels(control))));
        if (least > platform::kLeastFontPixels)
            QVERIFY(platform::captionFitsIn(control, control->font()));
        // The largest size that fits: one pixel more would not.
        if (pixels(control) > platform::kLeastFontPixels && pixels(control) < platform::kUiFontPixels) {
            QVERIFY(platform::captionFitsIn(control, control->font()));
            QFont larger = control->font();
            larger.setPixelSize(pixels(control) + 1);
            QVERIFY(!platform::captionFitsIn(control, larger));
        }
        QCOMPARE(control->font().family(), QApplication::font().family());
    }

    void captionChangeFitsAgain()
    {
        QWidget window;
        window.resize(200, 60);
        auto* button = new QPushButton(u"功能设置"_s, &window);
        button->setGeometry(4, 4, 64, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pixels(button), 12);
        // A longer caption written later (as the link menus rename their buttons) steps down...
        button->setText(u"Kestrune官网"_s);
        QTRY_VERIFY(pixels(button) < 12);
        QVERIFY(platform::captionFitsIn(button, button->font()));
        // ...and a short one goes back to the full size, inherited again.
        button->setText(u"空间"_s);
        QTRY_COMPARE(pixels(button), 12);
        QVERIFY(!button->testAttribute(Qt::WA_SetFont));
        // A style sheet's new face while the caption is small leaves the size to the fit.
        button->setText(u"Kestrune官网"_s);
        QTRY_VERIFY(pixels(button) < 12);
        window.setStyleSheet(u"* { font-family: \"Noto Sans CJK SC\"; }"_s);
        button->setText(u"空间"_s);
        QTRY_COMPARE(pixels(button), 12);
        window.setStyleSheet(QString());
        // A wider control gives the long caption its full size back.
        button->setText(u"Kestrune官网"_s);
        QTRY_VERIFY(pixels(button) < 12);
        button->resize(120, 24);
        QTRY_COMPARE(pixels(button), 12);
    }

    void fontSetByTheProgramIsTheNaturalOne()
    {
        QWidget window;
        window.resize(200, 60);
        auto* label = new QLabel(u"主流搜索"_s, &window);
        label->setGeometry(4, 4, 100, 20);
        QFont own(u"新宋体"_s);
        own.setPixelSize(14);
        label->setFont(own);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pixels(label), 14);
        label->setText(u"主流搜索主流搜索"_s);
        QTRY_VERIFY(pixels(label) < 14);
        QCOMPARE(label->font().family(), u"新宋体"_s);
        label->setText(u"主流"_s);
        QTRY_COMPARE(pixels(label), 14);
    }

    void statusPartsFitTheirRoom()
    {
        platform::StatusBar bar({100, 90, 310});
        bar.resize(452, 22);
        bar.setPartText(0, u"可用内存:123456MB"_s);
        bar.setPartText(1, u"CPU占用: 7%"_s);
        bar.setPartText(2, u" 系统时间：（2026年12月31日23时59分58秒）"_s);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The last part ends at the bar's edge, not 500 pixels out.
        QVERIFY(bar.partRect(2).right() >= bar.width() - 2);
        for (int i = 0; i < 3; ++i) {
            const QFont font = bar.partFont(i);
            const int px = QFontInfo(font).pixelSize();
            QVERIFY(px >= platform::kLeastFontPixels && px <= platform::kUiFontPixels);
            const QFontMetrics m(font);
            QVERIFY2(m.horizontalAdvance(bar.partText(i)) + m.horizontalAdvance(u'x') / 2 <= bar.partRect(i).width() - 2,
                     qPrintable(bar.partText(i)));
        }
        QCOMPARE(QFontInfo(bar.partFont(1)).pixelSize(), 12);
        QVERIFY(QFontInfo(bar.partFont(0)).pixelSize() < 12);
        // A shorter text in the same part is drawn at full size again.
        bar.setPartText(0, u"可用内存:64MB"_s);
        QCOMPARE(QFontInfo(bar.partFont(0)).pixelSize(), 12);
    }

    void qtTextsAreChinese()
    {
        QMessageBox box(QMessageBox::Information, u"提示"_s, u"测试"_s, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), u"确定"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"取消"_s);
        QLineEdit edit(u"关键词"_s);
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a->text().section(u'(', 0, 0).remove(u'&');
        for (const QString& item : {u"撤销"_s, u"重做"_s, u"剪切"_s, u"复制"_s, u"粘贴"_s})
            QVERIFY2(items.contains(item), qPrintable(items.join(u" / "_s)));
    }

    void statusPartsAreAccessible()
    {
        platform::StatusBar bar({100, 90, 310});
        bar.resize(452, 22);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Parts are drawn, not widgets.
        QVERIFY(bar.findChildren<QWidget*>().isEmpty());
        const QStringList texts{u"可用内存:2048MB"_s, u"CPU占用: 7%"_s, u" 系统时间：（2026年12月31日12时00分00秒）"_s};
        for (int i = 0; i < 3; ++i)
            bar.setPartText(i, texts[i]);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StatusBar);
        QCOMPARE(iface->childCount(), 3);
        const QRect barRect(bar.mapToGlobal(QPoint(0, 0)), bar.size());
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* part = iface->child(i);
            QVERIFY(part && part->isValid());
            QCOMPARE(part->text(QAccessible::Name), texts[i]);
            QCOMPARE(part->role(), QAccessible::StaticText);
            QCOMPARE(part->parent(), iface);
            QCOMPARE(iface->indexOfChild(part), i);
            QVERIFY(barRect.contains(part->rect()));
            QCOMPARE(iface->childAt(part->rect().center().x(), part->rect().center().y()), part);
        }
        // The name follows the text, with no widget behind the part. (The change notice itself goes
        // to the platform's bridge, which the offscreen platform lacks; the real-window test
        // reads it from the accessibility bus.)
        QAccessibleInterface* cpu = iface->child(1);
        bar.setPartText(1, u"CPU占用: 9%"_s);
        QCOMPARE(iface->child(1), cpu);
        QCOMPARE(cpu->text(QAccessible::Name), u"CPU占用: 9%"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(&bar), iface);
    }
};

QTEST_MAIN(TestChineseUi)
#include "test_chinese_ui.moc"
