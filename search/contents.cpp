/*
 * Connects the controls of the five panels to tables that say what each one does.
 * connectPanelContents is the way in: the web panel takes its engine and category handling from
 * engines(), the other four go through one loop over their site tables, and the group-buy buttons
 * and the keyword box's hint come last. Choosing a radio button only changes captions or
 * visibility; which buttons are checked and what the keyword is are read when a search button is
 * clicked.
 */
#include "search/contents.h"

#include "config/globals.h"
#include "platform/os.h"
#include "platform/widgets/balloon_tip.h"
#include "search/site_tables.h"
#include "ui_search_lookup.h"
#include "ui_search_shopping.h"
#include "ui_search_tools.h"
#include "ui_search_video.h"
#include "ui_search_web.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <array>

using namespace Qt::StringLiterals;

namespace search {

namespace {

// One write of an engine's handler: box n (0 is the search button) gets a caption, or is shown or hidden.
struct EngineWrite {
    enum Op { Caption, Show, Hide };
    int control;
    Op op;
    // Read for Caption only; show() and hide() leave it empty.
    QString text;
};

EngineWrite cap(int n, const QString& text) { return {n, EngineWrite::Caption, text}; }
EngineWrite show(int n) { return {n, EngineWrite::Show, {}}; }
EngineWrite hide(int n) { return {n, EngineWrite::Hide, {}}; }

// radio is the object name by which the button is looked up in the panel; the writes run in list
// order when it is clicked.
struct Engine {
    QString radio;
    QList<EngineWrite> writes;
};

// A box whose caption an engine does not name keeps what it showed before.
const QList<Engine>& engines()
{
    // For example, 搜狗 names only boxes 3 and 4, so when it is clicked after 百度, box 1 still reads
    // 网页 and box 5 still reads 音乐.
    static const QList<Engine> table{
        {u"单选框百度"_s,
         {cap(0, u"百度"_s), show(6), show(7), cap(1, u"网页"_s), cap(2, u"新闻"_s), cap(3, u"贴吧"_s),
          cap(4, u"知道"_s), cap(5, u"音乐"_s), cap(6, u"图片"_s), hide(8)}},
        {u"单选框狗狗"_s,
         {cap(0, u"狗狗"_s), show(6), show(7), cap(1, u"全部"_s), cap(2, u"软件"_s), cap(3, u"书籍"_s),
          cap(4, u"标签"_s), cap(6, u"游戏"_s), hide(8)}},
        {u"单选框搜搜"_s,
         {cap(0, u"搜搜"_s), show(6), show(7), cap(1, u"网页"_s), cap(2, u"新闻"_s), cap(3, u"搜吧"_s),
          cap(4, u"博客"_s), cap(5, u"音乐"_s), cap(6, u"图片"_s), hide(8)}},
        {u"单选框搜狗"_s, {cap(0, u"搜狗"_s), show(6), show(7), cap(3, u"地图"_s), cap(4, u"导航"_s), hide(8)}},
        {u"单选框有道"_s,
         {cap(0, u"有道"_s), show(6), show(7), cap(1, u"网页"_s), cap(2, u"热闻"_s), cap(3, u"翻译"_s), hide(8),
          cap(5, u"天气"_s)}},
        {u"单选框谷歌"_s,
         {cap(0, u"谷歌"_s), hide(6), hide(7), cap(1, u"网页"_s), cap(3, u"图片"_s), cap(4, u"音乐"_s),
          cap(5, u"视频"_s), hide(8)}},
        {u"单选框雅虎"_s,
         {cap(0, u"雅虎"_s), cap(1, u"网页"_s), cap(2, u"资讯"_s), cap(3, u"知识"_s), cap(4, u"音乐"_s),
          cap(5, u"图片"_s), hide(6), hide(7), hide(8)}},
        {u"单选框中搜"_s,
         {cap(0, u"中搜"_s), cap(1, u"综合"_s), cap(2, u"网页"_s), cap(3, u"资讯"_s), cap(4, u"音乐"_s),
          cap(5, u"人物"_s), cap(6, u"图书"_s), cap(7, u"供应"_s), show(6), show(7), show(8)}},
    };
    return table;
}

// A name that matches no button in the panel counts as unchecked.
bool isChecked(QWidget* panel, const QString& name)
{
    auto* b = panel->findChild<QAbstractButton*>(name);
    return b && b->isChecked();
}

// A search button runs its panel's table over the keyword as it reads now.
void connectSearch(QWidget* panel, QPushButton* button, const QList<SiteRow>& table, QLineEdit* keywordBox)
{
    // The table is captured by reference, so it must outlive the button. The keyword box is held
    // weakly: if it is null or already destroyed, the search runs with an empty keyword. The
    // button is also the context object, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button, [panel, &table, box = QPointer<QLineEdit>(keywordBox)] {
        const QString keyword = box ? box->text() : QString();
        const auto checked = [panel](const QString& name) { return isChecked(panel, name); };
        for (const QString& address : searchAddresses(table, checked, keyword))
            platform::os().openAddress(address);
    });
}

// Each site radio button writes its row's caption into the panel's search button.
void connectCaptions(QWidget* panel, QPushButton* button, const QList<SiteRow>& table)
{
    for (const SiteRow& row : table) {
        auto* radio = panel->findChild<QAbstractButton*>(row.radio);
        if (!radio)
            continue;
        // The handler keeps its own copy of the caption and does not refer back to the row.
        const QString caption = row.caption;
        QObject::connect(radio, &QAbstractButton::clicked, button, [button, caption] { button->setText(caption); });
    }
}

void connectWebSearch(const BuiltPanel<Ui::WebSearchPanel>& web, QLineEdit* keywordBox)
{
    QWidget* panel = web.panel;
    const Ui::WebSearchPanel& ui = web.form;
    QPushButton* button = ui.按钮_网页搜索;
    // Box n of the engine writes; 0 is the search button.
    const std::array<QAbstractButton*, 9> targets{button,      ui.选择框_1, ui.选择框_2, ui.选择框_3, ui.选择框_4,
                                                  ui.选择框_5, ui.选择框_6, ui.选择框_7, ui.选择框_8};
    for (const Engine& engine : engines()) {
        auto* radio = panel->findChild<QAbstractButton*>(engine.radio);
        if (!radio)
            continue;
        // The handler outlives this function, so it takes copies of both the writes and the local
        // target array.
        const QList<EngineWrite> writes = engine.writes;
        QObject::connect(radio, &QAbstractButton::clicked, panel, [targets, writes] {
            for (const EngineWrite& w : writes) {
                // The index is not range-checked: control numbers in the engine table must stay
                // within 0 to 8.
                QAbstractButton* target = targets[w.control];
                if (w.op == EngineWrite::Caption)
                    target->setText(w.text);
                else
                    target->setVisible(w.op == EngineWrite::Show);
            }
        });
    }
    // The eight boxes act as one choice: the clicked one ends checked, the others not, hidden ones too.
    for (int n = 1; n <= 8; ++n) {
        // A click toggles the box before this runs, so clicking box 3 when it is already checked
        // unchecks it and the loop checks it again. setChecked does not emit clicked, so the loop
        // cannot set itself off.
        QObject::connect(targets[n], &QAbstractButton::clicked, panel, [targets, n] {
            for (int i = 1; i <= 8; ++i)
                targets[i]->setChecked(i == n);
        });
    }
    connectSearch(panel, button, siteTable(SiteTable::WebSearch), keywordBox);
}

// A left-button press in the keyword box explains the two parse modes of the video panel.
class KeywordHint : public QObject {
public:
    // Takes the two radio buttons out of the form, so the form itself is not needed afterwards.
    KeywordHint(const Ui::VideoPanel& video, platform::BalloonTip* tip, QObject* parent)
        : QObject(parent)
        , parse_(video.单选框专业视频解析)
        , cd_(video.单选框专业cd解析)
        , tip_(tip)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            show();
        // The press is only observed: it still reaches the keyword box, which handles it as usual.
        return false;
    }

private:
    void show()
    {
        // The buttons and the tip may be destroyed before the keyword box; the weak pointers then
        // read null and no hint is shown.
        if (!parse_ || !cd_ || !tip_)
            return;
        // A checked mode is not enough: the current panel must also be 1 at the moment of the
        // press.
        if (parse_->isChecked() && config::当前面板 == 1)
            tip_->showAt(platform::os().pointerPos(),
                         u"您可以复制门户网站的播放地址，粘贴到输入框中！回车，即可解析下载地址！"_s);
        if (cd_->isChecked() && config::当前面板 == 1)
            tip_->showAt(platform::os().pointerPos(),
                         u"您可以输入您欲要查询的关键词，帮您自动解析下载地址一健下载！"_s);
    }

    QPointer<QAbstractButton> parse_;
    QPointer<QAbstractButton> cd_;
    QPointer<platform::BalloonTip> tip_;
};

} // namespace

// The panels must be fully built before this call. Radio and group-buy buttons are looked up by
// object name once, here, so one added later gets no handler.
void connectPanelContents(const PanelForms& forms, platform::BalloonTip* tip, QLineEdit* keywordBox)
{
    connectWebSearch(forms.web, keywordBox);

    struct SitePanel {
        QWidget* panel;
        QPushButton* button;
        const QList<SiteRow>& table;
    };
    // The web panel is left out because its search button takes its caption from the engine
    // writes, not from site rows.
    const SitePanel sitePanels[] = {
        {forms.video.panel, forms.video.form.按钮_视频搜索, siteTable(SiteTable::Video)},
        {forms.shopping.panel, forms.shopping.form.按钮_购物搜索, siteTable(SiteTable::Shopping)},
        {forms.lookup.panel, forms.lookup.form.按钮_实用查询, siteTable(SiteTable::Lookup)},
        {forms.tools.panel, forms.tools.form.按钮_实用查询2, siteTable(SiteTable::Tools)},
    };
    for (const SitePanel& p : sitePanels) {
        connectCaptions(p.panel, p.button, p.table);
        connectSearch(p.panel, p.button, p.table, keywordBox);
    }

    // The group-buy pages take no keyword and no radio button.
    for (const FixedPage& page : groupBuyPages()) {
        auto* button = forms.shopping.panel->findChild<QAbstractButton*>(page.button);
        if (!button)
            continue;
        // Worked out once while connecting, unlike the search addresses, which depend on the
        // keyword at the click.
        const QString address = pageAddress(page);
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [address] { platform::os().openAddress(address); });
    }

    // The box owns the filter, so the two go together. Without a box there is no hint, but the
    // search buttons still work.
    if (keywordBox)
        keywordBox->installEventFilter(new KeywordHint(forms.video.form, tip, keywordBox));
}

} // namespace search
