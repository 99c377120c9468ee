// The resources folder beside the program and the read-once accessors of its files.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// <folder of the executable>/../share/ostrel, the same in the build tree and after install.
QString resourcesFolder();

// A file of the resources folder read on first use and held for the rest of the run, byte
// for byte. A missing or unreadable file, or anything but a regular file in its place (a
// folder, a named pipe), gives empty content and is not tried again.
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

// A picture of the resources folder: null until it loads, and tried again on each call until
// then. Only a regular file is read, as for the texts.
class ResourcePicture {
public:
    ResourcePicture(QString folder, QString fileName);
    QPixmap picture();

private:
    QString m_folder;
    QString m_fileName;
    QPixmap m_picture;
};

const QByteArray& resistors();
const QByteArray& skindepthmetals();
const QByteArray& ironpowdercore();
const QByteArray& ferritecore();
const QByteArray& OstrelDocs();

// The log-periodic gain graph, a ResourcePicture.
QPixmap LogPic();
