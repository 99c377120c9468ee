// The layers test's checker: a small source tree of file pairs, each in a layer, checked for
// includes that run upward and for file pairs that include each other.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One program file: its layer, its path under src/ and the files it includes.
struct File {
    // Layer name written beside the file's path in the manifest.
    const char* layer;
    // Relative to src/, so lines/lineloss.h becomes the tree's src/lines/lineloss.h.
    const char* path;
    // Each becomes a quoted include line followed by an angle-bracket QString include, so the
    // sources hold both kinds.
    QStringList includes;
};

// The checker's exit code, or -1 when the set-up failed or the checker did not exit normally,
// together with its standard error.
struct Outcome {
    int exitCode;
    QString errors;
};

// Builds the tree in a temporary folder that is removed on return. waitForFinished blocks until
// the checker ends, so it is done before the folder goes.
Outcome check(const QList<File>& files)
{
    QTemporaryDir tree;
    const QString src = tree.filePath(QStringLiteral("src"));
    QFile manifest(tree.filePath(QStringLiteral("layers.txt")));
    // -1 marks a set-up failure, apart from the checker's own 0 or 1.
    if (!manifest.open(QIODevice::WriteOnly))
        return {-1, QStringLiteral("no manifest")};
    for (const File& file : files) {
        const QString path = src + u'/' + QLatin1String(file.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile source(path);
        if (!source.open(QIODevice::WriteOnly))
            return {-1, QStringLiteral("no file")};
        for (const QString& included : file.includes)
            source.write(QStringLiteral("#include \"%1\"\n#include <QString>\n").arg(included).toUtf8());
        // One manifest line per file, written as layer=absolute path.
        manifest.write(QStringLiteral("%1=%2\n").arg(QLatin1String(file.layer), path).toUtf8());
    }
    manifest.close();
    QProcess checker;
    // The checker sits beside the test binary. The layers follow from arithmetic up to shell, so
    // an include from arithmetic to windows counts as upward.
    checker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/checklayers"),
                  {manifest.fileName(), src, "arithmetic", "platform", "windows", "shell"});
    checker.waitForFinished();
    // A crash gives -1, so it never matches an expected 0 or 1.
    return {checker.exitStatus() == QProcess::NormalExit ? checker.exitCode() : -1,
            QString::fromUtf8(checker.readAllStandardError())};
}

} // namespace

class TestCheckLayers : public QObject {
    Q_OBJECT
private slots:
    // Each row is a tree and the exact error lines expected. An empty list expects exit code 0,
    // and any fault expects exit code 1.
    void faults_data()
    {
        QTest::addColumn<QList<File>>("files");
        QTest::addColumn<QStringList>("faults");  // empty: the tree passes

        // A window over its arithmetic, the registry over the window: nothing runs upward.
        const QList<File> sound = {
            {"arithmetic", "lines/lineloss.h", {}},
            {"arithmetic", "lines/lineloss.cpp", {"lines/lineloss.h"}},
            {"platform", "platform/calcwindow.h", {}},
            {"platform", "platform/calcwindow.cpp", {"platform/calcwindow.h", "platform/observer.h"}},
            {"platform", "platform/observer.h", {}},
            {"platform", "platform/registry.h", {"platform/observer.h"}},
            {"platform", "platform/registry.cpp", {"platform/registry.h", "platform/calcwindow.h"}},
            {"windows", "lines/LineWindow.h", {"platform/calcwindow.h"}},
            {"windows", "lines/LineWindow.cpp", {"lines/LineWindow.h", "lines/lineloss.h"}},
        };
        QTest::newRow("sound") << sound << QStringList();

        QList<File> upward = sound;
        // An arithmetic file that includes a window header gives one fault line naming both files
        // and their layers.
        upward << File{"arithmetic", "lines/coax.cpp", {"lines/LineWindow.h"}};
        QTest::newRow("arithmetic includes a window")
            << upward << QStringList{"lines/coax.cpp (arithmetic) includes lines/LineWindow.h (windows)"};

        QList<File> twoPairs = sound;
        // Index 3 is calcwindow.cpp. registry.cpp already includes calcwindow.h, so the calcwindow
        // and registry pairs include each other and one line names both.
        twoPairs[3].includes << "platform/registry.h";
        QTest::newRow("two pairs include each other")
            << twoPairs
            << QStringList{"these file pairs include each other, directly or through one another: "
                           "platform/calcwindow, platform/registry"};

        // registry.cpp -> calcwindow.h, calcwindow.cpp -> observer.h, observer.h -> registry.h
        QList<File> throughAThird = sound;
        // Index 4 is observer.h. registry.h already includes it, so the circle closes through
        // three pairs and a single line names all three.
        throughAThird[4].includes << "platform/registry.h";
        QTest::newRow("a circle through a third pair")
            << throughAThird
            << QStringList{"these file pairs include each other, directly or through one another: "
                           "platform/calcwindow, platform/observer, platform/registry"};
    }
    void faults()
    {
        QFETCH(QList<File>, files);
        QFETCH(QStringList, faults);
        const Outcome outcome = check(files);
        QCOMPARE(outcome.exitCode, faults.isEmpty() ? 0 : 1);
        // Empty parts are dropped, so a trailing newline adds no entry to compare.
        QCOMPARE(outcome.errors.split(u'\n', Qt::SkipEmptyParts), faults);
    }
};

// QTEST_MAIN runs faults once for each data row.
QTEST_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"
