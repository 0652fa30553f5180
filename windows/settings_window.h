#pragma once
#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class SettingsWindowForm;
}

namespace windows {

// The settings window: skins, transparency, edge hiding, always-on-top, start at log-on and the
// clean-ups. Created afresh at each opening; its controls are filled by a loader thread.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // True once the loader's values are in the controls.
    bool loaded() const { return loaded_; }

    // Closing is held back until the loader is done, so it never saves the form's own values.
    void done(int result) override;

signals:
    void loaderFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void 载入设置项(quint64 window);

    void finishLoading();
    // The about-to-be-destroyed handler: saves the settings and puts them into effect.
    void 即将销毁();
    void chooseSkin(int number, const QString& message);
    void tick();

    std::unique_ptr<Ui::SettingsWindowForm> ui_;
    quint64 token_ = 0;
    bool loaded_ = false;
    bool closed_ = false;
    std::optional<int> heldBack_;
};

// The loader thread's routine: fills six controls of the window with that token from 配置.ini.
// The worker holds only the token; the window is looked up on the user-interface thread.
void 载入设置项(quint64 window);

// The 按钮功能设置 handler: opens the settings window modally and returns when it is gone.
void 打开功能设置();

} // namespace windows

// moc reads only ASCII class names; the window keeps its own name as object name and alias.
using 窗口功能设置 = windows::SettingsWindow;
