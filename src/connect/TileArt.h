#pragma once
// The tile views' way into the tile art: installs the picture provider into the QML engine on
// first use and builds the picture addresses, so that the views never spell them out.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

class TileArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TileArt* create(QQmlEngine* engine, QJSEngine*);
    // Adds the provider to an engine that lacks it.
    static void install(QQmlEngine* engine);

    // The picture provider's identifiers of a face and of a body (the addresses without the
    // provider's part), shared with the board's batched layers.
    static QString tileId(int environment, const QString& background, const QString& fontName,
                          double fontSize, const QString& face, double width, double height,
                          double ratio);
    static QString bodyId(int environment, bool hovering, double width, double height,
                          double ratio);

    // A face with its environment's background and bevel.
    Q_INVOKABLE QString tileUrl(int environment, const QString& background, const QString& fontName,
                                double fontSize, const QString& face, double width, double height,
                                double ratio) const;
    // The tile body with its shadows; the picture is larger than the tile by bodyMargin.
    Q_INVOKABLE QString bodyUrl(int environment, bool hovering, double width, double height,
                                double ratio) const;
    Q_INVOKABLE double bodyMargin(int environment, bool hovering) const;
    // The pulsing hint outline ("hint") or the bot's gold focus ("focus"), larger by glowMargin.
    Q_INVOKABLE QString glowUrl(const QString& kind, int environment, double width, double height,
                                double ratio) const;
    Q_INVOKABLE double glowMargin(const QString& kind, double width) const;
    // The face background of an Orvane face ("ov_animal_05" -> "ov_bg_01").
    Q_INVOKABLE QString orvaneTileBackgroundName(const QString& face) const;

    Q_INVOKABLE QString tileGlyph(const QString& face) const;
    Q_INVOKABLE QString fontFamily(const QString& fontName) const;

private:
    // Made only by create(), so that the engine gets its picture provider first.
    TileArt() = default;
};
