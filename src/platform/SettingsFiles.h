#pragma once
// What a copy of the game stopped in the middle of writing its settings leaves beside the
// settings file, and its removal at start.
//
// QSettings writes under a lock file ("<file>.lock": the writer's pid, program name, host name,
// machine id and boot id, one a line) into a temporary file ("<file>.XXXXXX", six letters) that
// replaces the settings file only once it is complete. A kill at the wrong moment leaves an empty
// or half-written lock, which QSettings takes for held until it is 30 s old, or a temporary file
// that nothing ever removes. The settings file itself is always a whole one.
//
// Only what is provably stale is removed: a lock that names a live process, or a process of
// another machine, stays, and temporary files are removed only while this process holds the
// lock itself (every writer holds it for as long as its temporary file exists).

#include <QByteArray>
#include <QString>

namespace settingsfiles {

enum class LockState {
    unreadable,  // not the whole of what a writer puts there
    held,        // by a live process, or by one this machine cannot check
    stale,       // its process is gone
};

// Judges the contents of a lock file as found on this machine.
LockState judgeLock(const QByteArray& contents);

// Removes a stale or unreadable lock of the settings file at `path`, then the temporary files of
// interrupted writes. Returns how many files were removed.
int recoverInterruptedWrites(const QString& path);

}  // namespace settingsfiles
