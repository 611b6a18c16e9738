#include "app/desktop/qt_runtime_services.h"

#include "app/desktop/clipboard_hand_over.h"

#include "app/runtime/local_clock.h"
#include "app/runtime/wait_deadline.h"
#include "app/desktop/spoken_announcements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void QtRuntimeServices::PumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtRuntimeServices::waitForEvents(float reading, float mostSeconds)
{
    const double seconds = secondsToWait(
        reading, mostSeconds, secondsSinceLocalMidnight(std::chrono::system_clock::now()));
    const PreciseWakeUp::Clock::time_point waitEnds = PreciseWakeUp::Clock::now()
        + std::chrono::duration_cast<PreciseWakeUp::Clock::duration>(
            std::chrono::duration<double>(seconds));
    // The tick's draws are done and the program is awake: the moment to paint
    // what has waited a frame, rather than wake up for it during the wait.
    m_repaints.startWait(waitEnds);

    // One wake-up for the wait that blocks now; a nested run's waits set and
    // unset their own (DESIGN.md, the tick's wait).
    m_wakeUp.setDeadline(waitEnds);
    // Qt returns once it has handled anything: wait on with the same wake-up.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    while (m_wakeUp.deadline());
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
    m_generator.reseed(static_cast<std::uint64_t>(now));
}

float QtRuntimeServices::RandomUniform()
{
    return m_generator.nextUniform();
}

void QtRuntimeServices::ShowMessage(const std::string& text, MessageStyle style)
{
    // The box waits for the user, who reads the window's newest state beside it.
    showPendingRepaints();
    QMessageBox box(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
        QStringLiteral("KORVELIX"), QString::fromStdString(text), QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

void QtRuntimeServices::Announce(const std::string& message)
{
    announce(QString::fromStdString(message));
}

bool QtRuntimeServices::StartClassView()
{
    // Detached, so that neither a flood at the view nor QUIT here touches
    // the other.
    return QProcess::startDetached(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--class")});
}

namespace {

constexpr int FocusAgainMilliseconds = 300;

// A question of the program's, with the program's name for a title. Its words
// are shown as they are, never as markup, and are the name of the field that
// takes the answer, which a screen reader says as the dialog opens: Qt gives
// the field no name of its own.
void askInWords(QInputDialog& dialog, const std::string& question)
{
    dialog.setWindowTitle(QStringLiteral("KORVELIX"));
    dialog.setLabelText(QString::fromStdString(question));
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    for (QWidget* field : dialog.findChildren<QWidget*>()) {
        if (field->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(field))
            continue;
        field->setAccessibleName(QString::fromStdString(question).replace(u'\n', u' '));
        // The field takes the focus before the dialog's window is active, and
        // a screen reader, which follows the active window, misses it: it is
        // given the focus again once the window is up.
        QTimer::singleShot(FocusAgainMilliseconds, field, [field] {
            field->clearFocus();
            field->setFocus(Qt::ActiveWindowFocusReason);
        });
        break;
    }
}

} // namespace

std::optional<std::size_t> QtRuntimeServices::ChooseClassView(
    const std::string& question, const std::vector<std::string>& codes)
{
    showPendingRepaints();
    QStringList items;
    for (const std::string& code : codes)
        items.append(QString::fromStdString(code));
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    askInWords(dialog, question);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const qsizetype chosen = items.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    return static_cast<std::size_t>(chosen);
}

std::optional<std::string> QtRuntimeServices::AskClassAddress(
    const std::string& question, const std::string& typedLast)
{
    showPendingRepaints();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(typedLast));
    askInWords(dialog, question);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

void QtRuntimeServices::EndProgram()
{
    // Ends at once, also from a handler nested inside a running decay loop:
    // unwinding through the suspended handlers would let them run on.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Qt would hand the clipboard to the desktop's clipboard manager as the
    // application object goes, which _Exit skips; it is done here instead.
    handTheClipboardToItsManager();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

ScreenSize QtRuntimeServices::screenPixels()
{
    // The primary screen, which need not be the one at the desktop's origin.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.width(), screen.height(), screen.x(), screen.y()};
}

void QtRuntimeServices::showPendingRepaints()
{
    m_repaints.paintPendingNow();
}
