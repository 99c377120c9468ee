// A stand-in for the desktop's document opener. For the object's lifetime PATH is one empty
// folder, which holds an executable "xdg-open" shell script when one is given.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

class StandInOpener {
public:
    // `script` runs under /bin/sh with PATH=/usr/bin:/bin; its working folder is folder().
    // Empty: no opener at all.
    explicit StandInOpener(const QByteArray& script);
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // Where the script can leave and find files.
    QString folder() const { return m_folder.path(); }

    // True while some opener process the program started has not ended and been deleted.
    static bool running();

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};
