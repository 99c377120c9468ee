#include "shell/help.h"

#include "platform/resources.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kCopyName[] = "docs.pdf";

// A file descriptor that closes itself.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The temporary folder is shared with other users, who could plant a folder or a symlink of
// theirs under our name: an existing one is used only if it is our own real directory.
int openPrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Replaces the copy with the document, or keeps an old copy that cannot be deleted.
// False when there is no copy to open.
bool placeCopy(int folderFd, const QByteArray& document)
{
    ::unlinkat(folderFd, kCopyName, 0);  // a copy that stays makes O_EXCL fail below
    const int fd = ::openat(folderFd, kCopyName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        struct stat info;
        return errno == EEXIST && ::fstatat(folderFd, kCopyName, &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode);
    }
    const bool written = writeAll(fd, document);
    return ::close(fd) == 0 && written;
}

// The path of the copy to open, or empty when there is none.
QString writeCopy(const QString& tempFolder, const QByteArray& document)
{
    if (document.isEmpty())
        return QString();  // a missing document would open as a broken, empty PDF
    const QString folder = tempFolder + QStringLiteral("/ostrel-") + QString::number(::getuid());
    const FileDescriptor folderFd(openPrivateFolder(folder));
    if (folderFd.get() < 0 || !placeCopy(folderFd.get(), document))
        return QString();
    return folder + u'/' + QLatin1String(kCopyName);
}

void reportFailure() { services().showMessage(QStringLiteral("Could not display help")); }

} // namespace

void DisplayTheHelp(const QString& tempFolder, const QByteArray& document)
{
    const QString copy = writeCopy(tempFolder, document);
    if (copy.isEmpty())
        reportFailure();
    else
        services().openDocument(copy, reportFailure);
}

void DisplayTheHelp() { DisplayTheHelp(QDir::tempPath(), OstrelDocs()); }
