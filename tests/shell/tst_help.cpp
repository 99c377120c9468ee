/*
 * Checks how the help document is written to a per-user folder and handed to an opener, with a
 * recorder standing in for the services that open documents and show messages. Each test calls
 * DisplayTheHelp with its own temporary folder and then compares the recorded messages and opened
 * paths, the copy's bytes and the permissions of the folder and copy. Undeletable and Plant set up
 * hostile file-system states before a request, so the helper must refuse or cope without touching
 * files outside its folder. The last test calls the argument-free overload and steers it to the
 * temporary folder through TMPDIR.
 */
#include "shell/help.h"

#include "platform/resources.h"
#include "recordingservices.h"
#include "standinopener.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFailure = QStringLiteral("Could not display help");

// lstat does not follow a symlink, and on failure the zeroed struct makes this return 0; the mask
// keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
mode_t permissions(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Makes a file impossible to delete: a read-only folder stops an ordinary user, root needs
// the immutable flag. Undone on destruction so the temporary folder can be removed.
class Undeletable {
public:
    // An ordinary user loses write access to the folder (0500), so its entries cannot be removed
    // or replaced; root ignores those bits, so the file itself gets the immutable flag. m_active
    // records whether the chosen step worked.
    Undeletable(const QString& folder, const QString& file)
        : m_folder(QFile::encodeName(folder)), m_file(QFile::encodeName(file))
    {
        if (::getuid() != 0)
            m_active = ::chmod(m_folder.constData(), 0500) == 0;
        else
            m_active = setImmutable(true);
    }
    // Restores 0700, the mode the helper gives its folder (see firstRequestWritesAndOpens), or
    // clears the flag; nothing is undone when the constructor failed.
    ~Undeletable()
    {
        if (!m_active)
            return;
        if (::getuid() != 0)
            ::chmod(m_folder.constData(), 0700);
        else
            setImmutable(false);
    }
    // Not copyable, so the restore in the destructor runs exactly once.
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;
    bool active() const { return m_active; }

private:
    // Reads the current inode flags and changes only the immutable bit, so other flags survive.
    // Returns false if the open, the read or the write fails; the short-circuit skips the write
    // after a failed read, and the descriptor is closed either way.
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_file.constData(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    QByteArray m_folder;
    QByteArray m_file;
    bool m_active = false;
};

// What plantedPathsNotFollowed puts at the private folder or copy path before the request.
enum class Plant { SymlinkAtCopy, SymlinkAtFolder, FileAtFolder, ForeignFolder };

} // namespace

// Needed so Plant can be a QTest data column.
Q_DECLARE_METATYPE(Plant)

// Each test gets its own temporary folder and recorder.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRequestWritesAndOpens();
    void laterRequestReplacesCopy();
    void emptyDocumentOpensNothing();
    void openFailureShowsMessageOnce();
    void desktopOpenerEnding_data();
    void desktopOpenerEnding();
    void undeletableCopyOpenedAsFound();
    void plantedPathsNotFollowed_data();
    void plantedPathsNotFollowed();
    void shippedDocumentInTemporaryFolder();

private:
    // The uid in the folder name keeps one folder per user under the base folder.
    QString privateFolder() const { return m_temp->filePath(QStringLiteral("ostrel-%1").arg(::getuid())); }
    QString copyPath() const { return privateFolder() + QStringLiteral("/docs.pdf"); }
    // The expected record after the copy has been opened the given number of times, e.g. 2 gives
    // the copy path twice.
    QStringList copyOpened(int times) const { return QStringList(times, copyPath()); }
    void request(const QByteArray& document) { DisplayTheHelp(m_temp->path(), document); }

    // Optionals let init build fresh objects for each test and cleanup destroy them, the recorder
    // before the temporary folder.
    std::optional<QTemporaryDir> m_temp;
    std::optional<RecordingServices> m_recorder;
};

void TestHelp::init()
{
    m_temp.emplace();
    QVERIFY(m_temp->isValid());
    m_recorder.emplace();
}

void TestHelp::cleanup()
{
    m_recorder.reset();
    m_temp.reset();
}

void TestHelp::firstRequestWritesAndOpens()
{
    // The zero byte, carriage return and high bytes check that the copy is written byte for byte;
    // QByteArrayLiteral keeps the embedded zero in the length.
    const QByteArray document = QByteArrayLiteral("%PDF-1.4\r\n\0\xff\x80 body\n%%EOF");

    request(document);

    QCOMPARE(m_recorder->messages, QStringList());
    QCOMPARE(m_recorder->openedDocuments, copyOpened(1));
    QCOMPARE(fileBytes(copyPath()), document);
    QCOMPARE(permissions(privateFolder()), mode_t(0700));
    QCOMPARE(permissions(copyPath()), mode_t(0600));
}

void TestHelp::laterRequestReplacesCopy()
{
    // The longer first document checks that the second write truncates, leaving no tail of the old
    // bytes after "%PDF- new".
    request("%PDF- an older and longer document");
    request("%PDF- new");

    QCOMPARE(m_recorder->messages, QStringList());
    QCOMPARE(m_recorder->openedDocuments, copyOpened(2));
    QCOMPARE(fileBytes(copyPath()), QByteArray("%PDF- new"));
}

void TestHelp::emptyDocumentOpensNothing()
{
    // An empty document gives the failure message and no copy is written.
    request(QByteArray());

    QCOMPARE(m_recorder->messages, QStringList{kFailure});
    QCOMPARE(m_recorder->openedDocuments, QStringList());
    QVERIFY(!QFile::exists(copyPath()));
}

void TestHelp::openFailureShowsMessageOnce()
{
    // The open is still recorded, the message appears once and the written copy is left in place.
    m_recorder->documentOpening = DocumentOpening::Fails;

    request("%PDF- document");

    QCOMPARE(m_recorder->messages, QStringList{kFailure});
    QCOMPARE(m_recorder->openedDocuments, copyOpened(1));
    QCOMPARE(fileBytes(copyPath()), QByteArray("%PDF- document"));  // the copy stays
}

void TestHelp::desktopOpenerEnding_data()
{
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("viewer found") << QByteArray("exit 0") << QStringList();
    QTest::newRow("no method available") << QByteArray("exit 3") << QStringList{kFailure};
    // An empty script body stands for a system without any desktop opener.
    QTest::newRow("no opener installed") << QByteArray() << QStringList{kFailure};
}

void TestHelp::desktopOpenerEnding()
{
    QFETCH(QByteArray, opener);
    QFETCH(QStringList, messages);
    const StandInOpener standIn(opener);
    m_recorder->documentOpening = DocumentOpening::ByDesktopOpener;

    request("%PDF- document");

    QTRY_VERIFY(!StandInOpener::running());
    QCOMPARE(m_recorder->messages, messages);
    QCOMPARE(m_recorder->openedDocuments, copyOpened(1));
}

void TestHelp::undeletableCopyOpenedAsFound()
{
    request("%PDF- old");
    const Undeletable keep(privateFolder(), copyPath());
    if (!keep.active())
        QSKIP("this file system cannot make the copy undeletable");

    // The second request cannot replace the copy, yet it opens the old copy without a message.
    request("%PDF- new");

    QCOMPARE(m_recorder->messages, QStringList());
    QCOMPARE(m_recorder->openedDocuments, copyOpened(2));
    QCOMPARE(fileBytes(copyPath()), QByteArray("%PDF- old"));
}

void TestHelp::plantedPathsNotFollowed_data()
{
    QTest::addColumn<Plant>("plant");
    QTest::addColumn<bool>("opens");
    // Only a symlink at the copy path may be overcome, by replacing it with a regular file; a
    // symlink or plain file at the folder path, or a folder owned by someone else, must end in the
    // failure message.
    QTest::newRow("symlink at the copy is replaced") << Plant::SymlinkAtCopy << true;
    QTest::newRow("symlink at the folder") << Plant::SymlinkAtFolder << false;
    QTest::newRow("plain file at the folder") << Plant::FileAtFolder << false;
    QTest::newRow("folder of another user") << Plant::ForeignFolder << false;
}

void TestHelp::plantedPathsNotFollowed()
{
    QFETCH(Plant, plant);
    QFETCH(bool, opens);
    const QString victimFolder = m_temp->filePath(QStringLiteral("victim"));
    const QString victimFile = victimFolder + QStringLiteral("/docs.pdf");
    QVERIFY(QDir().mkpath(victimFolder));
    QVERIFY(writeFile(victimFile, "precious"));
    const QByteArray folder = QFile::encodeName(privateFolder());
    switch (plant) {
    case Plant::SymlinkAtCopy:
        // A proper 0700 folder whose copy path is a symlink to the victim file.
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(QFile::link(victimFile, copyPath()));
        break;
    case Plant::SymlinkAtFolder:
        QVERIFY(QFile::link(victimFolder, privateFolder()));
        break;
    case Plant::FileAtFolder:
        QVERIFY(QFile(privateFolder()).open(QIODevice::WriteOnly));
        break;
    case Plant::ForeignFolder:
        if (::getuid() != 0)
            QSKIP("only root can give a folder to another user");
        // A world-writable folder given to a uid other than root's.
        QVERIFY(::mkdir(folder.constData(), 0777) == 0);
        QVERIFY(::chown(folder.constData(), 65534, 65534) == 0);
        break;
    }

    request("%PDF- document");

    // The victim's contents and its single entry show that nothing was written or created through
    // a planted link.
    QCOMPARE(fileBytes(victimFile), QByteArray("precious"));
    QCOMPARE(QDir(victimFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"docs.pdf"});
    if (opens) {
        QCOMPARE(m_recorder->messages, QStringList());
        QCOMPARE(m_recorder->openedDocuments, copyOpened(1));
        QVERIFY(!QFileInfo(copyPath()).isSymLink());
        QCOMPARE(fileBytes(copyPath()), QByteArray("%PDF- document"));
    } else {
        QCOMPARE(m_recorder->messages, QStringList{kFailure});
        QCOMPARE(m_recorder->openedDocuments, QStringList());
        // Only the foreign folder is a real directory of its own here; nothing may have been
        // written into it.
        if (plant == Plant::ForeignFolder)
            QVERIFY(QDir(privateFolder()).isEmpty());
    }
}

void TestHelp::shippedDocumentInTemporaryFolder()
{
    const bool hadTmpDir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmpDir = qgetenv("TMPDIR");
    // The argument-free overload is expected to place its folder under TMPDIR, so copyPath()
    // matches only when TMPDIR points at the test's folder.
    qputenv("TMPDIR", QFile::encodeName(m_temp->path()));

    DisplayTheHelp();

    // Restored before any QCOMPARE, because a failing comparison returns from the test and would
    // leave TMPDIR changed; hadTmpDir tells unset from set-but-empty.
    if (hadTmpDir)
        qputenv("TMPDIR", savedTmpDir);
    else
        qunsetenv("TMPDIR");
    QCOMPARE(m_recorder->messages, QStringList());
    QCOMPARE(m_recorder->openedDocuments, copyOpened(1));
    const QByteArray shipped = fileBytes(resourcesFolder() + QStringLiteral("/Ostrel Docs.pdf"));
    // Ensures the equality below is not satisfied by two empty reads.
    QVERIFY(shipped.startsWith("%PDF-"));
    QCOMPARE(fileBytes(copyPath()), shipped);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
