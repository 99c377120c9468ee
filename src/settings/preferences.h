// The preferences file "Ostrel Preferences": whether the update check runs at start-up and
// the version the user chose to skip, as two big-endian 32-bit integers.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct Preferences {
    bool noUpdateCheck = false;        // true: no update check at start-up
    qint64 lastUpdateCheckVersion = 0; // digits of the skipped version (351 for 3.5.1); 0: none
};

// The only value of the first field that turns the update check off.
constexpr qint32 kNoUpdateCheckFlag = 4592;

// "Ostrel Preferences" in the user's configuration folder; empty when there is no such folder.
QString preferencesFilePath();

// Both fields of the file at `path`; nullopt when it is missing, unreadable or shorter than
// the two fields. Bytes after the second field are ignored.
std::optional<Preferences> readPreferences(const QString& path);

// Replaces the file at `path` atomically, creating its folder when needed. False when it could
// not be written; the old file is then left as it was.
bool writePreferences(const QString& path, const Preferences& preferences);
