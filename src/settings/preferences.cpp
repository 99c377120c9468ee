/*
 * Reads and writes the two-field preferences file with QDataStream's default big-endian integers.
 */
#include "settings/preferences.h"

#include "platform/atomicsave.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString preferencesFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Ostrel Preferences"));
}

std::optional<Preferences> readPreferences(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    qint32 flag = 0;
    qint32 skipped = 0;
    in >> flag >> skipped;
    // A file shorter than eight bytes leaves the stream past its end, so it counts as no
    // preferences.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    // Any first field other than the flag constant, zero included, leaves the check on.
    return Preferences{.noUpdateCheck = flag == kNoUpdateCheckFlag, .lastUpdateCheckVersion = skipped};
}

bool writePreferences(const QString& path, const Preferences& preferences)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The file keeps the low 32 bits of the skipped version.
    out << qint32(preferences.noUpdateCheck ? kNoUpdateCheckFlag : 0)
        << qint32(quint32(preferences.lastUpdateCheckVersion));
    return saveFileAtomically(path, bytes);
}
