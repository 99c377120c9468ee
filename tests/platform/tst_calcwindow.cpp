// The window mechanism: controls from a table, handlers bound after the design values,
// pop-up and key-down semantics, and the registry of open windows.
#include "platform/updownarrows.h"
#include "testapp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

const ControlSpec kControls[] = {
    {ControlKind::TextField, "FreqField", 10, 10, 80, 22, "14"},
    {ControlKind::Label, "Result", 10, 40, 200, 20, "-"},
    {ControlKind::PopupMenu, "Units", 10, 70, 100, 20, "Feet\nMeters"},
    {ControlKind::PopupMenu, "Band", 120, 70, 100, 20, "160\n80\n40", 0, -1, 12, nullptr, 2},
    {ControlKind::BevelButton, "Pick", 10, 100, 40, 20, "A", 0, 0},
    {ControlKind::BevelButton, "Pick", 60, 100, 40, 20, "B", 0, 1},
    {ControlKind::GroupBox, "Group", 10, 130, 200, 60, "Mode"},
    {ControlKind::RadioButton, "First", 5, 20, 80, 20, "First", Checked, -1, 12, "Group"},
    {ControlKind::RadioButton, "Second", 90, 20, 80, 20, "Second", 0, -1, 12, "Group"},
    {ControlKind::UpDownArrows, "Arrows", 220, 10, 13, 23},
};

class ProbeWindow : public CalcWindow {
public:
    ProbeWindow() : CalcWindow("ProbeWindow", WindowDesign{.title = "Probe", .width = 300, .height = 200})
    {
        createControls(kControls);
        onTextChange(QStringLiteral("FreqField"), [this] { ++textChanges; });
        onChange(QStringLiteral("Units"), [this](int row) { changedRows << row; });
        onArrayAction(QStringLiteral("Pick"), [this](int index) { picked << index; });
        onKeyDown(QStringLiteral("FreqField"), [](QKeyEvent& key) { return key.key() == Qt::Key_X; });
        onUpDown(QStringLiteral("Arrows"), [this] { ++ups; }, [this] { --ups; });
    }
    int textChanges = 0;
    QList<int> changedRows;
    QList<int> picked;
    int ups = 0;
};

} // namespace

class TestCalcWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testapp::start(); }
    void cleanup() { testapp::closeAllWindows(); }

    void controlsCarryTheirDesign()
    {
        ProbeWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("ProbeWindow"));
        QCOMPARE(window.centralWidget()->size(), QSize(300, 200));
        QCOMPARE(window.field("FreqField")->text(), QStringLiteral("14"));
        QCOMPARE(window.field("FreqField")->geometry(), QRect(10, 10, 80, 22));
        QCOMPARE(window.label("Result")->text(), QStringLiteral("-"));
        QCOMPARE(window.button("Pick", 1)->text(), QStringLiteral("B"));
        QCOMPARE(window.button("Pick", 1)->property("Index").toInt(), 1);
        QVERIFY(!window.button("Pick"));  // array members are found only with their index
        QCOMPARE(window.control("Second")->parentWidget(), window.control("Group"));
        QVERIFY(qobject_cast<QRadioButton*>(window.control("First"))->isChecked());
        QCOMPARE(window.button("Pick", 0)->focusPolicy(), Qt::NoFocus);
    }

    void designValuesStartNoHandler()
    {
        ProbeWindow window;
        QCOMPARE(window.textChanges, 0);
        QVERIFY(window.changedRows.isEmpty());
    }

    void textSetFromCodeRunsTheHandler()
    {
        ProbeWindow window;
        window.field("FreqField")->setText(QStringLiteral("21"));
        QCOMPARE(window.textChanges, 1);
        setFieldText(window.field("FreqField"), QStringLiteral("21"));
        QCOMPARE(window.textChanges, 2);
    }

    void popupsHoldTheirDesignSelection()
    {
        ProbeWindow window;
        QCOMPARE(window.popup("Units")->count(), 2);
        QCOMPARE(window.popup("Units")->currentIndex(), -1);
        QCOMPARE(window.popup("Band")->currentIndex(), 2);
        window.popup("Units")->setCurrentIndex(1);
        window.popup("Units")->setCurrentIndex(-1);
        fillPopup(window.popup("Units"), {QStringLiteral("Inches"), QStringLiteral("Metres")});
        QCOMPARE(window.changedRows, QList<int>{1});
        QCOMPARE(window.popup("Units")->currentIndex(), -1);
    }

    void arrayMembersShareOneHandler()
    {
        ProbeWindow window;
        window.button("Pick", 1)->click();
        window.button("Pick", 0)->click();
        QCOMPARE(window.picked, (QList<int>{1, 0}));
    }

    void keyDownRunsBeforeTheKeyAndCanDiscardIt()
    {
        ProbeWindow window;
        QLineEdit* field = window.field("FreqField");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1x2"));
        QCOMPARE(field->text(), QStringLiteral("12"));
    }

    void arrowsStepAndNeverTakeFocus()
    {
        ProbeWindow window;
        auto* arrows = qobject_cast<UpDownArrows*>(window.control("Arrows"));
        QVERIFY(arrows);
        QCOMPARE(arrows->upButton()->focusPolicy(), Qt::NoFocus);
        arrows->upButton()->click();
        arrows->upButton()->click();
        arrows->downButton()->click();
        QCOMPARE(window.ups, 1);
    }

    void registryKeepsOneWindowPerClassFrontToBack()
    {
        auto* probe = new ProbeWindow;
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* launcher = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        QVERIFY(launcher);
        QCOMPARE(windowInstance(QStringLiteral("StartWindow")), launcher);
        QCOMPARE(WindowRegistry::instance().frontWindow(), launcher);
        WindowRegistry::instance().broughtToFront(probe);
        QCOMPARE(WindowRegistry::instance().openWindows(), (QList<CalcWindow*>{probe, launcher}));
        probe->close();
        QCOMPARE(WindowRegistry::instance().openWindows(), QList<CalcWindow*>{launcher});
        QVERIFY(!windowInstance(QStringLiteral("NoSuchWindow")));
    }

    // Each line of the class list builds a window of its own class, so the window is found
    // again by that name and a second request opens no second window.
    void everyListedClassIsFoundByItsName_data() { testapp::addWindowClassRows(); }
    void everyListedClassIsFoundByItsName()
    {
        QFETCH(QString, windowClass);
        CalcWindow* window = windowInstance(windowClass);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QCOMPARE(window->objectName(), windowClass);
        QCOMPARE(windowInstance(windowClass), window);
    }

    void askingAgainKeepsTheOpenWindowAsItIs()
    {
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* launcher = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        launcher->button(QStringLiteral("MyCalcButton"), 0)->setText(QStringLiteral("typed"));
        showWindow(QStringLiteral("StartWindow"));  // the Open event does not run again
        QCOMPARE(windowInstance(QStringLiteral("StartWindow")), launcher);
        QCOMPARE(launcher->button(QStringLiteral("MyCalcButton"), 0)->text(), QStringLiteral("typed"));
    }

    void closedWindowIsBuiltAfresh()
    {
        showWindow(QStringLiteral("StartWindow"));
        QPointer<CalcWindow> first = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        first->button(QStringLiteral("MyCalcButton"), 0)->setText(QStringLiteral("changed"));
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* second = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        QCOMPARE(second->button(QStringLiteral("MyCalcButton"), 0)->text(), QStringLiteral("Dipole"));
    }

    void fixedWindowsCannotBeResized()
    {
        ProbeWindow window;
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    }
};

QTEST_MAIN(TestCalcWindow)
#include "tst_calcwindow.moc"
