// The floor of the start-up benchmark: the least a Qt program does to put a window on the screen,
// an empty window that paints one colour. With --quit-after-first-paint it ends right after its
// first paint, as Noctigram does after its first graph, so that bench/startup compares the two.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class OneColourWindow : public QWidget {
public:
    explicit OneColourWindow(bool quitAfterPaint) : quitAfterPaint_(quitAfterPaint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 0, 64));
        if (quitAfterPaint_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool quitAfterPaint_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    OneColourWindow window(QApplication::arguments().contains(QStringLiteral("--quit-after-first-paint")));
    window.resize(900, 700);
    window.show();
    return QApplication::exec();
}
