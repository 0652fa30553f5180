#include "search/search.h"

#include "config/globals.h"
#include "platform/default_button.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/balloon_tip.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/super_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "search/contents.h"
#include "search/keyboard.h"
#include "ui_search_lookup.h"
#include "ui_search_shopping.h"
#include "ui_search_tools.h"
#include "ui_search_video.h"
#include "ui_search_web.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace search {

namespace {

constexpr int kOpenHeight = 112;

struct Panel {
    int index;
    int toolbarItem;
    QStringView name;
    QStringView timer;
    QStringView button;
};

constexpr std::array<Panel, 5> kPanels{{
    {0, 0, u"外形框搜索", u"时钟1", u"按钮_网页搜索"},
    {1, 4, u"外形框电影", u"时钟2", u"按钮_视频搜索"},
    {2, 2, u"外形框购物", u"时钟3", u"按钮_购物搜索"},
    {3, 6, u"外形框实用工具", u"时钟5", u"按钮_实用查询"},
    {4, 8, u"外形框实用工具2", u"时钟6", u"按钮_实用查询2"},
}};

// For each toolbar item, the other panels in the order the switch tests them.
QList<int> othersInOrder(int item)
{
    switch (item) {
    case 0: return {1, 2, 4, 3};
    case 4: return {0, 2, 3, 4};
    case 2: return {1, 0, 3, 4};
    case 6: return {1, 0, 2, 4};
    case 8: return {1, 0, 2, 3};
    default: return {};
    }
}

QWidget* panel(int index) { return platform::control(kPanels[index].name.toString()); }
QLineEdit* keywordBox() { return platform::control<QLineEdit>(u"编辑框_搜索"_s); }

void collapse(QWidget* p)
{
    if (p)
        p->resize(0, 0);
}

void hideByName(const QString& name)
{
    if (auto* w = platform::control(name))
        w->hide();
}

// Clicked handler of 工具条1.
void switchPanel(int item)
{
    hideByName(u"外形框空间入口"_s);
    hideByName(u"外形框空间入口应用"_s);
    const Panel* target = nullptr;
    for (const Panel& p : kPanels)
        if (p.toolbarItem == item)
            target = &p;
    if (!target)
        return;
    hideByName(u"外形框列车查询"_s);
    for (int other : othersInOrder(item)) {
        QWidget* p = panel(other);
        if (p && p->width() >= 440)
            collapse(p);
    }
    QWidget* t = panel(target->index);
    if (!t || t->width() > 440)
        return;
    if (auto* timer = platform::control<platform::Timer>(target->timer.toString()))
        timer->setInterval(1);
    if (auto* box = keywordBox())
        box->hide();
    config::当前面板 = target->index;
}

// Tick of a panel's expand timer: one tick opens a collapsed panel; on an open one it adds
// another 446 to the width, as the expansion is defined.
void expand(int index)
{
    auto* timer = platform::control<platform::Timer>(kPanels[index].timer.toString());
    QLineEdit* box = keywordBox();
    if (box)
        box->show();
    QWidget* p = panel(index);
    if (p) {
        p->resize(p->width(), kOpenHeight);
        p->resize(int(std::trunc(double(p->width()) + 446.0)), p->height());
        p->resize(p->width(), int(std::trunc(double(p->height()) + 112.0)));
        if (p->width() >= 445) {
            if (timer)
                timer->setInterval(0);
            p->resize(p->width(), kOpenHeight);
        }
    }
    // The box is back: it takes the focus again unless the user had put it on something in view.
    if (box)
        keepKeywordFocus(box->window());
}

using SearchButtons = std::array<QPointer<QPushButton>, kPanels.size()>;

// Tick of 时钟8: the current panel's search button is the one Enter clicks. The buttons are found
// once: the tick runs nine times a second, and looking them up by name was most of its cost.
void markDefaultButton(const SearchButtons& buttons)
{
    const int current = config::当前面板;
    if (current < 0 || current >= int(kPanels.size()))
        return;
    for (const Panel& p : kPanels)
        if (QPushButton* b = buttons[p.index])
            b->setDefault(p.index == current);
}

template <class Form>
platform::ShapeBox* buildPanel(QWidget* client, QPoint place)
{
    auto* box = new platform::ShapeBox(client);
    // Opaque: two panels open at one place show the one on top, not both drawn through each other.
    box->setAutoFillBackground(true);
    Form form;
    form.setupUi(box);
    box->move(place);
    return box;
}

void styleGroupBuyButtons(QWidget* shopping)
{
    const QColor grey(233, 233, 233);
    for (const QString& name : {u"超级按钮QQ团购"_s, u"超级按钮拉手团购"_s})
        if (auto* b = shopping->findChild<platform::SuperButton*>(name))
            b->setColors(grey, Qt::white, grey);
    if (auto* b = shopping->findChild<platform::SuperButton*>(u"超级按钮360团购"_s))
        b->setColors(QColor(212, 208, 200), QColor(244, 240, 232), QColor(212, 208, 200));
}

} // namespace

void install(QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    QWidget* client = mainWindow->findChild<QWidget*>(u"客户区"_s);
    if (!client)
        client = mainWindow;

    auto* frame = new QGroupBox(client);
    frame->setObjectName(u"分组框2"_s);
    frame->setGeometry(1, 40, 445, 40);

    auto* bar = new platform::ToolBar(client);
    bar->setObjectName(u"工具条1"_s);
    bar->setGeometry(20, 53, 410, 19);
    QFont font(u"新宋体"_s);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    bar->setFont(font);
    bar->addButton(u"主流搜索"_s);
    bar->addSeparator();
    bar->addButton(u"购物搜索"_s);
    bar->addSeparator();
    bar->addButton(u"电影搜索"_s);
    bar->addSeparator();
    bar->addButton(u"实用查询"_s);
    bar->addSeparator();
    bar->addButton(u"实用工具"_s);
    QObject::connect(bar, &platform::ToolBar::clicked, bar, &switchPanel);

    // Form places; the start-up routines stack them all on the web-search panel's place.
    buildPanel<Ui::WebSearchPanel>(client, {1, 81});
    buildPanel<Ui::VideoPanel>(client, {3, 216});
    styleGroupBuyButtons(buildPanel<Ui::ShoppingPanel>(client, {3, 316}));
    buildPanel<Ui::LookupPanel>(client, {3, 440});
    buildPanel<Ui::ToolsPanel>(client, {504, 48});

    // The keyword box serves every panel and lies in front of the open one.
    auto* keyword = new QLineEdit(client);
    keyword->setObjectName(u"编辑框_搜索"_s);
    keyword->setGeometry(8, 120, 352, 24);
    keyword->raise();

    auto* tip = new platform::BalloonTip(mainWindow);
    tip->setObjectName(u"气球提示框1"_s);

    for (const Panel& p : kPanels) {
        auto* timer = new platform::Timer(p.timer.toString(), 0, mainWindow);
        const int index = p.index;
        QObject::connect(timer, &platform::Timer::tick, timer, [index] { expand(index); });
    }
    auto* defaultTimer = new platform::Timer(u"时钟8"_s, 110, mainWindow);
    SearchButtons buttons;
    for (const Panel& p : kPanels)
        buttons[p.index] = client->findChild<QPushButton*>(p.button.toString());
    QObject::connect(defaultTimer, &platform::Timer::tick, defaultTimer, [buttons] { markDefaultButton(buttons); });

    connectPanelContents(mainWindow, keyword);
    platform::installDefaultButtons(mainWindow);
    installKeyboardGuard(mainWindow);
}

void 初始化面板()
{
    platform::onUi([] {
        if (auto* box = keywordBox())
            box->hide();
    });
    platform::onUi([] {
        QWidget* web = panel(0);
        if (!web)
            return;
        for (int i : {1, 2, 3})
            if (QWidget* p = panel(i))
                p->move(web->x(), web->y());
    });
    // Collapsed whole before the expand timer starts, so its tick sees 0 by 0.
    platform::onUi([] {
        for (int i : {0, 1, 2, 3})
            collapse(panel(i));
    });
    platform::onUi([] {
        if (auto* timer = platform::control<platform::Timer>(u"时钟1"_s))
            timer->setInterval(1);
    });
}

} // namespace search
