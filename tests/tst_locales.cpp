// The program under the locales of the desktops it runs on: a child process
// starts as the program does (its application object sets the process's
// locale from the environment, and the window speaks the session's language),
// runs a whole seeded experiment with FIT, and prints what the window shows.
// The seconds, the counter, the report's lines and edit field, the half-life,
// the readouts and the numbers of the graph's description must be those
// shown under the C locale, with a decimal point.
#include "driver/skip_unless_ci.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <locale.h>

namespace {

struct Shown {
    QStringList texts; // every "text …" and "axis …" line but the description
    QStringList descriptionNumbers;
    QString decimalPoint; // of the locale the child's application object set
    QString errors;
};

// The child's run on one 1024 x 768 screen, under the locale variables given
// and with LC_ALL and LANGUAGE unset, as a desktop session starts a program.
Shown runUnder(const QString& lang, const QString& numeric)
{
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    if (!numeric.isEmpty())
        environment.insert(QStringLiteral("LC_NUMERIC"), numeric);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
        QStringLiteral("offscreen:configfile=" ONE_SCREEN_CONFIG));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ZOOMED_WINDOW), {folder.filePath(QStringLiteral("window.png"))});
    Shown shown;
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        shown.errors = QStringLiteral("the child failed (%1): %2")
                           .arg(child.exitCode())
                           .arg(QString::fromLocal8Bit(child.readAllStandardError()));
        return shown;
    }
    static const QRegularExpression number(QStringLiteral(R"(-?\d+([.,]\d+)?)"));
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("text description "))) {
            for (const auto& match : number.globalMatch(line.mid(17)))
                shown.descriptionNumbers << match.captured();
        } else if (line.startsWith(QLatin1String("text "))
            || line.startsWith(QLatin1String("axis "))) {
            shown.texts << line;
        } else if (line.startsWith(QLatin1String("decimal point "))) {
            shown.decimalPoint = line.mid(14);
        }
    }
    return shown;
}

bool localeExists(const QString& name)
{
    const locale_t made = newlocale(LC_ALL_MASK, name.toLatin1().constData(), locale_t(nullptr));
    if (made)
        freelocale(made);
    return made != locale_t(nullptr);
}

} // namespace

class tst_Locales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void experimentShowsTheNumbersOfTheCLocale_data();
    void experimentShowsTheNumbersOfTheCLocale();

private:
    Shown m_underC;
};

void tst_Locales::initTestCase()
{
    m_underC = runUnder(QStringLiteral("C"), {});
    QVERIFY2(m_underC.errors.isEmpty(), qPrintable(m_underC.errors));
    QCOMPARE(m_underC.decimalPoint, QStringLiteral("\".\""));
    // What the C locale shows is itself checked by hand here: a report line
    // of whole seconds and counts, and a result with one decimal.
    const auto shows = [this](const QString& pattern) {
        return m_underC.texts.indexOf(QRegularExpression(pattern)) >= 0;
    };
    QVERIFY2(shows(QStringLiteral(R"x(^text report "\d+ +\d+"$)x")),
        qPrintable(m_underC.texts.join('\n')));
    QVERIFY2(shows(QStringLiteral(R"x(^text result "\d+\.\d \+- \d+\.\d"$)x")),
        qPrintable(m_underC.texts.join('\n')));
    QVERIFY2(shows(QStringLiteral(R"x(^text readout "\d+\.\d\*Exp\(-0\.\d{4}\*t\)"$)x")),
        qPrintable(m_underC.texts.join('\n')));
    QVERIFY2(
        shows(QStringLiteral(R"x(^axis time \d+\.\d$)x")), qPrintable(m_underC.texts.join('\n')));
    QVERIFY2(
        shows(QStringLiteral(R"x(^axis rate \d+\.\d$)x")), qPrintable(m_underC.texts.join('\n')));
    QVERIFY(m_underC.descriptionNumbers.size() >= 5);
}

void tst_Locales::experimentShowsTheNumbersOfTheCLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("numeric");
    QTest::addColumn<QString>("decimalPoint"); // of the locale, not of the window
    // clang-format off
    QTest::addRow("C")                         << "C"           << ""            << ".";
    QTest::addRow("C.UTF-8")                   << "C.UTF-8"     << ""            << ".";
    QTest::addRow("en_US.UTF-8")               << "en_US.UTF-8" << ""            << ".";
    QTest::addRow("de_DE.UTF-8")               << "de_DE.UTF-8" << ""            << ",";
    QTest::addRow("fr_FR.UTF-8")               << "fr_FR.UTF-8" << ""            << ",";
    QTest::addRow("pl_PL.UTF-8")               << "pl_PL.UTF-8" << ""            << ",";
    QTest::addRow("nb_NO.UTF-8")               << "nb_NO.UTF-8" << ""            << ",";
    QTest::addRow("pt_BR.UTF-8")               << "pt_BR.UTF-8" << ""            << ",";
    QTest::addRow("tr_TR.UTF-8")               << "tr_TR.UTF-8" << ""            << ",";
    QTest::addRow("English, German numbers")   << "en_US.UTF-8" << "de_DE.UTF-8" << ",";
    // clang-format on
}

void tst_Locales::experimentShowsTheNumbersOfTheCLocale()
{
    QFETCH(QString, lang);
    QFETCH(QString, numeric);
    QFETCH(QString, decimalPoint);
    for (const QString& name : {lang, numeric})
        if (!name.isEmpty() && !localeExists(name))
            SKIP_UNLESS_CI(QStringLiteral("the locale %1 is not made on this machine "
                                          "(scripts/ensure-locales.sh makes it)")
                               .arg(name));
    const Shown shown = runUnder(lang, numeric);
    QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
    // The process really ran under the row's numbers.
    QCOMPARE(shown.decimalPoint, '"' + decimalPoint + '"');
    QCOMPARE(shown.texts, m_underC.texts);
    QCOMPARE(shown.descriptionNumbers, m_underC.descriptionNumbers);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The test's own process keeps the C locale; only the children follow the rows.
    std::setlocale(LC_ALL, "C");
    return runWithSkips<tst_Locales>(argc, argv);
}

#include "tst_locales.moc"
