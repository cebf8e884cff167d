// The process entry: the application object, its delegate, and the main window.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include "QmlPlugins.h"
#include "foundation/AppLanguageStore.h"
#include "platform/MemoryRelease.h"
#include "shell/AppDelegate.h"
#include "shell/ModeEntry.h"
#include "shell/RootFlows.h"

namespace {
// DIVOZIZ_WATCH_BOT=<mode> ("connect", "solo", "duel", "bump") starts Watch Bot Play of that mode
// once the window is up, as the chooser's row does, with the stored speed, chaining and variety
// (the soak run uses it to play without a human). Nothing is written to the settings.
void startWatchBotFromEnvironment(QQmlApplicationEngine& engine) {
    const QString key = qEnvironmentVariable("DIVOZIZ_WATCH_BOT");
    if (key.isEmpty() || engine.rootObjects().isEmpty()) {
        return;
    }
    auto* flows = engine.rootObjects().constFirst()->findChild<RootFlows*>();
    ModeEntry* entry = flows && flows->modes() ? flows->modes()->availableEntry(key) : nullptr;
    if (!entry || !entry->hasWatchRow()) {
        qWarning("[WatchBot] DIVOZIZ_WATCH_BOT: no Watch Bot Play of \"%s\" in this build",
                 qPrintable(key));
        return;
    }
    flows->watch(key);
    qInfo("[WatchBot] Watch Bot Play started on \"%s\" (DIVOZIZ_WATCH_BOT)", qPrintable(key));
}
}  // namespace

int main(int argc, char** argv) {
    // Before any thread exists: the memory pools stay few and compact over hours of play.
    MemoryRelease::configureAllocator();
    // Qt Quick packs small pictures into one texture as large as the screen (16 MB at 1920 by
    // 1080, all of it resident with a software renderer), made the first time a tile draws its
    // own picture. A quarter of that still packs the icons and tile pictures of any screen. A
    // size set in the environment wins.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(side)) {
            qputenv(side, "1024");
        }
    }
    // The ink simulation draws with OpenGL; the choice must precede the first window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QGuiApplication::setApplicationName(QStringLiteral("Divoziz"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelavo Divoziz"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillmoor.divoziz"));
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    AppDelegate delegate;

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The chosen language's catalogues are in place before the first text is drawn.
    AppLanguageStore::shared().attachEngine(&engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/Main.qml")));
    QTimer::singleShot(0, &engine, [&engine] { startWatchBotFromEnvironment(engine); });

    app.exec();
    return 0;
}
