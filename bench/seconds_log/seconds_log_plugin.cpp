// A plugin that Qt loads into the unchanged program when asked to
// (QT_QPA_GENERIC_PLUGINS=korvelixsecondslog:FILE): it writes down when the
// seconds label turns to each whole simulated second of a run, so that a
// benchmark reads the run's speed from the program's own window. It reads the
// label and nothing else, from an event filter that Qt calls for each event
// the program handles anyway (a tick handles at least its wake-up), so it
// adds no wake-up of its own.
#include "experiment/decay_arithmetic.h"

#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The label shows the floor of the run's simulated time, a 32-bit float that
// adds 0.05 at each tick and so drifts: it shows 1, 1, 2, 3, 5, 6 after the
// first six seconds. A text is turned back into the count of whole seconds
// it first appears at, by adding up the ticks with the run's own arithmetic.
class WholeSeconds {
public:
    // The first whole second at which the label shows `shown`; 0 if it never does.
    std::int64_t firstShowing(std::int64_t shown)
    {
        while (m_floors.empty() || m_floors.back() < shown) {
            for (int tick = 0; tick < m_run.TicksPerSecond; ++tick)
                m_simTime = advanceSimTime(m_simTime, m_run.TickLength);
            m_floors.push_back(static_cast<std::int64_t>(std::floor(m_simTime)));
        }
        for (std::size_t second = 0; second < m_floors.size(); ++second)
            if (m_floors[second] == shown)
                return static_cast<std::int64_t>(second) + 1;
        return 0;
    }

private:
    // Its tick length does not depend on the isotope.
    const DecayRunLocals m_run = startDecayRun(1);
    float m_simTime = 0;
    std::vector<std::int64_t> m_floors; // shown after each whole second
};

class SecondsLog : public QObject {
public:
    explicit SecondsLog(const QString& fileName) : m_file(fileName)
    {
        if (fileName.isEmpty())
            (void)m_file.open(stdout, QIODevice::WriteOnly);
        else
            (void)m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (!m_label && !findLabel())
            return false;
        const QString text = m_label->text();
        if (text == m_lastText)
            return false;
        m_lastText = text;
        const QRegularExpressionMatch match = m_secondsText.match(text);
        if (!match.hasMatch())
            return false;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        m_file.write(QByteArray::number(static_cast<qint64>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()))
            + ' ' + QByteArray::number(m_seconds.firstShowing(match.captured(1).toLongLong()))
            + '\n');
        m_file.flush();
        return false;
    }

private:
    // The seconds label is the one that shows a whole number and "  s".
    bool findLabel()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QLabel* label : window->findChildren<QLabel*>())
                if (m_secondsText.match(label->text()).hasMatch()) {
                    m_label = label;
                    return true;
                }
        return false;
    }

    QFile m_file;
    QPointer<QLabel> m_label;
    QString m_lastText;
    WholeSeconds m_seconds;
    const QRegularExpression m_secondsText{QStringLiteral("^(\\d+)  s$")};
};

} // namespace

class SecondsLogPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "seconds_log.json")

public:
    QObject* create(const QString&, const QString& parameters) override
    {
        return new SecondsLog(parameters);
    }
};

#include "seconds_log_plugin.moc"
