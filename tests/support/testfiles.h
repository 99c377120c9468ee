// Small file helpers for tests that prepare or inspect files on disk.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole file; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& bytes);

// The whole file, or empty when it cannot be read.
QByteArray fileBytes(const QString& path);
