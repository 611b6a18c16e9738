// A second small client of the desktop that reads its clipboard as another
// program would, for the desktop test: it shows a small window of its own,
// waits until that window has the keyboard focus (a Wayland compositor hands
// the clipboard to the client with the focus only), and writes what the
// clipboard holds as the MIME type given to its standard output.
//
//   clipboard_reader MIME-TYPE
//
// Ends with 0 once it has written that type's data, and with 1, telling why on
// its standard error, when the clipboard has not offered it within ten
// seconds of the window's showing.
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <cstdio>

namespace {

class SmallWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkGreen); }
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: clipboard_reader MIME-TYPE\n", stderr);
        return 2;
    }
    const QString type = arguments.at(1);

    SmallWindow window;
    window.setTitle(QStringLiteral("clipboard reader"));
    window.resize(120, 80);
    window.show();

    // Looked at whenever something may have changed (the focus, the
    // clipboard) and every 50 ms besides, since a compositor may announce the
    // clipboard's offer just before or just after the focus; never read
    // before the window has the focus, when an offer may be an old one.
    const QDeadlineTimer deadline(10000);
    QTimer look;
    look.setInterval(50);
    bool done = false;
    auto readWhenOffered = [&] {
        if (done)
            return;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const QStringList offered = data != nullptr ? data->formats() : QStringList();
        if (window.isActive() && offered.contains(type)) {
            const QByteArray bytes = data->data(type);
            if (!bytes.isEmpty()) {
                QFile out;
                out.open(stdout, QIODevice::WriteOnly);
                out.write(bytes);
                out.close();
                done = true;
                QCoreApplication::exit(0);
                return;
            }
        }
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "clipboard_reader: after ten seconds the window %s the focus, "
                                 "and the clipboard offers: %s\n",
                window.isActive() ? "has" : "has not", qPrintable(offered.join(u", ")));
            done = true;
            QCoreApplication::exit(1);
        }
    };
    QObject::connect(&look, &QTimer::timeout, readWhenOffered);
    QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::dataChanged, &look, readWhenOffered);
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &look, readWhenOffered);
    look.start();
    return QGuiApplication::exec();
}
