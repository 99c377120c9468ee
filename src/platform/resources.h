// The resources folder beside the program and the read-once accessors of its files.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// <folder of the executable>/../share/ostrel, the same in the build tree and after install.
QString resourcesFolder();

// A file of the resources folder read on first use and held for the rest of the run, byte
// for byte. A missing or unreadable file gives empty content and is not tried again.
class ResourceText {
public:
    ResourceText(QString folder, QString fileName);
    const QByteArray& text();

private:
    QString m_folder;
    QString m_fileName;
    bool m_loaded = false;
    QByteArray m_permaText;
};

const QByteArray& resistors();
const QByteArray& skindepthmetals();
const QByteArray& ironpowdercore();
const QByteArray& ferritecore();
const QByteArray& OstrelDocs();

// The log-periodic gain graph; null until it loads, and tried again on each call until then.
QPixmap LogPic();
