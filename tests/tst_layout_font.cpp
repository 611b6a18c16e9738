// The face every caption, label and list of the window is drawn in, as
// fontconfig resolves it: the layout is measured in Arial's metrics, which
// Liberation Sans, the font the package depends on, has.
#include "app/window/form1.h"
#include "driver/scripted_services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <optional>

class tst_LayoutFont : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsDrawnInLiberationSans();
};

namespace {

// What the control shows, to name it in a failure; null for a control that
// shows no text of its own.
std::optional<QString> shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    return std::nullopt;
}

} // namespace

// Run once as the machine is set up and once with a fontconfig that has no
// rule mapping Arial onto Liberation Sans, where a control asking for Arial
// gets whatever face fontconfig falls back to (a serif one there) and its
// caption no longer fits.
void tst_LayoutFont::everyTextIsDrawnInLiberationSans()
{
    ScriptedServices services;
    Form1 form(services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    int checked = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const std::optional<QString> text = shownText(widget);
        if (!text)
            continue;
        const QFont asked = widget->font();
        const QFontInfo drawn(asked);
        const QByteArray where
            = QByteArray(widget->metaObject()->className()) + " \"" + text->toUtf8() + "\"";
        QVERIFY2(drawn.family() == QStringLiteral("Liberation Sans"),
            where + " is drawn in " + drawn.family().toUtf8());
        QVERIFY2(drawn.bold() == asked.bold(), where + " lost its weight");
        QVERIFY2(drawn.pixelSize() == asked.pixelSize(), where + " lost its size");
        ++checked;
    }
    // Sixteen labels (eight of them the values along the axes), three frames
    // with captions, five buttons and two lists.
    QCOMPARE(checked, 26);
}

QTEST_MAIN(tst_LayoutFont)
#include "tst_layout_font.moc"
