#include "platform/resources.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Accessor = const QByteArray& (*)();

} // namespace

Q_DECLARE_METATYPE(Accessor)

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void readOnce_data();
    void readOnce();
    void missingAtFirstCallStaysEmpty_data();
    void missingAtFirstCallStaysEmpty();
    void shippedFiles_data();
    void shippedFiles();
    void helpDocumentIsThePdf();
    void pictureRetriedUntilLoaded();
};

void TestResources::readOnce_data()
{
    QTest::addColumn<QByteArray>("content");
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

    ResourceText accessor(folder.path(), QStringLiteral("table.txt"));
    const QByteArray& first = accessor.text();
    QCOMPARE(first, content);

    QVERIFY(writeFile(path, "changed"));
    QCOMPARE(&accessor.text(), &first);  // the held text itself, not a copy
    QCOMPARE(accessor.text(), content);

    QVERIFY(QFile::remove(path));
    QCOMPARE(accessor.text(), content);
}

void TestResources::missingAtFirstCallStaysEmpty_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<bool>("fileIsFolder");
    QTest::newRow("file missing") << "" << false;
    QTest::newRow("folder missing") << "absent" << false;
    QTest::newRow("a folder in its place") << "" << true;
}

void TestResources::missingAtFirstCallStaysEmpty()
{
    QFETCH(QString, subfolder);
    QFETCH(bool, fileIsFolder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = subfolder.isEmpty() ? root.path() : root.filePath(subfolder);
    if (fileIsFolder)
        QVERIFY(QDir(folder).mkdir(QStringLiteral("ferritecore.txt")));

    ResourceText accessor(folder, QStringLiteral("ferritecore.txt"));
    QVERIFY(accessor.text().isEmpty());

    // Putting the file in place later changes nothing for the rest of the run.
    if (fileIsFolder)
        QVERIFY(QDir(folder).rmdir(QStringLiteral("ferritecore.txt")));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/ferritecore.txt"), "43\t800\n"));
    QVERIFY(accessor.text().isEmpty());
}

void TestResources::shippedFiles_data()
{
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("fileName");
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
    const QByteArray expected = fileBytes(resourcesFolder() + u'/' + fileName);
    QCOMPARE(accessor(), expected);
    QCOMPARE(&accessor(), &accessor());
}

void TestResources::helpDocumentIsThePdf()
{
    // The build puts the help document beside the test programs' bin folder, as after install.
    QVERIFY(QFile::exists(resourcesFolder() + QStringLiteral("/Ostrel Docs.pdf")));
    QVERIFY(OstrelDocs().startsWith("%PDF-"));
}

void TestResources::pictureRetriedUntilLoaded()
{
    const QString path = resourcesFolder() + QStringLiteral("/LogPic.png");
    const bool shipped = QFile::exists(path);
    if (!shipped) {
        QVERIFY(LogPic().isNull());
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(path));
    }
    const QPixmap loaded = LogPic();
    if (!shipped)
        QVERIFY(QFile::remove(path));
    QVERIFY(!loaded.isNull());
    // Once loaded, every call shares the same picture, even with the file gone.
    QCOMPARE(LogPic().cacheKey(), loaded.cacheKey());
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
