// The window in the language of the desktop session: which translation a
// session gets, every control's text translated and drawn wholly inside its
// control, the message boxes with their own button translated by Qt's
// catalogue, English sessions byte for byte as the source, and no text that
// escapes translation.
#include "app/desktop/qt_runtime_services.h"
#include "app/desktop/session_language.h"
#include "graph/graph_label.h"
#include "driver/form_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Which part of a control holds its text, measured as the style lays it out.
enum class TextPlace { Button, FrameCaption, Label, EditField, LabelEnd };

struct TranslatedControl {
    const char* source;
    TextPlace place;
    std::function<QWidget*(Form1&)> control;
};

// Every text of the window that goes through the catalogue, with the control
// that shows it.
const QList<TranslatedControl>& translatedControls()
{
    static const QList<TranslatedControl> controls{
        {"ISOTOPE", TextPlace::EditField, [](Form1& f) { return f.Combo1; }},
        {"  COUNTER", TextPlace::FrameCaption, [](Form1& f) { return f.Frame2; }},
        {"START", TextPlace::Button, [](Form1& f) { return f.Command1; }},
        {"EMPTY COUNTER", TextPlace::Button, [](Form1& f) { return f.Command2; }},
        {"FINISH", TextPlace::Button, [](Form1& f) { return f.Command3; }},
        {"FIT", TextPlace::Button, [](Form1& f) { return f.Command5; }},
        {"t 1/2   [s]", TextPlace::FrameCaption, [](Form1& f) { return f.Frame3; }},
        {"QUIT", TextPlace::Button, [](Form1& f) { return f.Command4; }},
        {"      Report", TextPlace::FrameCaption, [](Form1& f) { return f.Frame4; }},
        {"  t [s]    counts", TextPlace::Label, [](Form1& f) { return f.Label1; }},
        {"t [s]", TextPlace::Label, [](Form1& f) { return f.Label8; }},
        {"counts/s", TextPlace::Label, [](Form1& f) { return f.Label3; }},
        {"  s", TextPlace::LabelEnd, [](Form1& f) { return f.Label2; }},
    };
    return controls;
}

// Symbols and units read the same in every language; a few words do in some.
bool sameInLanguage(const QString& language, const QString& source)
{
    static const QStringList everywhere{"t 1/2   [s]", "t [s]", "  s"};
    static const QHash<QString, QStringList> words{
        {"de", {"START", "FIT"}},
        {"fr", {"ISOTOPE"}},
        {"it", {"FIT"}},
        {"nl", {"START", "FIT"}},
        {"pl", {"START"}},
        {"nb", {"START"}},
    };
    return everywhere.contains(source) || words.value(language).contains(source);
}

QString shownText(QWidget* control, TextPlace place)
{
    switch (place) {
    case TextPlace::Button:
        return static_cast<QAbstractButton*>(control)->text();
    case TextPlace::FrameCaption:
        return static_cast<QGroupBox*>(control)->title();
    case TextPlace::EditField:
        return static_cast<QComboBox*>(control)->lineEdit()->text();
    case TextPlace::Label:
    case TextPlace::LabelEnd:
        return static_cast<QLabel*>(control)->text();
    }
    return {};
}

// The rectangle the text takes, beside the one the style gives it: the text
// fits when the first holds the second.
struct TextBox {
    QRect text;
    QRect room;
};

TextBox measure(QWidget* control, TextPlace place)
{
    const QFontMetrics metrics(control->font());
    switch (place) {
    case TextPlace::Button: {
        auto* button = static_cast<CaptionButton*>(control);
        const QRect room = button->captionArea();
        // Wrapped as the button draws it: a word wider than the room sticks
        // out, and a line too many stands above and below.
        return {
            metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text()), room};
    }
    case TextPlace::FrameCaption: {
        auto* frame = static_cast<QGroupBox*>(control);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        const QRect caption = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The caption stands in the frame's top edge, above its contents.
        return {caption, frame->rect()};
    }
    case TextPlace::EditField: {
        QLineEdit* field = static_cast<QComboBox*>(control)->lineEdit();
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = 0;
        // The field keeps two pixels of its own either side of the text.
        const QRect room = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .adjusted(2, 0, -2, 0);
        return {metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, field->text()), room};
    }
    case TextPlace::Label:
    case TextPlace::LabelEnd: {
        auto* label = static_cast<QLabel*>(control);
        const QRect room = label->contentsRect();
        return {metrics.boundingRect(room, int(label->alignment()), label->text()), room};
    }
    }
    return {};
}

// Every source text lengthened by a third, as translators' tools test a
// layout, and marked, so that a text shown untranslated stands out.
class LengtheningTranslator : public QTranslator {
public:
    static constexpr QChar Mark = u'~';

    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text + QString((text.size() + 2) / 3, Mark);
    }
    bool isEmpty() const override { return false; }
};

// What a message box showed before the test pressed its button.
struct ShownMessage {
    QString text;
    QString button;
};

ShownMessage showAndPressOk(const QString& text)
{
    ShownMessage shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        shown.button = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtRuntimeServices services;
    services.ShowMessage(text.toStdString(), MessageStyle::Critical);
    return shown;
}

// Qt's own word for the OK button in `language`, where its catalogue has one.
QString qtOkButton(const QString& language)
{
    QTranslator qt;
    if (qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        const QString word = qt.translate("QPlatformTheme", "OK");
        if (!word.isEmpty())
            return word;
    }
    return QStringLiteral("OK");
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void sessionLanguageChoosesTranslation_data();
    void sessionLanguageChoosesTranslation();
    void everyControlIsTranslatedAndFits_data();
    void everyControlIsTranslatedAndFits();
    void messagesAreTranslated_data();
    void messagesAreTranslated();
    void copyMenuAndTableHeaderAreTranslated_data();
    void copyMenuAndTableHeaderAreTranslated();
    void noTextEscapesTranslation();

private:
    // A window after a first close and FINISH, so that the seconds, the axis
    // titles and every button are shown.
    void openWithFirstClose();
    Form1& form() { return *fixture.form; }
    FormFixture fixture;
};

void tst_Translations::openWithFirstClose()
{
    fixture.open();
    fixture.runToFirstClose(0, 37);
}

void tst_Translations::sessionLanguageChoosesTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    // clang-format off
    QTest::addRow("German")                     << QStringList{"de-DE"}          << "de";
    QTest::addRow("German of Austria")          << QStringList{"de-AT", "de"}    << "de";
    QTest::addRow("locale name with charset")   << QStringList{"fr_FR.UTF-8"}    << "fr";
    QTest::addRow("Portuguese of Portugal")     << QStringList{"pt-PT"}          << "pt_BR";
    QTest::addRow("Portuguese of Brazil")       << QStringList{"pt-BR"}          << "pt_BR";
    QTest::addRow("Nynorsk")                    << QStringList{"nn-NO"}          << "nb";
    QTest::addRow("Norwegian")                  << QStringList{"no"}             << "nb";
    QTest::addRow("Bokmål")                     << QStringList{"nb-NO"}          << "nb";
    QTest::addRow("unknown, then Polish")       << QStringList{"sv-SE", "pl"}    << "pl";
    QTest::addRow("unknown only")               << QStringList{"sv-SE"}          << "";
    QTest::addRow("English before Dutch")       << QStringList{"en-US", "nl"}    << "";
    QTest::addRow("C locale")                   << QStringList{"C"}              << "";
    QTest::addRow("no language at all")         << QStringList{}                 << "";
    // clang-format on
}

void tst_Translations::sessionLanguageChoosesTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(uiLanguages), language);
}

void tst_Translations::everyControlIsTranslatedAndFits_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<int>("control");
    const QStringList sessions = QStringList(translatedLanguages()) << "C"
                                                                    << "en_US";
    for (const QString& session : sessions)
        for (int k = 0; k < translatedControls().size(); ++k)
            QTest::addRow("%s: %s", qPrintable(session), translatedControls()[k].source)
                << session << k;
}

void tst_Translations::everyControlIsTranslatedAndFits()
{
    QFETCH(QString, session);
    QFETCH(int, control);
    const TranslatedControl& row = translatedControls()[control];
    const QString language = chooseLanguage({session});
    const SessionLanguage installed(language);
    // The isotope list shows its caption until an isotope is chosen.
    if (row.place == TextPlace::EditField)
        fixture.open();
    else
        openWithFirstClose();

    const QString source = QString::fromUtf8(row.source);
    const QString expected
        = language.isEmpty() ? source : QCoreApplication::translate("Form1", row.source);
    if (!language.isEmpty() && !sameInLanguage(language, source))
        QVERIFY2(expected != source, "the catalogue has no translation of its own");

    QWidget* widget = row.control(form());
    const QString shown = shownText(widget, row.place);
    if (row.place == TextPlace::LabelEnd)
        QVERIFY2(shown.endsWith(expected) && shown.size() > expected.size(), qPrintable(shown));
    else
        QCOMPARE(shown, expected);

    QVERIFY(widget->isVisible());
    const TextBox box = measure(widget, row.place);
    QVERIFY2(box.room.contains(box.text),
        qPrintable(QStringLiteral("\"%1\" takes %2x%3 at (%4,%5) in %6x%7 at (%8,%9)")
                       .arg(shown)
                       .arg(box.text.width())
                       .arg(box.text.height())
                       .arg(box.text.x())
                       .arg(box.text.y())
                       .arg(box.room.width())
                       .arg(box.room.height())
                       .arg(box.room.x())
                       .arg(box.room.y())));
}

void tst_Translations::messagesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language << qtOkButton(language);
    // Where Qt's catalogue has a word of its own, the box shows it.
    QTest::addRow("es, Qt's own word") << "es"
                                       << "Aceptar";
    QTest::addRow("English") << ""
                             << "OK";
}

void tst_Translations::messagesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    const SessionLanguage installed(language);
    fixture.open();
    form().Command1_Click(); // START with no isotope chosen
    fixture.runToFirstClose(0, 45);
    QTest::mouseClick(form().Command5, Qt::LeftButton); // FIT with one interval

    const char* sources[] = {"Select an isotope !", "Check Data !!"};
    QCOMPARE(fixture.services.messages.size(), std::size(sources));
    for (size_t k = 0; k < std::size(sources); ++k) {
        const QString text = QString::fromStdString(fixture.services.messages[k].text);
        QCOMPARE(text, QCoreApplication::translate("Form1", sources[k]));
        if (!language.isEmpty())
            QVERIFY(text != QString::fromUtf8(sources[k]));
        const ShownMessage shown = showAndPressOk(text);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.button, button);
    }
}

void tst_Translations::copyMenuAndTableHeaderAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

void tst_Translations::copyMenuAndTableHeaderAreTranslated()
{
    // Texts of no control: the copy menu's entries, the Sound entry in each
    // of its states and what Ctrl+M says, and the copied table's header row,
    // which the clipboard test reads in German.
    QFETCH(QString, language);
    const SessionLanguage installed(language);
    fixture.open();
    QStringList shown;
    for (QAction* entry : form().windowMenu()->actions()) {
        if (!entry->isSeparator())
            shown << entry->text();
    }
    QCOMPARE(shown.size(), 5);
    const char* sources[] = {"Copy data", "Copy graph as picture", "Sound", "Sound (not installed)",
        "Sound (no sound server)", "Sound (sound server not answering)", "Sound (sound server gone)",
        "Send to class", "Sent to class %1 as result %2", "Already sent to class %1 as result %2",
        "Open class results", "The class results could not be opened.", "counts",
        "interval length [s]", "interval middle [s]", "count rate [counts/s]",
        "rate error [counts/s]", "half-life [s]", "uncertainty [s]", "A [counts/s]"};
    for (const char* source : sources) {
        const QString text = QCoreApplication::translate("Form1", source);
        QVERIFY2(text != QString::fromUtf8(source) && !text.isEmpty(), source);
    }
    for (const char* source : {"sound on", "sound off"}) {
        const QString text = QCoreApplication::translate("SpokenTexts", source);
        QVERIFY2(text != QString::fromUtf8(source) && !text.isEmpty(), source);
    }
    QCOMPARE(shown[0], QCoreApplication::translate("Form1", "Copy data"));
    QCOMPARE(shown[2], QCoreApplication::translate("Form1", "Sound"));
}

void tst_Translations::noTextEscapesTranslation()
{
    LengtheningTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    fixture.open();
    QVERIFY(form().Combo1->lineEdit()->text().contains(LengtheningTranslator::Mark));
    form().Command1_Click(); // "Select an isotope !"
    fixture.runToFirstClose(0, 45);
    QTest::mouseClick(form().Command5, Qt::LeftButton); // "Check Data !!"
    fixture.fitFallingRun();
    QVERIFY(!form().Label5->text().isEmpty());

    // Not translated: the title, the isotopes and numbers, the result and
    // the report lines among them.
    QStringList fixed{"KORVELIX"};
    for (int k = 0; k < form().Combo1->count(); ++k)
        fixed << form().Combo1->itemText(k);
    const QRegularExpression number(QStringLiteral("^[-+0-9. E]*$"));

    QStringList escaped;
    auto check = [&](const QString& text, QObject* where, const char* what) {
        if (text.isEmpty() || text.contains(LengtheningTranslator::Mark) || fixed.contains(text)
            || number.match(text).hasMatch())
            return;
        escaped << QStringLiteral("%1 %2: \"%3\"").arg(where->objectName(), what, text);
    };
    for (QWidget* widget : form().findChildren<QWidget*>()) {
        widget->setObjectName(widget->metaObject()->className());
        check(widget->accessibleName(), widget, "name");
        check(widget->accessibleDescription(), widget, "description");
        if (!widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(button->text(), widget, "caption");
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            check(frame->title(), widget, "caption");
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(label->text(), widget, "text");
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            check(field->text(), widget, "text");
    }
    for (const RecordedMessage& message : fixture.services.messages)
        check(QString::fromStdString(message.text), this, "message");
    QCOMPARE(fixture.services.messages.size(), size_t(2));
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join('\n')));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
