// The process entry: the application object, its delegate, and the main window.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "QmlPlugins.h"
#include "foundation/AppLanguageStore.h"
#include "shell/AppDelegate.h"

int main(int argc, char** argv) {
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

    app.exec();
    return 0;
}
