// A pupil's side across a lossy network: two class views on machines of
// their own (tests/network/across_machines.sh makes them, with 30 % of the
// packets arriving at each machine dropped), found by multicast, each result
// reaching the view whose code was chosen exactly once.
#include "class_result_fixture.h"
#include "classroom/class_finder.h"

#include <QTest>

namespace {

// Long enough that twelve queries go out: with three in ten packets lost each
// way, a view is missed by all of them about once in three thousand searches.
constexpr int SearchMilliseconds = 6000;

QList<FoundView> findViews(std::optional<ClassCode> code)
{
    ClassFinder finder;
    std::optional<QList<FoundView>> found;
    finder.find(
        code, SearchMilliseconds, [&found](const QList<FoundView>& views) { found = views; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), SearchMilliseconds + 5000); }();
    return found.value_or(QList<FoundView>{});
}

} // namespace

class tst_ClassAcrossMachines : public QObject {
    Q_OBJECT

private slots:
    void bothViewsAreFound();
    void eachResultReachesTheChosenViewOnce_data();
    void eachResultReachesTheChosenViewOnce();
};

void tst_ClassAcrossMachines::bothViewsAreFound()
{
    const QList<FoundView> found = findViews(std::nullopt);
    QCOMPARE(found.size(), 2);
    for (const FoundView& view : found) {
        const bool first = view.code == K7QX;
        QVERIFY(first || view.code == M4RT);
        QCOMPARE(view.host,
            QHostAddress(first ? QStringLiteral("10.38.0.11") : QStringLiteral("10.38.0.12")));
        QCOMPARE(view.port, ClassResultsFirstPort);
    }
}

void tst_ClassAcrossMachines::eachResultReachesTheChosenViewOnce_data()
{
    QTest::addColumn<QString>("code");
    QTest::addRow("K7QX") << QStringLiteral("K7QX");
    QTest::addRow("M4RT") << QStringLiteral("M4RT");
}

// The view numbers a result it has not seen 1, 2, ...; a confirmation lost on
// the way back makes the pupil's program try again, which the view answers
// with the same number. So the numbers the pupils get are 1 to 6 in order
// exactly when each result arrived once.
void tst_ClassAcrossMachines::eachResultReachesTheChosenViewOnce()
{
    QFETCH(QString, code);
    ClassCode chosen;
    std::copy_n(code.toLatin1().constData(), ClassCodeLength, chosen.letters.begin());
    const QList<FoundView> found = findViews(chosen);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].code, chosen);
    for (std::uint64_t id = 1; id <= 6; ++id) {
        ClassSender sender;
        std::optional<ClassSender::Outcome> outcome;
        sender.send(found[0], fittedResult(chosen, id, 150),
            [&outcome](const ClassSender::Outcome& o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
        const auto* confirmation = std::get_if<ClassConfirmation>(&*outcome);
        QVERIFY2(confirmation, "the view was not reached");
        QCOMPARE(confirmation->number, id);
    }
}

QTEST_GUILESS_MAIN(tst_ClassAcrossMachines)
#include "tst_class_across_machines.moc"
