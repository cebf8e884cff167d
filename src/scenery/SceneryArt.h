#pragma once
// The scenery views' way into their pictures: the backdrop plates and textures by name, served
// by a picture provider the singleton installs into the QML engine on first use.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;
class QJSEngine;

// Serves "image://scenery/plate/<name>/<dimming in hundredths>" (a backdrop plate darkened by the
// dimming, decoded to cover the size asked for).
class SceneryImageProvider : public QQuickImageProvider {
public:
    SceneryImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The picture for an identifier; null for a malformed one.
    static QImage image(const QString& id, const QSize& requestedSize = QSize());

    static constexpr const char* kName = "scenery";
};

class SceneryArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SceneryArt* create(QQmlEngine* engine, QJSEngine*);
    // Adds the provider to an engine that lacks it.
    static void install(QQmlEngine* engine);

    // The address of a backdrop plate or texture by its picture name; empty when there is none.
    Q_INVOKABLE QString plateUrl(const QString& name) const;
    // The plate under black at `dimming` opacity, as one picture.
    Q_INVOKABLE QString dimmedPlateUrl(const QString& name, double dimming) const;

private:
    // Made only by create(), so that the engine gets its picture provider first.
    SceneryArt() = default;
};
