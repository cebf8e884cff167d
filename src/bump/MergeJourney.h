#pragma once
// The Journey as the Bump screens read it: the 15 levels and the 4 chapters of the fixed tables,
// and the chapters' names in the chosen language.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class MergeJourney : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // { id, chapter, board, goal, moveLimit (null for none), par }, in Journey order.
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)
    // { index, name (the English literal), chineseName, board }, in order.
    Q_PROPERTY(QVariantList chapters READ chapters CONSTANT)
    Q_PROPERTY(int levelCount READ levelCount CONSTANT)
    // 8 Wan: the Classic win and the goal of Classic and Zen.
    Q_PROPERTY(int winLevel READ winLevel CONSTANT)

public:
    using QObject::QObject;

    static QVariantList levels();
    static QVariantList chapters();
    static int levelCount();
    static int winLevel();
    static QVariantMap levelMap(int id);

    // The level with that id, or an empty map.
    Q_INVOKABLE QVariantMap level(int id) const { return levelMap(id); }
    // The levels of one chapter, in order.
    Q_INVOKABLE QVariantList levelsOfChapter(int chapter) const;
    // The chapter's name in the chosen language; empty outside the four chapters. Bindings that
    // show it also read AppLanguageStore.localeName, so that they follow a change of language.
    Q_INVOKABLE QString chapterName(int chapter) const;
};
