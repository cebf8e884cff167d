#pragma once
// The move search as a task of the main loop, shared by the Hint and the bot: the search runs on
// a copy of the game at the loop's next turn, so the caller's current event finishes first. The
// caller applies the result and checks itself that the game has not moved on meanwhile.

#include <QObject>
#include <functional>
#include <optional>

#include "bump/rules/MergeGame.h"
#include "foundation/Scheduler.h"

// Nothing runs once `context` is gone or the handle is cancelled.
TaskHandle makeBestMoveTask(QObject* context, MergeGame game,
                            std::function<void(std::optional<MergeDirection>)> done);
