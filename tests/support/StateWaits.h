#pragma once
// Tests wait on the state they need, never on a guess of how long it takes. On a loaded machine
// (every test program at once on a few cores, the renderer in software) a state can take far
// longer than QTest's five seconds to come: Qt Quick's animations advance by one display frame
// per drawn frame, so a one-second spring needs sixty frames however long each takes to draw.
// Every QTRY_ without a limit of its own waits up to three minutes: a test that passes returns
// as soon as its state holds, and only a failing one is slower to say so.

#include <QTest>

inline constexpr int kStateWaitMs = 180000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kStateWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kStateWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kStateWaitMs)
