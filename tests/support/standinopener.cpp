/*
 * Points PATH at a fresh temporary folder for the object's lifetime, writing an xdg-open script
 * there when one is given, and restores the previous PATH when the object is destroyed.
 */
#include "standinopener.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

StandInOpener::StandInOpener(const QByteArray& script) : m_savedPath(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(m_folder.path()));
    if (script.isEmpty())
        return;
    const QString opener = m_folder.filePath(QStringLiteral("xdg-open"));
    // The script sets its own PATH for the commands it runs and starts in the folder, so relative
    // file names land there.
    const QByteArray text = "#!/bin/sh\nPATH=/usr/bin:/bin\ncd '" + QFile::encodeName(m_folder.path()) + "'\n" + script + '\n';
    if (!writeFile(opener, text) || !QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner))
        qFatal("cannot write the stand-in opener");
}

StandInOpener::~StandInOpener() { qputenv("PATH", m_savedPath); }

bool StandInOpener::running()
{
    // Counts only direct QProcess children of the application object.
    return !QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty();
}
