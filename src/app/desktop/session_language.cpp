#include "app/desktop/session_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>

const QStringList& translatedLanguages()
{
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("nl"),
        QStringLiteral("pl"), QStringLiteral("nb")};
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de@euro" all name German.
        const QString code
            = entry.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
        if (code == u"en" || code == u"c" || code == u"posix")
            return {};
        // One Portuguese translation, one Norwegian: the Brazilian and the
        // Bokmål, which readers of the other written standard read as well.
        if (code == u"pt")
            return QStringLiteral("pt_BR");
        if (code == u"nb" || code == u"nn" || code == u"no")
            return QStringLiteral("nb");
        if (translatedLanguages().contains(code))
            return code;
        // A language the program lacks: the session's next choice may be one
        // it has.
    }
    return {};
}

SessionLanguage::SessionLanguage(const QString& language)
{
    if (language.isEmpty())
        return;
    // Built into the binary, so the program still reads no file of its own.
    m_ownLoaded = m_own.load(QStringLiteral(":/i18n/korvelix_%1.qm").arg(language));
    if (m_ownLoaded)
        QCoreApplication::installTranslator(&m_own);
    // Qt's catalogue is the system's (qt6-translations-l10n); a language it
    // lacks keeps Qt's English buttons.
    m_qtLoaded = m_qt.load(
        QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

SessionLanguage::~SessionLanguage()
{
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ownLoaded)
        QCoreApplication::removeTranslator(&m_own);
}
