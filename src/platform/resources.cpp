#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct DescriptorCloser {
    int descriptor;
    ~DescriptorCloser() { ::close(descriptor); }
};

// The whole of a regular file (a link to one is followed). Anything else in its place, a
// folder, a named pipe or a device, gives nothing, as do a missing file and a failed read. The
// file is opened without waiting and checked again once open, so a named pipe put there after
// the first check cannot hold the program up either.
std::optional<QByteArray> regularFileBytes(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const DescriptorCloser closer{descriptor};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    QByteArray content = file.readAll();
    // A read that fails halfway counts as a missing file, not as a truncated table.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

} // namespace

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
    if (std::optional<QByteArray> content = regularFileBytes(m_folder + u'/' + m_fileName))
        m_permaText = std::move(*content);
    return m_permaText;
}

ResourcePicture::ResourcePicture(QString folder, QString fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName))
{
}

QPixmap ResourcePicture::picture()
{
    // Unlike the texts, a picture that failed to load is tried again on the next call.
    if (m_picture.isNull())
        if (const std::optional<QByteArray> content = regularFileBytes(m_folder + u'/' + m_fileName))
            m_picture.loadFromData(*content);
    return m_picture;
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
    static ResourcePicture accessor(resourcesFolder(), QStringLiteral("LogPic.png"));
    return accessor.picture();
}
