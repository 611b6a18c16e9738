#include "app/qt_runtime_services.h"

#include "app/local_clock.h"
#include "app/uniform_draw.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void QtRuntimeServices::PumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

float QtRuntimeServices::ClockSeconds()
{
    return static_cast<float>(secondsSinceLocalMidnight(std::chrono::system_clock::now()));
}

void QtRuntimeServices::SeedRandom()
{
    // The finest clock there is, so that two runs started within one tick of
    // the seconds clock still draw different sequences.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    m_generator.seed(seed);
}

float QtRuntimeServices::RandomUniform()
{
    return uniformFrom24Bits(m_generator() >> 8);
}

void QtRuntimeServices::ShowMessage(const std::string& text, MessageStyle style)
{
    QMessageBox box(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
        QStringLiteral("KORVELIX"), QString::fromStdString(text), QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

void QtRuntimeServices::EndProgram()
{
    // Ends at once, also from a handler nested inside a running decay loop:
    // unwinding through the suspended handlers would let them run on.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

ScreenSize QtRuntimeServices::screenPixels()
{
    // The primary screen, which need not be the one at the desktop's origin.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.width(), screen.height(), screen.x(), screen.y()};
}
