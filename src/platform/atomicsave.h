// Files the program writes replace the old file in one step: a write that fails on the way
// leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole file at `path`, creating its folder when needed. False when it
// could not be written; `error` then says why.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
