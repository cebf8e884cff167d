#pragma once
// The Bump screens' own stored switches: numbers on the tiles ("merge.showValues", on unless
// turned off), the ladder strip of the narrow layouts ("merge.ladderOpen", closed unless opened)
// and whether the tutorial was finished once ("merge.tutorialSeen"). Each is read from the user's
// defaults and written the moment it changes; a change made elsewhere in the store is heard too.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class MergeScreenSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showValues READ showValues WRITE setShowValues NOTIFY showValuesChanged)
    Q_PROPERTY(bool ladderOpen READ ladderOpen WRITE setLadderOpen NOTIFY ladderOpenChanged)
    Q_PROPERTY(bool tutorialSeen READ tutorialSeen WRITE setTutorialSeen NOTIFY tutorialSeenChanged)

public:
    static const QString kShowValuesKey;
    static const QString kLadderOpenKey;
    static const QString kTutorialSeenKey;

    explicit MergeScreenSettings(QObject* parent = nullptr);

    bool showValues() const;
    void setShowValues(bool show);
    bool ladderOpen() const;
    void setLadderOpen(bool open);
    bool tutorialSeen() const;
    void setTutorialSeen(bool seen);

Q_SIGNALS:
    void showValuesChanged();
    void ladderOpenChanged();
    void tutorialSeenChanged();

private:
    void write(const QString& key, bool current, bool value);
};
