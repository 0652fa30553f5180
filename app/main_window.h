#pragma once
#include <QMainWindow>

#include <memory>

namespace Ui {
class MainWindowForm;
}
namespace search {
class Panels;
}

// The main window. Its controls are built in by the folders that own them, each handed the
// controls of the others that it serves.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The created handler: skin, stored position, no menu bar, start-up threads, instance guard.
    void 创建完毕();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab, Shift+Tab and a hidden focused control: only what the user can see takes the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The about-to-be-destroyed handler: saves the current panel and the position.
    void 即将销毁();

    std::unique_ptr<Ui::MainWindowForm> ui_;
    search::Panels* panels_ = nullptr;
    bool destroyed_ = false;
};

// moc reads only ASCII class names; the window keeps its own name as object name and alias.
using 窗口主界面 = MainWindow;
