// Tests that need what a developer's machine may lack (a display server, a
// compositor, a locale) skip there, and their program then ends with CTest's
// skip code, so that CTest counts a skip and not a pass; under CI=true, which
// must prove them on every machine, they fail instead.
#pragma once

#include <QTest>

constexpr int SkipReturnCode = 77;

// Whether a case of this run skipped for want of something on the machine.
inline bool& skippedForWantOfTheMachine()
{
    static bool skipped = false;
    return skipped;
}

#define SKIP_UNLESS_CI(reason)                                                                     \
    do {                                                                                           \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                   \
            QFAIL(qPrintable(reason));                                                             \
        skippedForWantOfTheMachine() = true;                                                       \
        QSKIP(qPrintable(reason));                                                                 \
    } while (false)

// QTest's run of the test object, ending with the skip code where a case
// skipped and none failed.
template <typename Test> int runWithSkips(int argc, char* argv[])
{
    Test test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && skippedForWantOfTheMachine() ? SkipReturnCode : failures;
}
