#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class TicketWindowForm;
}

namespace platform {
class BrowserControl;
}

namespace links {

// The browser-page window: one browser showing the air-ticket or the virus-scan page. At most one
// exists; it is destroyed when the user closes it.
class TicketWindow : public QWidget {
    Q_OBJECT
public:
    explicit TicketWindow(QWidget* parent = nullptr);
    ~TicketWindow() override;

    platform::BrowserControl* browser() const;

    // The open instance, or nullptr when none is loaded.
    static TicketWindow* loaded();
    // Creates the window from its form, not modal and without an owner; the caller shows it.
    static TicketWindow* load();

private:
    std::unique_ptr<Ui::TicketWindowForm> ui_;
};

} // namespace links

using 窗口机票查询 = links::TicketWindow;
