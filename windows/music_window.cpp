#include "windows/music_window.h"

#include "config/hosts.h"
#include "ui_leisure_music_window.h"

using namespace Qt::StringLiterals;

MusicWindow::MusicWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::MusicWindowForm>())
{
    ui_->setupUi(this);
    move(50, 50);
    // The address belongs to the form; only its host is a setting.
    ui_->超文本浏览框1->setAddress(u"http://"_s + config::host(u"music_widget"_s) + u"/html/widget_music.htm"_s);
}

MusicWindow::~MusicWindow() = default;

void MusicWindow::创建完毕() { setWindowFlag(Qt::WindowStaysOnTopHint, true); }
