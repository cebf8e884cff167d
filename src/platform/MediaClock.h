#pragma once
// Seconds since the process started, on a monotonic clock: shader time and particle start times.

double mediaTimeSeconds();
