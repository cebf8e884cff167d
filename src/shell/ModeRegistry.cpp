/*
 * Holds the modes as guarded pointers in the order they were added and answers each query by
 * scanning them afresh, with no cached lists. Declared entries arrive through the append callback
 * and later ones through add(); both end in store(), which forwards an entry's changed and
 * destroyed signals as the registry's own changed. Queries go through entries(), which skips
 * deleted modes, so these drop out at the next read.
 */
#include "shell/ModeRegistry.h"

#include <QDebug>

void ModeRegistry::componentComplete() {
    QStringList keys;
    for (ModeEntry* entry : entries()) {
        // Only warns: an entry with an empty or repeated key stays in the list, and entry()
        // returns the first one with that key.
        if (entry->key().isEmpty() || keys.contains(entry->key())) {
            qWarning().noquote() << "[Modes] a mode needs a key of its own:" << entry->key();
        }
        keys.append(entry->key());
    }
}

bool ModeRegistry::add(ModeEntry* entry) {
    // The null test has to come first, as the others read the key. The parameter hides the method
    // of the same name, hence this->.
    if (entry == nullptr || entry->key().isEmpty() || this->entry(entry->key()) != nullptr) {
        qWarning().noquote() << "[Modes] a mode needs a key of its own:"
                             << (entry ? entry->key() : QString());
        return false;
    }
    store(entry);
    return true;
}

void ModeRegistry::store(ModeEntry* entry) {
    m_entries.emplace_back(entry);
    connect(entry, &ModeEntry::changed, this, &ModeRegistry::changed);
    // Qt clears guarded pointers before it emits destroyed, so a listener that reads the lists
    // again no longer finds the entry.
    connect(entry, &QObject::destroyed, this, &ModeRegistry::changed);
    Q_EMIT changed();
}

std::vector<ModeEntry*> ModeRegistry::entries() const {
    std::vector<ModeEntry*> out;
    for (const auto& entry : m_entries) {
        if (entry) {
            out.push_back(entry);
        }
    }
    return out;
}

ModeEntry* ModeRegistry::entry(const QString& key) const {
    for (ModeEntry* entry : entries()) {
        if (entry->key() == key) {
            return entry;
        }
    }
    return nullptr;
}

ModeEntry* ModeRegistry::availableEntry(const QString& key) const {
    // Only the first entry of a key is considered; if that one is not available, the answer is
    // null.
    ModeEntry* found = entry(key);
    return found && found->available() ? found : nullptr;
}

QQmlComponent* ModeRegistry::settingsPage(const QString& tab) const {
    for (ModeEntry* entry : entries()) {
        // Modes may share a tab: the first available one that brings a page decides, and those
        // without a page are passed over.
        if (entry->available() && entry->settingsTab() == tab && entry->settingsPage()) {
            return entry->settingsPage();
        }
    }
    return nullptr;
}

QQmlComponent* ModeRegistry::helpPage(const QString& topic) const {
    for (ModeEntry* entry : entries()) {
        if (entry->helpTopic() == topic && entry->helpPage()) {
            return entry->helpPage();
        }
    }
    return nullptr;
}

QVariantList ModeRegistry::menuEntries() const {
    QVariantList out;
    for (ModeEntry* entry : entries()) {
        if (!entry->menuGroup().isEmpty() && !entry->title().isEmpty()) {
            out.append(QVariant::fromValue(entry));
        }
    }
    return out;
}

QVariantList ModeRegistry::watchEntries() const {
    QVariantList out;
    for (ModeEntry* entry : entries()) {
        if (entry->available() && entry->hasWatchRow()) {
            out.append(QVariant::fromValue(entry));
        }
    }
    return out;
}

QStringList ModeRegistry::settingsTabs() const {
    QStringList out;
    for (ModeEntry* entry : entries()) {
        // A tab shared by several modes is listed once, at the place of the first that qualifies.
        if (entry->available() && entry->settingsPage() && !entry->settingsTab().isEmpty() &&
            !out.contains(entry->settingsTab())) {
            out.append(entry->settingsTab());
        }
    }
    return out;
}

QStringList ModeRegistry::helpTopics() const {
    QStringList out;
    for (ModeEntry* entry : entries()) {
        if (entry->helpPage() && !entry->helpTopic().isEmpty() &&
            !out.contains(entry->helpTopic())) {
            out.append(entry->helpTopic());
        }
    }
    return out;
}

QQmlListProperty<ModeEntry> ModeRegistry::entriesProperty() {
    // The callbacks find the registry through the list's object, so no data pointer is passed. The
    // last null means there is no clear callback.
    return {this, nullptr, &ModeRegistry::append, &ModeRegistry::count, &ModeRegistry::at, nullptr};
}

void ModeRegistry::append(QQmlListProperty<ModeEntry>* list, ModeEntry* entry) {
    // A declared entry's key may not be set yet: it is checked on completion.
    if (entry != nullptr) {
        static_cast<ModeRegistry*>(list->object)->store(entry);
    }
}

qsizetype ModeRegistry::count(QQmlListProperty<ModeEntry>* list) {
    // Counts live entries only, to agree with the indexes in at(): when the first of three is
    // deleted, the count is 2 and index 0 is the former second.
    return static_cast<qsizetype>(static_cast<ModeRegistry*>(list->object)->entries().size());
}

ModeEntry* ModeRegistry::at(QQmlListProperty<ModeEntry>* list, qsizetype index) {
    const auto all = static_cast<ModeRegistry*>(list->object)->entries();
    return index >= 0 && index < static_cast<qsizetype>(all.size())
               ? all[static_cast<std::size_t>(index)]
               : nullptr;
}
