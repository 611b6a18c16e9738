#include "app/desktop/click_sound.h"

#include "sound/click_output_api.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

ClickSound::ClickSound(QObject* parent) : QObject(parent) { }

ClickSound::~ClickSound() { closeOutput(); }

QString ClickSound::pluginPath()
{
    const QString chosen = qEnvironmentVariable("KORVELIX_SOUND_PLUGIN");
    if (!chosen.isEmpty())
        return chosen;
    const QString name = QStringLiteral("korvelix_sound.so");
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return QStringLiteral(KORVELIX_PLUGIN_DIR "/") + name;
}

bool ClickSound::loadPlugin()
{
    if (m_functions != nullptr)
        return true;
    m_plugin.setFileName(pluginPath());
    if (!m_plugin.load())
        return false;
    const auto entry = reinterpret_cast<ClickOutputEntry>(m_plugin.resolve(KORVELIX_CLICK_OUTPUT_SYMBOL));
    m_functions = entry != nullptr ? entry() : nullptr;
    // The library stays loaded: the audio library's threads are gone once the
    // output is closed, but it is not made to be unloaded.
    return m_functions != nullptr;
}

void ClickSound::switchTo(bool on)
{
    if (m_status.state == SoundState::Unavailable)
        return;
    if (!on) {
        closeOutput();
        setStatus({SoundState::Off, SoundTrouble::None});
        return;
    }
    if (m_status.state != SoundState::Off)
        return;
    if (!loadPlugin()) {
        becomeUnavailable(SoundTrouble::NoPlugin);
        return;
    }
    // The moments of the clicks within a tick are drawn from a source of the
    // sound's own, never from the run's draws.
    m_output = m_functions->open(ConnectLimitMs, QRandomGenerator::global()->generate64(),
                                 notifyFromAudioThread, this);
    if (m_output == nullptr) {
        becomeUnavailable(SoundTrouble::NoServer);
        return;
    }
    if (m_log != nullptr)
        m_functions->setLog(m_output, m_log);
    m_ticksUnplayed = 0;
    setStatus({SoundState::Starting, SoundTrouble::None});
    outputChanged();
}

void ClickSound::countClicks(int decays)
{
    if (m_status.state != SoundState::On)
        return;
    if (m_functions->push(m_output, static_cast<std::uint32_t>(decays))) {
        m_ticksUnplayed = 0;
        return;
    }
    // The stream stopped taking ticks and the server did not say it went:
    // it hangs. The clicks stop; the run goes on as it would without them.
    if (++m_ticksUnplayed >= MostTicksUnplayed)
        becomeUnavailable(SoundTrouble::NotAnswering);
}

void ClickSound::notifyFromAudioThread(void* self)
{
    auto* sound = static_cast<ClickSound*>(self);
    QMetaObject::invokeMethod(sound, [sound] { sound->outputChanged(); }, Qt::QueuedConnection);
}

void ClickSound::outputChanged()
{
    if (m_output == nullptr)
        return;
    switch (m_functions->state(m_output)) {
    case ClickOutputState::Connecting:
        break;
    case ClickOutputState::Playing:
        if (m_status.state == SoundState::Starting)
            setStatus({SoundState::On, SoundTrouble::None});
        break;
    case ClickOutputState::Failed:
        switch (m_functions->failure(m_output)) {
        case ClickOutputFailure::NotAnswering:
            becomeUnavailable(SoundTrouble::NotAnswering);
            break;
        case ClickOutputFailure::ServerGone:
            becomeUnavailable(SoundTrouble::ServerGone);
            break;
        case ClickOutputFailure::None:
        case ClickOutputFailure::NoServer:
            becomeUnavailable(SoundTrouble::NoServer);
            break;
        }
        break;
    }
}

void ClickSound::closeOutput()
{
    if (m_output == nullptr)
        return;
    m_functions->close(m_output);
    m_output = nullptr;
}

void ClickSound::becomeUnavailable(SoundTrouble trouble)
{
    closeOutput();
    setStatus({SoundState::Unavailable, trouble});
}

void ClickSound::setStatus(SoundStatus status)
{
    const bool changed = status.state != m_status.state || status.trouble != m_status.trouble;
    m_status = status;
    if (changed && m_changed)
        m_changed();
}
