#pragma once
// The modes of the game, in the order the menu, the Watch Bot chooser, the settings tabs and the
// help topics list them. Declared once (shell/qml/Modes.qml); a mode's entry may also be added
// later, and everything that reads the registry follows.
//
// A mode that is not available yet (no screen) is offered nowhere except in the help window,
// whose pages already explain every game.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "shell/ModeEntry.h"

class ModeRegistry : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "entries")

    Q_PROPERTY(QQmlListProperty<ModeEntry> entries READ entriesProperty NOTIFY changed)
    // The entries with a menu entry, available or not (the menu keeps a place for each and shows
    // the available ones), and the available entries with a Watch Bot Play row, in order.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY changed)
    Q_PROPERTY(QVariantList watchEntries READ watchEntries NOTIFY changed)
    // The available entries' settings tabs with a page.
    Q_PROPERTY(QStringList settingsTabs READ settingsTabs NOTIFY changed)
    // Every mode's help topic that has a page, available or not.
    Q_PROPERTY(QStringList helpTopics READ helpTopics NOTIFY changed)

public:
    using QObject::QObject;

    void classBegin() override {}
    // The declared entries' keys are checked once they are all set.
    void componentComplete() override;

    // Adds a mode after the declared ones (its key must be new); the registry does not own it.
    Q_INVOKABLE bool add(ModeEntry* entry);
    // The entry of a key, available or not; null for none.
    Q_INVOKABLE ModeEntry* entry(const QString& key) const;
    // The available entry of a key; null for none.
    Q_INVOKABLE ModeEntry* availableEntry(const QString& key) const;
    Q_INVOKABLE QQmlComponent* settingsPage(const QString& tab) const;
    Q_INVOKABLE QQmlComponent* helpPage(const QString& topic) const;

    QVariantList menuEntries() const;
    QVariantList watchEntries() const;
    QStringList settingsTabs() const;
    QStringList helpTopics() const;
    std::vector<ModeEntry*> entries() const;

Q_SIGNALS:
    void changed();

private:
    QQmlListProperty<ModeEntry> entriesProperty();
    static void append(QQmlListProperty<ModeEntry>* list, ModeEntry* entry);
    static qsizetype count(QQmlListProperty<ModeEntry>* list);
    static ModeEntry* at(QQmlListProperty<ModeEntry>* list, qsizetype index);

    void store(ModeEntry* entry);

    std::vector<QPointer<ModeEntry>> m_entries;
};
