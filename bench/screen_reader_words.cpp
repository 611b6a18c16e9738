// What a screen reader hears in one seeded experiment, through the real
// handlers and keys: each message the window sends, in order (F2's answer
// among them, pressed once at a given simulated second), then each line of
// the report list and the result label as the reader names them when the
// pupil reaches them. The plan is the lesson's unless the options say
// otherwise: the counter emptied every 20 s, FINISH after three half-lives.
// The experiment is the one half_life_statistics --each runs for that seed.
//
//   screen_reader_words [--seed S] [--every SECONDS] [--half-lives M] [--f2 SECOND] row
//
// Each line is "said: ...", "F2: ...", "report line: ..." or
// "result label: ...", the words after the first ": " as the reader gets them.
#include "app/runtime/isotope_table.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/empty_counter_pacer.h"
#include "driver/whole_experiment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void printLine(const char* kind, const QString& words)
{
    std::printf("%s: %s\n", kind, words.toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::uint32_t seed = 109;
    int every = 20;
    double halfLives = 3;
    long f2Second = 70;
    int row = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 0));
        else if (!std::strcmp(argv[i], "--every") && i + 1 < argc)
            every = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--half-lives") && i + 1 < argc)
            halfLives = QByteArray(argv[++i]).toDouble(); // with a point in any locale
        else if (!std::strcmp(argv[i], "--f2") && i + 1 < argc)
            f2Second = std::atol(argv[++i]);
        else if (const int given = std::atoi(argv[i]);
                 given >= 0 && given < static_cast<int>(IsotopeTable.size()) && row < 0)
            row = given;
        else
            return std::fprintf(stderr, "no isotope in row %s\n", argv[i]), 2;
    }
    if (row < 0 || every < 1 || halfLives <= 0)
        return std::fprintf(stderr,
                   "usage: screen_reader_words [--seed S] [--every SECONDS] [--half-lives M] "
                   "[--f2 SECOND] row\n"),
               2;

    WholeExperiment experiment;
    Form1& form = experiment.form();
    auto& said = experiment.services().announcements;
    said.clear();
    std::size_t f2Answer = 0; // the message F2 brought, counted from 1; 0 for none
    experiment.onTick = [&](long ticksDone) {
        if (ticksDone != f2Second * EmptyCounterPacer::TicksPerSecond)
            return;
        // As the pupil presses it: the window's key filter sees it first.
        const std::size_t before = said.size();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
        if (said.size() > before)
            f2Answer = said.size();
    };
    experiment.run(row, seed, every, halfLives);

    for (std::size_t i = 0; i < said.size(); ++i)
        printLine(i + 1 == f2Answer ? "F2" : "said", QString::fromStdString(said[i]));
    for (int line = 0; line < form.Combo2->count(); ++line)
        printLine("report line", form.Combo2->itemData(line, Qt::AccessibleTextRole).toString());
    printLine("result label", form.Label5->accessibleName());
    return 0;
}
