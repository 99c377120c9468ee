// Measures, in one run:
//  - the time from process start to the launcher on screen, against a bare QMainWindow shown
//    the same way (each in a child process of this program, the kinds of start taking turns),
//    and against a QMainWindow with a one-menu bar, which pays Qt's font set-up as the launcher
//    does (a window without text defers it until exit);
//  - the time to build each window class (construction and Open events, median of five);
//  - the time of one recomputation per window, shown and painted: the slowest of its text
//    fields' change handlers, its buttons that compute in place (a Calculate button, a radio
//    button) and its timers;
//  - the timed cases that the calculators' bench files register.
// Targets: start-up at most 1.2 times the window with a one-menu bar, every window built in
// under 5 ms, every recomputation under 0.02 ms, each registered case under its own target.
#include "benchcase.h"
#include "platform/calctimer.h"
#include "platform/calcwindow.h"
#include "platform/services.h"
#include "platform/windowregistry.h"
#include "shell/myapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<BenchCase>& registeredCases()
{
    static std::vector<BenchCase> cases;
    return cases;
}

} // namespace

bool addBenchCase(BenchCase benchCase)
{
    registeredCases().push_back(std::move(benchCase));
    return true;
}

const std::vector<BenchCase>& benchCases() { return registeredCases(); }

namespace {

constexpr int kStarts = 25;
constexpr int kRecomputeRepeats = 200;

// Child mode: show the window, report once it is exposed, quit.
int showAndReport(const QString& mode)
{
    std::unique_ptr<MyApp> app;
    std::unique_ptr<QMainWindow> bare;
    if (mode == QLatin1String("--launcher")) {
        app = std::make_unique<MyApp>();
        app->Event_Open();
    } else {
        bare = std::make_unique<QMainWindow>();
        if (mode == QLatin1String("--bare-menu"))
            bare->menuBar()->addMenu(QStringLiteral("File"));
        bare->resize(603, 462);
        bare->show();
    }
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isExposed()) {
                std::printf("shown\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
    });
    poll->start(0);
    return QApplication::exec();
}

double startMs(const QString& mode)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForReadyRead(10000);
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Answers every dialog at once and counts the requests, so that no button waits in a modal
// loop and a button that asks for a dialog is told apart from one that recomputes.
class SilentServices final : public SystemServices {
public:
    int requests = 0;
    void showMessage(const QString&) override { ++requests; }
    DialogButton askThreeButtons(const ThreeButtonMessage&) override { ++requests; return DialogButton::Cancel; }
    QString chooseSaveFile(const QString&, const QString&) override { ++requests; return {}; }
    bool editPageSetup(QPageLayout&) override { ++requests; return false; }
    bool confirmPrint(QPrinter&) override { ++requests; return false; }
    bool openUrl(const QUrl&) override { ++requests; return true; }
    void openDocument(const QString&, std::function<void()>) override { ++requests; }
};

double repeatedMs(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRecomputeRepeats; ++i)
        step();
    return clock.nsecsElapsed() / 1e6 / kRecomputeRepeats;
}

void closeEveryWindow()
{
    for (CalcWindow* window : WindowRegistry::instance().openWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The median of several builds of a window, each closed again: the first build of the run also
// pays for what the application sets up once (fonts, the menus).
double medianBuildMs(const WindowClass& windowClass)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        windowClass.create();
        times.push_back(clock.nsecsElapsed() / 1e6);
        closeEveryWindow();
    }
    return median(times);
}

// The mean of at least three runs, and of as many as fit in about a tenth of a second.
double timedCaseMs(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    do {
        run();
        ++runs;
    } while (runs < 3 || (clock.elapsed() < 100 && runs < 1000));
    return clock.nsecsElapsed() / 1e6 / runs;
}


double slowestRecomputeMs(const QString& windowClass, SilentServices& services)
{
    struct Key {
        QString name;
        int index;
        ControlKind kind;
    };
    QList<Key> keys;
    for (const ControlEntry& control : windowInstance(windowClass)->controls())
        keys.append({QString::fromUtf8(control.name.data(), qsizetype(control.name.size())), control.index, control.kind});

    double slowest = 0;
    for (const Key& key : keys) {
        // On screen and painted, as the window stands when the user edits it.
        showWindow(windowClass);
        QCoreApplication::processEvents();
        CalcWindow* window = windowInstance(windowClass);
        switch (key.kind) {
        case ControlKind::TextField: {
            QLineEdit* field = window->field(key.name, key.index);
            const QString text = field->text();
            // As the user types: the text changes and the edit is reported.
            slowest = std::max(slowest, repeatedMs([field, &text] {
                setFieldText(field, text);
                emit field->textEdited(text);
            }));
            break;
        }
        case ControlKind::Timer: {
            CalcTimer* tick = window->timer(key.name);
            slowest = std::max(slowest, repeatedMs([tick] { tick->fire(); }));
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::BevelButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* button = window->button(key.name, key.index);
            if (!button->isEnabled())
                break;
            const QList<CalcWindow*> before = WindowRegistry::instance().openWindows();
            const int requests = services.requests;
            button->click();
            // Opening or closing a window, or asking for a dialog, is no recomputation.
            if (WindowRegistry::instance().openWindows() != before || services.requests != requests) {
                closeEveryWindow();
                break;
            }
            slowest = std::max(slowest, repeatedMs([button] { button->click(); }));
            break;
        }
        default:
            break;
        }
    }
    return slowest;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // never touch the user's preferences
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        return showAndReport(args[1]);

    // The three kinds of start take turns, and each ratio is the median of the rounds' own
    // ratios, so that a change in the machine's load weighs on both sides of it.
    std::vector<double> launcherTimes, bareTimes, menuTimes, bareRatios, menuRatios;
    for (int i = 0; i < kStarts; ++i) {
        launcherTimes.push_back(startMs(QStringLiteral("--launcher")));
        bareTimes.push_back(startMs(QStringLiteral("--bare")));
        menuTimes.push_back(startMs(QStringLiteral("--bare-menu")));
        bareRatios.push_back(launcherTimes.back() / bareTimes.back());
        menuRatios.push_back(launcherTimes.back() / menuTimes.back());
    }
    std::printf("start-up to launcher shown: %.1f ms; bare QMainWindow: %.1f ms; ratio %.2f\n",
                median(launcherTimes), median(bareTimes), median(bareRatios));
    std::printf("QMainWindow with a one-menu bar: %.1f ms; launcher against it: ratio %.2f (target <= 1.2)\n",
                median(menuTimes), median(menuRatios));

    // The application as it starts: its data loaded and the launcher shown and painted.
    MyApp app;
    SilentServices silent;
    installServices(&silent);
    app.Event_Open();
    QCoreApplication::processEvents();
    std::printf("%-26s %12s %16s\n", "window", "build (ms)", "recompute (ms)");
    for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses()) {
        const double buildMs = medianBuildMs(windowClass);
        windowClass.create();
        const double recomputeMs = slowestRecomputeMs(QString::fromLatin1(windowClass.name), silent);
        std::printf("%-26s %12.2f %16.4f%s\n", windowClass.name, buildMs, recomputeMs,
                    buildMs < 5 && recomputeMs < 0.02 ? "" : "   <- over target");
        closeEveryWindow();
    }
    for (const BenchCase& benchCase : benchCases()) {
        const double ms = timedCaseMs(benchCase.run);
        std::printf("%-40s %10.3f ms%s\n", benchCase.name, ms,
                    ms < benchCase.targetMs ? "" : "   <- over target");
        closeEveryWindow();
    }
    installServices(nullptr);
    return 0;
}
