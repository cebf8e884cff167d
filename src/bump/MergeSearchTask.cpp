#include "bump/MergeSearchTask.h"

#include "bump/rules/MoveSearch.h"

TaskHandle makeBestMoveTask(QObject* context, MergeGame game,
                            std::function<void(std::optional<MergeDirection>)> done) {
    return Scheduler::shared().after(
        Scheduler::Duration(0), context,
        [game = std::move(game), done = std::move(done)] { done(bestMergeDirection(game)); });
}
