#pragma once
// Handlers of the controls inside the five panels and of the keyword box.
class QLineEdit;
class QWidget;

namespace platform {
class BalloonTip;
}

namespace Ui {
class WebSearchPanel;
class VideoPanel;
class ShoppingPanel;
class LookupPanel;
class ToolsPanel;
} // namespace Ui

namespace search {

// A panel and the form set up on it.
template <class Form>
struct BuiltPanel {
    QWidget* panel;
    const Form& form;
};

struct PanelForms {
    BuiltPanel<Ui::WebSearchPanel> web;
    BuiltPanel<Ui::VideoPanel> video;
    BuiltPanel<Ui::ShoppingPanel> shopping;
    BuiltPanel<Ui::LookupPanel> lookup;
    BuiltPanel<Ui::ToolsPanel> tools;
};

// Connects the engine, category and site radio buttons, the search and group-buy buttons of the
// panels, and the keyword box's hint shown in the tip. The forms are read here and not kept.
void connectPanelContents(const PanelForms& forms, platform::BalloonTip* tip, QLineEdit* keywordBox);

} // namespace search
