/*
 * Gives the time from a replaceable function kept in one static, or from the system clock while
 * that is empty.
 */
#include "platform/WallClock.h"

namespace {
std::function<QDateTime()>& override() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

QDateTime WallClock::now() {
    if (auto& clock = override()) {
        return clock();
    }
    return QDateTime::currentDateTime();
}

void WallClock::replaceForTests(std::function<QDateTime()> clock) {
    override() = std::move(clock);
}
