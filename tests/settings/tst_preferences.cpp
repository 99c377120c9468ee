// The preferences file: its byte layout, round trips, and files that are missing, short,
// unreadable or cannot be written.
#include "settings/preferences.h"
#include "shell/myapp.h"
#include "windowtest.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

// Each test works on files under its own temporary folders. The app's own preferences file lives
// under a temporary home, and tests that call readPreferences or writePreferences directly use
// path() instead.
class TestPreferences : public WindowTest {
    Q_OBJECT

    QTemporaryDir m_home;
    // One folder serves every test in this program; init removes the file at path() so no test
    // sees another test's file.
    QTemporaryDir m_folder;
    // The preferences file used by the tests that call the read and write functions directly, kept
    // apart from the app's own file at preferencesFilePath().
    QString path() const { return m_folder.filePath(QStringLiteral("Ostrel Preferences")); }

private slots:
    void initTestCase()
    {
        // A home of its own, so that no other test program shares the preferences file.
        QVERIFY(m_home.isValid());
        // HOME is set before the base class starts up, so anything it starts already sees the
        // temporary home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        WindowTest::initTestCase();
    }
    void init()
    {
        WindowTest::init();
        QVERIFY(m_folder.isValid());
        // Both files are removed and both values reset, so every test starts without stored
        // preferences whatever ran before it.
        QFile::remove(path());
        QFile::remove(preferencesFilePath());
        App()->noUpdateCheck = false;
        App()->lastUpdateCheckVersion = 0;
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("noUpdateCheck");
        QTest::addColumn<qint64>("skippedVersion");
        // The file holds two big-endian 32-bit fields: the flag in bytes 0 to 3, the skipped
        // version in bytes 4 to 7. Only the exact flag pattern 000011f0 means the check is off, so
        // the following rows with 1, 000011f1 and the byte-swapped pattern all read as on.
        QTest::newRow("check off, 3.5.1 skipped") << QByteArray::fromHex("000011f00000015f") << true << qint64(351);
        QTest::newRow("defaults") << QByteArray::fromHex("0000000000000000") << false << qint64(0);
        QTest::newRow("flag 1 is not off") << QByteArray::fromHex("0000000100000000") << false << qint64(0);
        QTest::newRow("flag 4593 is not off") << QByteArray::fromHex("000011f100000000") << false << qint64(0);
        QTest::newRow("flag little-endian is not off") << QByteArray::fromHex("f011000000000000") << false << qint64(0);
        // The version is read as a signed 32-bit value, so ffffffff gives -1 and 80000000 gives
        // -2147483648.
        QTest::newRow("all bits set reads -1") << QByteArray::fromHex("00000000ffffffff") << false << qint64(-1);
        QTest::newRow("lowest 32-bit value") << QByteArray::fromHex("000011f080000000") << true
                                             << qint64(-2147483648LL);
        // Only the first eight bytes are read; anything after them is ignored.
        QTest::newRow("bytes after the fields ignored") << QByteArray::fromHex("000011f00000015fdeadbeef") << true
                                                        << qint64(351);
        // The bytes are taken raw: "garb" is not the off pattern, so the flag reads as on, and
        // "age!" gives 0x61676521 as the version.
        QTest::newRow("text in place of numbers") << QByteArray("garbage!") << false << qint64(0x61676521);
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, noUpdateCheck);
        QFETCH(qint64, skippedVersion);
        QVERIFY(writeFile(path(), bytes));
        const std::optional<Preferences> stored = readPreferences(path());
        QVERIFY(stored);
        QCOMPARE(stored->noUpdateCheck, noUpdateCheck);
        QCOMPARE(stored->lastUpdateCheckVersion, skippedVersion);
    }

    void unusableFileMeansNothingRead_data()
    {
        // Fewer than eight bytes, no file at all, or a folder at the path all give no value.
        QTest::addColumn<QByteArray>("bytes");  // null: no file at all
        QTest::addColumn<bool>("directory");    // a folder stands where the file should be
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("one field only") << QByteArray::fromHex("000011f0") << false;
        QTest::newRow("seven bytes") << QByteArray::fromHex("000011f0000001") << false;
        QTest::newRow("a folder, not a file") << QByteArray() << true;
    }
    void unusableFileMeansNothingRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, directory);
        if (!bytes.isNull())
            QVERIFY(writeFile(path(), bytes));
        if (directory)
            QVERIFY(QDir().mkpath(path()));
        QVERIFY(!readPreferences(path()));
        // A folder left at path() would not be cleared by init, which removes only files.
        QDir(path()).removeRecursively();
    }

    void writeThenRead_data()
    {
        QTest::addColumn<bool>("noUpdateCheck");
        QTest::addColumn<qint64>("skippedVersion");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("readBack");
        QTest::newRow("defaults") << false << qint64(0) << QByteArray::fromHex("0000000000000000") << qint64(0);
        QTest::newRow("check off, 3.5.1 skipped") << true << qint64(351) << QByteArray::fromHex("000011f00000015f")
                                                  << qint64(351);
        QTest::newRow("-1") << false << qint64(-1) << QByteArray::fromHex("00000000ffffffff") << qint64(-1);
        // Only the low 32 bits are written: 2^32 + 351 = 4294967647 is stored as 0000015f and
        // reads back as 351.
        QTest::newRow("2^32 + 351 keeps the low 32 bits") << false << (qint64(1) << 32) + 351
                                                          << QByteArray::fromHex("000000000000015f") << qint64(351);
        // 2^31 = 2147483648 is stored as 80000000, which reads back as the lowest signed 32-bit
        // value, -2147483648.
        QTest::newRow("2^31 wraps to the lowest value") << false << (qint64(1) << 31)
                                                        << QByteArray::fromHex("0000000080000000")
                                                        << qint64(-2147483648LL);
    }
    void writeThenRead()
    {
        QFETCH(bool, noUpdateCheck);
        QFETCH(qint64, skippedVersion);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, readBack);
        QVERIFY(writePreferences(path(), {.noUpdateCheck = noUpdateCheck, .lastUpdateCheckVersion = skippedVersion}));
        QCOMPARE(fileBytes(path()), bytes);
        const std::optional<Preferences> stored = readPreferences(path());
        QVERIFY(stored);
        QCOMPARE(stored->noUpdateCheck, noUpdateCheck);
        QCOMPARE(stored->lastUpdateCheckVersion, readBack);
    }

    void writeReplacesALongerFile()
    {
        QVERIFY(writeFile(path(), QByteArray::fromHex("000011f00000015fdeadbeef")));
        // Default Preferences write eight zero bytes, and the old file's extra four bytes must not
        // survive the write.
        QVERIFY(writePreferences(path(), {}));
        QCOMPARE(fileBytes(path()), QByteArray(8, '\0'));
    }

    void writeCreatesTheFolder()
    {
        const QString nested = m_folder.filePath(QStringLiteral("config/sub/Ostrel Preferences"));
        // The missing folders config/sub are created; the version keeps its default, so bytes 4 to
        // 7 are zero.
        QVERIFY(writePreferences(nested, {.noUpdateCheck = true}));
        QCOMPARE(fileBytes(nested), QByteArray::fromHex("000011f000000000"));
    }

    void unwritablePlaceFails_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("parent is a regular file") << QStringLiteral("plain/Ostrel Preferences");
        QTest::newRow("a folder stands at the path") << QStringLiteral("folder");
    }
    void unwritablePlaceFails()
    {
        QFETCH(QString, relativePath);
        // Both obstacles exist in every row; each row checks that the failed write leaves them
        // both as they were.
        QVERIFY(writeFile(m_folder.filePath(QStringLiteral("plain")), "not a folder"));
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("folder"))));
        QVERIFY(!writePreferences(m_folder.filePath(relativePath), {.noUpdateCheck = true}));
        QCOMPARE(fileBytes(m_folder.filePath(QStringLiteral("plain"))), QByteArray("not a folder"));
        QVERIFY(QFileInfo(m_folder.filePath(QStringLiteral("folder"))).isDir());
    }

    // A write that fails half-way (here: the file size limit of the process, which holds even
    // for root) leaves the previous file whole.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Ostrel Preferences"));
        const QByteArray old = QByteArray::fromHex("000011f00000015f");
        QVERIFY(writeFile(file, old));
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // The file size limit of 4 bytes is smaller than the 8 bytes the write needs. Ignoring
        // SIGXFSZ makes the oversized write return an error instead of ending the process.
        small.rlim_cur = 4;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
        const bool written = writePreferences(file, {.noUpdateCheck = false, .lastUpdateCheckVersion = 7});
        // The limit and the handler are restored before any check, because a failing QVERIFY
        // returns at once and would leave them set for the rest of the program.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(limited);
        QVERIFY(!written);
        QCOMPARE(fileBytes(file), old);
        // Hidden entries are listed too, so a temporary file left behind by the failed write,
        // dot-named or not, makes this fail.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
    }

    void fileLivesInTheConfigurationFolder()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The file sits directly in the generic configuration folder, which lies under the
        // temporary home set in initTestCase.
        QCOMPARE(preferencesFilePath(), QDir(folder).filePath(QStringLiteral("Ostrel Preferences")));
    }

    void quitWritesAndTheNextStartReads()
    {
        MyApp& app = testapp::start();
        app.noUpdateCheck = true;
        app.lastUpdateCheckVersion = 351;
        // Closing the app writes its two values; ReadPrefs then reads them back into values the
        // test has cleared.
        app.Event_Close();
        QCOMPARE(fileBytes(preferencesFilePath()), QByteArray::fromHex("000011f00000015f"));

        app.noUpdateCheck = false;
        app.lastUpdateCheckVersion = 0;
        app.ReadPrefs();
        QCOMPARE(app.noUpdateCheck, true);
        QCOMPARE(app.lastUpdateCheckVersion, 351);
    }

    void readWithoutUsableFileKeepsTheValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // null: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("short") << QByteArray::fromHex("000011f0");
    }
    void readWithoutUsableFileKeepsTheValues()
    {
        QFETCH(QByteArray, bytes);
        if (!bytes.isNull()) {
            // The configuration folder may not exist yet in the fresh home, so it is created
            // before the short file is written.
            QVERIFY(QDir().mkpath(QFileInfo(preferencesFilePath()).absolutePath()));
            QVERIFY(writeFile(preferencesFilePath(), bytes));
        }
        MyApp& app = testapp::start();
        app.lastUpdateCheckVersion = 349;
        // A missing or short file leaves both values as they were: 349 stays, and noUpdateCheck
        // stays false from init.
        app.ReadPrefs();
        QCOMPARE(app.noUpdateCheck, false);
        QCOMPARE(app.lastUpdateCheckVersion, 349);
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
