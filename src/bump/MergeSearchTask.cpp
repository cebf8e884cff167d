#include "bump/MergeSearchTask.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "bump/rules/MoveSearch.h"

TaskHandle makeBestMoveTask(QObject* context, MergeGame game, MergeSearchDone done) {
    using Answer = std::optional<MergeDirection>;
    auto state = std::make_shared<scheduling::TaskState>();
    state->context = context;
    state->hasContext = context != nullptr;

    // The watcher lives on the main thread with the caller: it goes with the context, and with
    // it the delivery of an answer nobody waits for any more.
    QObject* owner = context != nullptr ? context : QCoreApplication::instance();
    auto* watcher = new QFutureWatcher<Answer>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, state, done = std::move(done)] {
                         const Answer answer = watcher->future().result();
                         watcher->deleteLater();
                         if (!state->canRun()) {
                             return;
                         }
                         state->finished = true;
                         done(answer);
                     });
    auto promise = std::make_shared<QPromise<Answer>>();
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, game = std::move(game)] {
        promise->addResult(bestMergeDirection(game));
        promise->finish();
    });
    return TaskHandle(state);
}
