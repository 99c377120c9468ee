/*
 * Sets up and runs the application around the shared menu and window registry. Construction
 * installs the font, the registry's window classes and menu-bar factory, the enabling hook and the
 * menu commands, in that order. Event_Open then loads shared data and preferences, may start the
 * version check and shows the launcher, and quitting writes the preferences back. Each window row
 * with a menu item gets a command that shows it, and the File and Help commands that are not tied
 * to a window are bound to methods here. The page setup is kept both as a layout and as an
 * eight-field text for the settings.
 */
#include "shell/myapp.h"

#include "arithmetic/rfhelpers.h"
#include "arithmetic/resistorseries.h"
#include "platform/calcwindow.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/systemfont.h"
#include "platform/windowregistry.h"
#include "settings/preferences.h"
#include "settings/versioncheck.h"
#include "shell/calculators.h"
#include "shell/help.h"
#include "shell/menu.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QStringList>

namespace {

// The page setup as settings text: the paper as defined (width, height, unit), so that a
// custom size survives, then orientation and margins in points.
QString pageSetupText(const QPageLayout& layout)
{
    // For A4 in portrait with 20-point margins the text is "210 297 0 0 20 20 20 20": millimetre
    // size, unit 0 for Millimeter, orientation 0 for Portrait, then the margins.
    const QSizeF paper = layout.pageSize().definitionSize();
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(paper.width())
        .arg(paper.height())
        .arg(int(layout.pageSize().definitionUnits()))
        .arg(int(layout.orientation()))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

// Anything but exactly eight fields, or a unit outside Millimeter to Cicero, gives a default
// QPageLayout; a field that is not a number reads as 0.
QPageLayout pageLayoutFromText(const QString& text)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 8)
        return QPageLayout();
    const int unit = parts[2].toInt();
    if (unit < int(QPageSize::Millimeter) || unit > int(QPageSize::Cicero))
        return QPageLayout();
    // ExactMatch keeps a custom size as given instead of snapping it to a nearby standard paper.
    const QPageSize paper(QSizeF(parts[0].toDouble(), parts[1].toDouble()), QPageSize::Unit(unit), QString(),
                          QPageSize::ExactMatch);
    // Any orientation code but 1 reads as portrait.
    const auto orientation = parts[3].toInt() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(paper, orientation,
                       QMarginsF(parts[4].toDouble(), parts[5].toDouble(), parts[6].toDouble(), parts[7].toDouble()),
                       QPageLayout::Point);
}

} // namespace

MyApp::MyApp()
{
    // One face for every text: windows, drop-down menus, message boxes and standard dialogs.
    QApplication::setFont(systemFont());
    // The registry knows its classes and how to make menu bars before any window can open, and the
    // hook and handlers are in place before the refresh below.
    CalcWindow::setObserver(&WindowRegistry::instance());
    WindowRegistry::instance().setWindowClasses(windowClasses());
    WindowRegistry::instance().setMenuBarFactory([] { return Menu::instance().createMenuBar(); });
    Menu::instance().setEnablingHook([this] { Event_EnableMenuItems(); });
    addMenuHandlers();
    // Handlers take effect only at a refresh, so the ones just added need this one.
    Menu::instance().refresh();
    QApplication::setQuitOnLastWindowClosed(true);
    // Preferences are written on every quit that emits aboutToQuit, including the Quit item's
    // QApplication::quit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MyApp::Event_Close);
}

MyApp::~MyApp()
{
    // The menu outlives this object while the hook captures this, so clearing it keeps a later
    // refresh from calling into a destroyed MyApp.
    Menu::instance().setEnablingHook(nullptr);
}

void MyApp::addMenuHandlers()
{
    Menu& menu = Menu::instance();
    for (const WindowRow& row : windowTable()) {
        // Rows without an item, such as the Tee pad, get no command;
        // FileCalculatorSelectionWindow, for example, shows StartWindow and reports true.
        if (!row.command.item)
            continue;
        const QString windowClass = QString::fromLatin1(row.window.name);
        const bool result = row.command.result;
        // The class name and result are copied into the lambda, so it does not keep a reference to
        // the row.
        menu.addApplicationHandler(QString::fromLatin1(row.command.item), [windowClass, result] {
            showWindow(windowClass);
            return result;
        });
    }
    menu.addApplicationHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menu.addApplicationHandler(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
    menu.addApplicationHandler(QStringLiteral("AppleGoToOstrelWebsite"),
                               [this] { return _AppleGoToOstrelWebsite_Action(); });
    menu.addApplicationHandler(QStringLiteral("HelpOpenHelp"), [this] { return _HelpOpenHelp_Action(); });
}

void MyApp::Event_Open()
{
    LoadSharedData();
    // Preferences are read before the update check because they hold noUpdateCheck.
    ReadPrefs();
    Menu::instance().refresh();
    if (!noUpdateCheck)
        CheckForTheLatestVersion();
    showWindow(QStringLiteral("StartWindow"));
}

void MyApp::LoadSharedData()
{
    resistorData = std::make_unique<ResistorClass>();
    resistorData->init(resistors());
    maxCableNum = kLastCableIndex;
}

void MyApp::Event_Close() { WritePrefs(); }

void MyApp::Event_EnableMenuItems()
{
    // The items that do not enable themselves and that the application handles; Close only
    // while a window is open.
    const Menu& menu = Menu::instance();
    const QString close = QStringLiteral("FileClose");
    for (QMenu* items : menu.menus())
        for (QAction* action : items->actions())
            if (!action->isSeparator() && !Menu::isAutoEnabled(action)
                && menu.applicationHandles(action->objectName()) && action->objectName() != close)
                action->setEnabled(true);
    // Close is not self-enabling, so refresh turns it off, and it comes back only while some
    // window is open.
    if (!WindowRegistry::instance().openWindows().isEmpty())
        menu.item(close)->setEnabled(true);
}

bool MyApp::_FileClose_Action()
{
    // With no front window nothing is closed, but the command still reports true.
    if (CalcWindow* front = WindowRegistry::instance().frontWindow())
        front->close();
    return true;
}

bool MyApp::_FilePageSetup_Action()
{
    // A cancelled dialog keeps the previous setup; only a confirmed one replaces it.
    QPageLayout layout = pageLayoutFromText(pageSetupSettings);
    // A stored text that cannot be parsed opens the dialog on a default layout.
    if (services().editPageSetup(layout)) {
        pageSetupSettings = pageSetupText(layout);
        pageSetup = layout;
    }
    return true;
}

bool MyApp::_AppleGoToOstrelWebsite_Action()
{
    const QString url = productPageUrl();
    // An empty product page URL opens nothing.
    if (!url.isEmpty())
        services().openUrl(QUrl(url));
    return false;
}

bool MyApp::_HelpOpenHelp_Action()
{
    DisplayTheHelp();
    return true;
}

void MyApp::ReadPrefs()
{
    // A missing or unreadable file leaves the values as they are: the defaults at start-up.
    if (const std::optional<Preferences> stored = readPreferences(preferencesFilePath())) {
        // Only these two values are taken from the file.
        noUpdateCheck = stored->noUpdateCheck;
        lastUpdateCheckVersion = stored->lastUpdateCheckVersion;
    }
}

void MyApp::WritePrefs()
{
    // Nothing is shown at quit when the file cannot be written; the previous file stays.
    writePreferences(preferencesFilePath(),
                     {.noUpdateCheck = noUpdateCheck, .lastUpdateCheckVersion = lastUpdateCheckVersion});
}

void MyApp::CheckForTheLatestVersion()
{
    const UpdateCheckConfig& config = updateCheckConfig();
    // The check deletes itself when its request ends.
    auto* check = new VersionCheck(config.versionServer, config.timeoutMs);
    // With no version server configured the check deletes itself at once; with no download page,
    // "Yes" opens nothing.
    check->CheckForLatestVersion(kProductNumber, config.downloadPage);
}
