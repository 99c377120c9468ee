/*
 * Checks that resource files are read through accessors that remember their first outcome, and
 * what happens when something other than a regular file stands in their place. A ResourceText
 * reads its file on the first text() call and keeps those bytes, or keeps being empty, for the
 * rest of its life; later writes, removals or late-arriving files change nothing. A
 * ResourcePicture differs: a null result is not kept, so a later call loads the picture once a
 * real file appears. The shipped accessors are compared byte for byte with the files in
 * resourcesFolder(). makeInPlace and removeInPlace set up and clear the obstacles, and
 * StuckReadAlarm ends the program should a read block on a named pipe.
 */
#include "platform/resources.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Accessor = const QByteArray& (*)();

// What stands where the file is looked for.
enum class InPlace { Nothing, Folder, NamedPipe, LinkToNamedPipe };

// Puts `inPlace` at `path`; true when done.
bool makeInPlace(InPlace inPlace, const QString& path)
{
    // Every enumerator has its own case, so the final return is reached only for a value outside
    // the enum.
    switch (inPlace) {
    case InPlace::Nothing: return true;
    case InPlace::Folder: return QDir().mkdir(path);
    // mkfifo returns 0 on success and fails if anything already exists at the path; mode 0600 lets
    // only the owner read and write.
    case InPlace::NamedPipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case InPlace::LinkToNamedPipe:
        // The pipe is made beside the path with a ".pipe" suffix, and a symbolic link at the path
        // points to it, so the name looked up is a link whose target is not a regular file.
        return ::mkfifo(QFile::encodeName(path + QStringLiteral(".pipe")).constData(), 0600) == 0
            && QFile::link(path + QStringLiteral(".pipe"), path);
    }
    return false;
}

// Undoes makeInPlace. Nothing needs no removal; a folder goes through rmdir, which needs it empty;
// a pipe or a link goes through QFile::remove. For a link only the link itself goes, and the
// ".pipe" beside it stays until the temporary folder is deleted.
bool removeInPlace(InPlace inPlace, const QString& path)
{
    return inPlace == InPlace::Nothing || (inPlace == InPlace::Folder ? QDir().rmdir(path) : QFile::remove(path));
}

// An 8 by 4 picture.
bool saveSmallPicture(const QString& path)
{
    // The suffix of `path` chooses the format for save, and save returns false when the path
    // cannot be written, for example when a folder stands there.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path);
}

// Opening a named pipe that nobody writes waits for ever. Should a read get stuck there, the
// test program ends with a message after a few seconds rather than holding the test run up.
class StuckReadAlarm {
public:
    // alarm(10) delivers SIGALRM after ten seconds. A process has one alarm, so only one guard may
    // be alive at a time.
    StuckReadAlarm()
    {
        std::signal(SIGALRM, &stuck);
        ::alarm(10);
    }
    // The alarm is cancelled before the default action comes back, so a SIGALRM arriving between
    // the two steps cannot end the process.
    ~StuckReadAlarm()
    {
        ::alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    // A copy's destructor would cancel the alarm while the original still guards a read.
    StuckReadAlarm(const StuckReadAlarm&) = delete;
    StuckReadAlarm& operator=(const StuckReadAlarm&) = delete;

private:
    // Runs inside a signal handler, so it uses only write and _Exit, both async-signal-safe, and
    // no Qt logging. _Exit ends the process without running destructors or atexit handlers.
    static void stuck(int)
    {
        static constexpr char kMessage[] = "FAIL!  : reading a file that is not a regular file got stuck\n";
        // sizeof counts the terminating NUL, so 1 is taken off; the process ends anyway, so a
        // short write is not retried.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        std::_Exit(EXIT_FAILURE);
    }
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a function pointer and the enum as row values.
Q_DECLARE_METATYPE(Accessor)
Q_DECLARE_METATYPE(InPlace)

class TestResources : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each slot once for every row added by the matching _data slot.
    void readOnce_data();
    void readOnce();
    void missingAtFirstCallStaysEmpty_data();
    void missingAtFirstCallStaysEmpty();
    void readThroughLink();
    void shippedFiles_data();
    void shippedFiles();
    void helpDocumentIsThePdf();
    void pictureRetriedUntilLoaded();
    void pictureNotAFileRetried_data();
    void pictureNotAFileRetried();
};

void TestResources::readOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each row holds bytes that a text-mode read or an encoding step could alter: line ends, NUL
    // bytes and bytes above 127. They must come back unchanged.
    QTest::newRow("lines") << QByteArray("1.0\n1.5\n2.2\n");
    QTest::newRow("CR LF, no final line end") << QByteArray("Copper\t1.68e-8\r\nSilver\t1.59e-8");
    QTest::newRow("NUL bytes") << QByteArrayLiteral("%PDF-1.4\n\0\0binary\0");
    QTest::newRow("bytes above 127") << QByteArray("\xe2\x84\xa6 \xb5H \xff\xfe\x80");
    QTest::newRow("lone CR") << QByteArray("a\rb\r");
}

void TestResources::readOnce()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    QVERIFY(writeFile(path, content));

    // Nothing is read when the accessor is built; the first text() call reads the file.
    ResourceText accessor(folder.path(), QStringLiteral("table.txt"));
    const QByteArray& first = accessor.text();
    QCOMPARE(first, content);

    QVERIFY(writeFile(path, "changed"));
    // Equal addresses show that text() hands out a reference to the bytes it holds, so the change
    // on disk is never seen.
    QCOMPARE(&accessor.text(), &first);  // the held text itself, not a copy
    QCOMPARE(accessor.text(), content);

    QVERIFY(QFile::remove(path));
    // The file is gone, yet the bytes read at the first call remain.
    QCOMPARE(accessor.text(), content);
}

void TestResources::missingAtFirstCallStaysEmpty_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<InPlace>("inPlace");
    QTest::newRow("file missing") << "" << InPlace::Nothing;
    QTest::newRow("folder missing") << "absent" << InPlace::Nothing;
    QTest::newRow("a folder in its place") << "" << InPlace::Folder;
    QTest::newRow("a named pipe in its place") << "" << InPlace::NamedPipe;
    QTest::newRow("a link to a named pipe") << "" << InPlace::LinkToNamedPipe;
}

// Rows: no file, no folder, a folder, a named pipe, and a link to a named pipe at the file's name.
// Opening a pipe with no writer blocks, so the first call runs under StuckReadAlarm.
void TestResources::missingAtFirstCallStaysEmpty()
{
    QFETCH(QString, subfolder);
    QFETCH(InPlace, inPlace);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The "absent" subfolder is never created, so for that row even the folder is missing at the
    // first call.
    const QString folder = subfolder.isEmpty() ? root.path() : root.filePath(subfolder);
    const QString path = folder + QStringLiteral("/ferritecore.txt");
    QVERIFY(makeInPlace(inPlace, path));

    ResourceText accessor(folder, QStringLiteral("ferritecore.txt"));
    {
        const StuckReadAlarm alarm;
        QVERIFY(accessor.text().isEmpty());
    }

    // Putting the file in place later changes nothing for the rest of the run.
    QVERIFY(removeInPlace(inPlace, path));
    // mkpath creates the missing subfolder for the "folder missing" row and succeeds unchanged
    // when the folder already exists.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(path, "43\t800\n"));
    // Still empty: the failure at the first call is kept, and the new file is never read.
    QVERIFY(accessor.text().isEmpty());
}

void TestResources::readThroughLink()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("series.txt")), "1.0\n1.2\n"));
    // resistors.txt is a symbolic link to a regular file, so unlike the link to a pipe it is read
    // through.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("series.txt")), folder.filePath(QStringLiteral("resistors.txt"))));
    ResourceText accessor(folder.path(), QStringLiteral("resistors.txt"));
    QCOMPARE(accessor.text(), QByteArray("1.0\n1.2\n"));
}

void TestResources::shippedFiles_data()
{
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("fileName");
    // Each row pairs a shipped accessor with the name of the file it must match under
    // resourcesFolder().
    QTest::newRow("resistors") << Accessor(&resistors) << "resistors.txt";
    QTest::newRow("skindepthmetals") << Accessor(&skindepthmetals) << "skindepthmetals.txt";
    QTest::newRow("ironpowdercore") << Accessor(&ironpowdercore) << "ironpowdercore.txt";
    QTest::newRow("ferritecore") << Accessor(&ferritecore) << "ferritecore.txt";
    QTest::newRow("OstrelDocs") << Accessor(&OstrelDocs) << "Ostrel Docs.pdf";
}

void TestResources::shippedFiles()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, fileName);
    // fileBytes reads the file on its own, giving bytes to compare that do not come through the
    // accessor.
    const QByteArray expected = fileBytes(resourcesFolder() + u'/' + fileName);
    QCOMPARE(accessor(), expected);
    // Two calls return the same address, so the bytes are held once and not read again.
    QCOMPARE(&accessor(), &accessor());
}

void TestResources::helpDocumentIsThePdf()
{
    // The build puts the help document beside the test programs' bin folder, as after install.
    QVERIFY(QFile::exists(resourcesFolder() + QStringLiteral("/Ostrel Docs.pdf")));
    // "%PDF-" is the header that opens every PDF file.
    QVERIFY(OstrelDocs().startsWith("%PDF-"));
}

void TestResources::pictureRetriedUntilLoaded()
{
    // LogPic() keeps its state for the whole program, so the test follows whichever case it finds:
    // with no shipped picture, the first call must be null, and a picture saved afterwards must
    // load on the next call.
    const QString path = resourcesFolder() + QStringLiteral("/LogPic.png");
    const bool shipped = QFile::exists(path);
    if (!shipped) {
        QVERIFY(LogPic().isNull());
        QVERIFY(saveSmallPicture(path));
    }
    const QPixmap loaded = LogPic();
    // The file is removed before any check that could end the test, so a failure leaves no stray
    // picture in the resources folder.
    if (!shipped)
        QVERIFY(QFile::remove(path));
    QVERIFY(!loaded.isNull());
    // Once loaded, every call shares the same picture, even with the file gone.
    QCOMPARE(LogPic().cacheKey(), loaded.cacheKey());
}

void TestResources::pictureNotAFileRetried_data()
{
    QTest::addColumn<InPlace>("inPlace");
    QTest::newRow("a folder") << InPlace::Folder;
    QTest::newRow("a named pipe") << InPlace::NamedPipe;
}

// With a folder or a pipe in its place, picture() is null and the failure is not kept: once a real
// 8 by 4 picture replaces the obstacle, the next call loads it.
void TestResources::pictureNotAFileRetried()
{
    QFETCH(InPlace, inPlace);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("LogPic.png"));
    QVERIFY(makeInPlace(inPlace, path));

    ResourcePicture accessor(folder.path(), QStringLiteral("LogPic.png"));
    {
        const StuckReadAlarm alarm;
        QVERIFY(accessor.picture().isNull());
    }

    QVERIFY(removeInPlace(inPlace, path));
    QVERIFY(saveSmallPicture(path));
    // The size is that of the picture written by saveSmallPicture.
    QCOMPARE(accessor.picture().size(), QSize(8, 4));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
