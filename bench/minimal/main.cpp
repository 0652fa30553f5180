// The baseline for the bench: one 452 x 241 window with a line edit, radio buttons and a button.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(452, 241);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(8, 120, 352, 24);
    const char* names[] = {"百度", "谷歌", "必应", "搜狗"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(names[i]), &window);
        radio->setGeometry(8 + i * 60, 90, 56, 20);
        radio->setChecked(i == 0);
    }
    auto* button = new QPushButton(QStringLiteral("百度"), &window);
    button->setGeometry(373, 120, 64, 24);
    window.show();
    return app.exec();
}
