// The language the window speaks: chosen once at start-up from the desktop
// session's languages, with the program's own catalogue and Qt's.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the program is translated into, as its catalogues name them.
const QStringList& translatedLanguages();

// The translation that best serves a session whose languages are
// `uiLanguages`, most wanted first (as QLocale::uiLanguages() gives them):
// the first one the program has, a regional variant falling back to its
// language (de_AT to "de", any Portuguese to "pt_BR", Norwegian of either
// written standard to "nb"). English, the C locale or no language the
// program has give an empty name: the program's own English texts.
QString chooseLanguage(const QStringList& uiLanguages);

// The program's catalogue and Qt's own (the message boxes' button, the edit
// fields' menus) for one language, installed on the application for as long
// as the object lives; nothing for English.
class SessionLanguage {
public:
    explicit SessionLanguage(const QString& language);
    ~SessionLanguage();
    SessionLanguage(const SessionLanguage&) = delete;
    SessionLanguage& operator=(const SessionLanguage&) = delete;

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
    bool m_qtLoaded = false;
};
