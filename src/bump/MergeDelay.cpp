/*
 * Turns a script callback into a one-shot Scheduler task.
 */
#include "bump/MergeDelay.h"

#include <algorithm>

#include "foundation/Scheduler.h"

void MergeDelay::after(int ms, const QJSValue& callback) {
    if (!callback.isCallable()) {
        return;
    }
    // A negative delay becomes 0 ms.
    Scheduler::shared().after(Scheduler::Duration(std::max(0, ms)), this,
                              [callback]() mutable { callback.call(); });
}
