/*
 * Writes a whole file through QSaveFile, which writes to a temporary file and replaces the target
 * only on commit. Each failure path stores a reason through the optional error pointer and returns
 * false.
 */
#include "platform/atomicsave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name was given."));
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("The folder of \"%1\" could not be created.").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // commit() does not report a failure of its own final flush, so flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is read before cancelWriting, which replaces the error string with its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
