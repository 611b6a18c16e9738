// The counter's clicks: the Sound entry at the end of the copy menu, and
// Ctrl+M. Sound is off at every start; the run hands the clicks over tick by
// tick whichever way it is, and the services play them only while it is on.
#include "app/window/form1.h"

#include "app/runtime/runtime_services.h"
#include "app/window/spoken_texts.h"

#include <QAction>
#include <QMenu>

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

void Form1::buildSoundEntry()
{
    m_copyMenu->addSeparator();
    m_soundEntry = m_copyMenu->addAction(soundEntryText(SoundTrouble::None));
    m_soundEntry->setCheckable(true);
    m_soundEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_soundEntry->setShortcutContext(Qt::WidgetShortcut);
    m_soundEntry->setShortcutVisibleInContextMenu(true);
    // The entry's check mark is the sound's status, which showSound puts
    // back after the menu has toggled it.
    connect(m_soundEntry, &QAction::triggered, this, &Form1::switchSound);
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
