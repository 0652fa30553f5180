#include "windows/settings_window.h"

#include "config/config_file.h"
#include "config/globals.h"
#include "config/settings.h"
#include "links/links.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/timer.h"
#include "platform/window_ops.h"
#include "shell/shell.h"
#include "shell/startup_order.h"
#include "skins/skins.h"
#include "system/system.h"
#include "ui_settings_window.h"

#include <QMouseEvent>

#include <map>

using namespace Qt::StringLiterals;
namespace key = config::key;

namespace windows {

namespace {

struct SkinButton {
    QPushButton* Ui::SettingsWindowForm::*button;
    int number;
    const char16_t* message;
};

const SkinButton kSkinButtons[] = {
    {&Ui::SettingsWindowForm::按钮3, 12, u"您当前的皮肤是默认皮肤"},
    {&Ui::SettingsWindowForm::按钮2, 11, u"您当前的皮肤是win7风格"},
    {&Ui::SettingsWindowForm::按钮5, 6, u"您当前的皮肤是中国风"},
    {&Ui::SettingsWindowForm::按钮6, 9, u"您当前的皮肤是成熟风格"},
};

// The windows alive, by token; user-interface thread only.
std::map<quint64, SettingsWindow*>& liveWindows()
{
    static std::map<quint64, SettingsWindow*> windows;
    return windows;
}

quint64 lastToken = 0;

SettingsWindow* liveWindow(quint64 token)
{
    const auto it = liveWindows().find(token);
    return it == liveWindows().end() ? nullptr : it->second;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::SettingsWindowForm>())
{
    ui_->setupUi(this);
    token_ = ++lastToken;
    liveWindows()[token_] = this;

    auto* clock = new platform::Timer(u"时钟1"_s, 500, ui_->分组框3);
    connect(clock, &platform::Timer::tick, this, &SettingsWindow::tick);

    for (const SkinButton& b : kSkinButtons) {
        connect(ui_.get()->*b.button, &QPushButton::clicked, this,
                [this, b] { chooseSkin(b.number, QString::fromUtf16(b.message)); });
    }
    connect(ui_->滑块条透明, &QSlider::valueChanged, this,
            [this](int position) { ui_->透明标签1->setText(config::到文本(position)); });
    ui_->编辑框1->installEventFilter(this);
    connect(ui_->选择框窗口最前, &QCheckBox::clicked, this,
            [](bool checked) { config::setFlag(key::是否最前, checked); });
    connect(ui_->选择框自运行, &QCheckBox::clicked, this,
            [this](bool checked) { ui_->选择框自运行->setChecked(sys::switchAutostart(checked)); });
    connect(ui_->超级按钮2, &QAbstractButton::clicked, this, [] { sys::cleanJunk(); });
    connect(ui_->超级按钮1, &QAbstractButton::clicked, this, [] { sys::cleanResidue(); });

    // The created handler: the loader first, then the main window is disabled.
    platform::startThread([token = token_] { 载入设置项(token); });
    if (QWidget* main = platform::startWindow())
        main->setEnabled(false);
}

SettingsWindow::~SettingsWindow()
{
    liveWindows().erase(token_);
    // Gone without a close (the program ends): the settings are saved only when they were loaded.
    if (closed_)
        return;
    closed_ = true;
    if (loaded_)
        即将销毁();
    else if (QWidget* main = platform::startWindow())
        main->setEnabled(true);
}

void 载入设置项(quint64 window)
{
    // Keys are read here, on the worker; the controls are written on the user-interface thread.
    const auto write = [window](const std::function<void(Ui::SettingsWindowForm&)>& fn) {
        platform::onUi([&] {
            if (SettingsWindow* w = liveWindow(window))
                fn(*w->ui_);
        });
    };
    // A switch that is on counts only with a value that is neither "0" nor empty.
    const auto usable = [](const QString& value) { return value != u"0"_s && !value.isEmpty(); };

    if (config::isOn(key::是否透明)) {
        const bool checked = usable(config::text(key::透明值));
        write([checked](Ui::SettingsWindowForm& ui) { ui.选择框透明->setChecked(checked); });
    }
    if (config::isOn(key::是否靠边)) {
        const bool checked = usable(config::text(key::靠边隐藏值));
        write([checked](Ui::SettingsWindowForm& ui) { ui.选择框隐藏->setChecked(checked); });
    }
    const QString interval = config::text(key::靠边隐藏值);
    // The box gets a copy of its own, so no text is shared between the threads after the hand-over.
    if (!interval.isEmpty())
        write([&interval](Ui::SettingsWindowForm& ui) { ui.编辑框1->setText(QString(interval.constData(), interval.size())); });
    const int alpha = config::number(key::透明值);
    write([alpha](Ui::SettingsWindowForm& ui) { ui.滑块条透明->setValue(alpha); });
    const bool autostart = config::isOn(key::开机自启动);
    write([autostart](Ui::SettingsWindowForm& ui) { ui.选择框自运行->setChecked(autostart); });
    const bool onTop = config::isOn(key::是否最前);
    write([onTop](Ui::SettingsWindowForm& ui) { ui.选择框窗口最前->setChecked(onTop); });

    platform::onUi([window] {
        if (SettingsWindow* w = liveWindow(window))
            w->finishLoading();
    });
}

void SettingsWindow::finishLoading()
{
    loaded_ = true;
    emit loaderFinished();
    if (heldBack_)
        done(*heldBack_);
}

void SettingsWindow::done(int result)
{
    if (closed_) {
        QDialog::done(result);
        return;
    }
    if (!loaded_) {
        heldBack_ = result;
        return;
    }
    closed_ = true;
    即将销毁();
    QDialog::done(result);
}

void SettingsWindow::即将销毁()
{
    QWidget* main = platform::startWindow();
    if (main)
        main->setEnabled(true);
    config::setNumber(key::透明值, ui_->滑块条透明->value());
    config::setFlag(key::是否透明, ui_->选择框透明->isChecked());
    config::setFlag(key::是否靠边, ui_->选择框隐藏->isChecked());
    config::setText(key::靠边隐藏值, ui_->编辑框1->text());
    // The routines may collapse the panel in view; the order keeps one shown once they are done.
    if (shell::StartupOrder* order = shell::startupOrder())
        order->settingsClosing();
    platform::startThread(shell::载入窗口设置);
    platform::startThread([] {
        shell::载入外观设置();
        platform::onUi([] {
            if (shell::StartupOrder* order = shell::startupOrder())
                order->appearanceRerunDone();
        });
    });
    // With no skin chosen in this run the number names no skin, and applying it would drop the
    // skin that start-up put in force; that skin stays.
    if (config::皮肤序号.load() != 0)
        platform::startThread(skins::皮肤线程);
    if (main)
        platform::setAlwaysOnTop(main, ui_->选择框窗口最前->isChecked());
}

void SettingsWindow::chooseSkin(int number, const QString& message)
{
    config::setNumber(key::皮肤值, number);
    config::皮肤提示 = message;
    config::皮肤序号 = number;
    platform::startThread(skins::皮肤线程);
    close();
}

void SettingsWindow::tick()
{
    ui_->透明标签4->setText(config::皮肤提示);
    platform::Os& os = platform::os();
    const int red = os.randomInt(0, 250);
    const int green = os.randomInt(0, 250);
    const int blue = os.randomInt(0, 250);
    ui_->透明标签4->setTextColor(QColor(red, green, blue));
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->编辑框1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint at = platform::os().pointerPos();
        ui_->气球提示框1->showAt(at, u"您可以修改靠边隐藏的反应时间！"_s);
    }
    return QDialog::eventFilter(watched, event);
}

void 打开功能设置()
{
    links::closeMenus();
    platform::setAlwaysOnTop(platform::startWindow(), false);
    SettingsWindow window;
    // Modal: it stands above the program's always-on-top windows until it closes.
    platform::keepAbove(&window);
    window.exec();
}

} // namespace windows
