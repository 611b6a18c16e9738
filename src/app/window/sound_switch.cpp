// The counter's clicks: Ctrl+M and the Sound entry after the copies in the
// window's menu. Sound is off at every start; the run hands the clicks over
// tick by tick whichever way it is, and the services play them only while it
// is on.
#include "app/window/form1.h"

#include "app/runtime/runtime_services.h"
#include "app/window/spoken_texts.h"

#include <QAction>

namespace {

// The entry's own text says why there is no sound: a menu shows no tooltip,
// and a screen reader reads none.
QString soundEntryText(SoundTrouble trouble)
{
    switch (trouble) {
    case SoundTrouble::None:
        break;
    case SoundTrouble::NoPlugin:
        return Form1::tr("Sound (not installed)");
    case SoundTrouble::NoServer:
        return Form1::tr("Sound (no sound server)");
    case SoundTrouble::NotAnswering:
        return Form1::tr("Sound (sound server not answering)");
    case SoundTrouble::ServerGone:
        return Form1::tr("Sound (sound server gone)");
    }
    return Form1::tr("Sound");
}

} // namespace

// The window's menu has made the entry, with its key, from its table.
void Form1::buildSoundEntry()
{
    // The entry's check mark is the sound's status, which showSound puts
    // back after the menu has toggled it.
    m_soundEntry->setCheckable(true);
    m_services.onSoundChanged([this] { showSound(); });
}

void Form1::switchSound()
{
    const SoundState before = m_services.soundStatus().state;
    if (before == SoundState::Unavailable)
        return;
    m_services.switchSound(before == SoundState::Off);
    showSound();
    const SoundStatus now = m_services.soundStatus();
    if (now.state == SoundState::Unavailable)
        return; // showSound has said why
    say(now.state == SoundState::Off ? SpokenTexts::soundOff() : SpokenTexts::soundOn());
}

void Form1::showSound()
{
    const SoundStatus status = m_services.soundStatus();
    const bool unavailable = status.state == SoundState::Unavailable;
    const QString text = soundEntryText(status.trouble);
    if (unavailable && m_soundEntry->isEnabled())
        say(text);
    m_soundEntry->setText(text);
    m_soundEntry->setEnabled(!unavailable);
    m_soundEntry->setChecked(status.state == SoundState::Starting || status.state == SoundState::On);
}
