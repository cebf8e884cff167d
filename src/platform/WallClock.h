#pragma once
// The wall clock and the user's calendar day. Tests set the time by hand.

#include <QDateTime>
#include <functional>

namespace WallClock {
QDateTime now();
// Replaces the clock for later calls; an empty function restores the system clock.
void replaceForTests(std::function<QDateTime()> clock);
}  // namespace WallClock
