#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <utility>

QString resourcesFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ostrel"));
}

ResourceText::ResourceText(QString folder, QString fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName))
{
}

const QByteArray& ResourceText::text()
{
    if (m_loaded)
        return m_permaText;
    // Set before the file is tried: whatever happens, it is never tried again.
    m_loaded = true;
    QFile file(m_folder + u'/' + m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return m_permaText;
    QByteArray content = file.readAll();
    // A read that fails halfway counts as a missing file, not as a truncated table.
    if (file.error() == QFileDevice::NoError)
        m_permaText = std::move(content);
    return m_permaText;
}

const QByteArray& resistors()
{
    static ResourceText accessor(resourcesFolder(), QStringLiteral("resistors.txt"));
    return accessor.text();
}

const QByteArray& skindepthmetals()
{
    static ResourceText accessor(resourcesFolder(), QStringLiteral("skindepthmetals.txt"));
    return accessor.text();
}

const QByteArray& ironpowdercore()
{
    static ResourceText accessor(resourcesFolder(), QStringLiteral("ironpowdercore.txt"));
    return accessor.text();
}

const QByteArray& ferritecore()
{
    static ResourceText accessor(resourcesFolder(), QStringLiteral("ferritecore.txt"));
    return accessor.text();
}

const QByteArray& OstrelDocs()
{
    static ResourceText accessor(resourcesFolder(), QStringLiteral("Ostrel Docs.pdf"));
    return accessor.text();
}

QPixmap LogPic()
{
    static QPixmap pic;
    // Unlike the texts, a picture that failed to load is tried again on the next call.
    if (pic.isNull())
        pic.load(resourcesFolder() + QStringLiteral("/LogPic.png"));
    return pic;
}
