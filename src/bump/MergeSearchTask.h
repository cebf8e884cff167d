#pragma once
// The move search off the main thread, shared by the Hint and the bot: the search runs on a copy
// of the game on a worker of the thread pool, so a long search never holds up a frame, and the
// answer is handed to `done` on the main thread at a later turn of its event loop. The search
// touches no shared state, so the answer is the one the main thread would have found. The caller
// applies it and checks itself that the game has not moved on meanwhile.

#include <QObject>
#include <functional>
#include <optional>

#include "bump/rules/MergeGame.h"
#include "foundation/Scheduler.h"

using MergeSearchDone = std::function<void(std::optional<MergeDirection>)>;

// `done` is not called once `context` is gone or the handle is cancelled.
TaskHandle makeBestMoveTask(QObject* context, MergeGame game, MergeSearchDone done);

// How a caller runs its searches; makeBestMoveTask unless a test puts another in place.
using MergeSearchRunner = std::function<TaskHandle(QObject*, MergeGame, MergeSearchDone)>;
