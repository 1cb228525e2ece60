// The yardstick of the start measure: a bare Qt window that paints one Chinese text.

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include "painted.h"

namespace {

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        {
            QPainter painter(this);
            const QRect area(0, 0, width(), height());
            painter.fillRect(area, Qt::white);
            QFont font("Noto Sans CJK SC");
            font.setPixelSize(32);
            painter.setFont(font);
            painter.drawText(area, Qt::AlignCenter, "宝贝，早上好");
        }
        bench::reportPaintedAndExit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    BareWindow window;
    window.resize(720, 1280);
    window.show();
    return QGuiApplication::exec();
}
