// The window mechanism: controls from a table, handlers bound after the design values,
// pop-up and key-down semantics, and the registry of open windows.
#include "arithmetic/stepping.h"
#include "platform/listbox.h"
#include "platform/updownarrows.h"
#include "shell/StartWindow.h"
#include "windowtest.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <stdexcept>

namespace {

// Builds one probe window from a table of control specs and checks, through handlers that record
// what reaches them, how the window machinery creates controls, raises events and fails on
// mistakes. The table holds every control kind the tests touch, including arrays that share a name
// and differ by member index, two radio sets tied together by set name, and a list box anchored on
// all four sides. ProbeWindow binds its handlers only after createControls has set the design
// values, and the tests compare the public fields those handlers fill. The registry tests use real
// application windows through showWindow, windowInstance and WindowRegistry, and each failure test
// expects a std::logic_error whose message names the window and the control.
const ControlSpec kControls[] = {
    textField("FreqField", {10, 10, 80, 22}, "14"),
    label("Result", {10, 40, 200, 20}, "-"),
    popupMenu("Units", {10, 70, 100, 20}, "Feet\nMeters"),
    popupMenu("Band", {120, 70, 100, 20}, "160\n80\n40").selected(2),
    bevelButton("Pick", {10, 100, 40, 20}, "A").member(0),
    bevelButton("Pick", {60, 100, 40, 20}, "B").member(1),
    groupBox("Group", {10, 130, 200, 60}, "Mode"),
    radioButton("First", {5, 20, 80, 20}, "First", "Mode").checked().in("Group"),
    radioButton("Second", {90, 20, 80, 20}, "Second", "Mode").in("Group"),
    upDownArrows("Arrows", {220, 10, 13, 23}),
    // A second radio set on the window itself, apart from the first.
    radioButton("Left", {220, 40, 60, 20}, "Left", "Side").checked(),
    radioButton("Right", {220, 60, 60, 20}, "Right", "Side"),
    textField("Stepped", {220, 90, 60, 22}, "1"),
    upDownArrows("StepArrows", {282, 90, 13, 23}),
    listBox("Rows", {10, 200, 280, 80}, 2, "A\nB").anchored(AnchorLeft | AnchorTop | AnchorRight | AnchorBottom),
    // Arrays of fields and of labels.
    textField("Value", {240, 120, 50, 22}).member(0),
    textField("Value", {240, 150, 50, 22}).member(1),
    label("ValueName", {220, 120, 18, 20}, "V1").member(0),
    label("ValueName", {220, 150, 18, 20}, "V2").member(1),
};

// A window with every control kind, whose handlers count or record what reaches them so the tests
// can see which events ran and in what order; its fields are public for that reason.
class ProbeWindow : public CalcWindow {
public:
    // Resizable, so the anchoring test can grow its central widget; the first argument becomes
    // objectName, which every failure message begins with.
    ProbeWindow() : CalcWindow("ProbeWindow", WindowDesign{.title = "Probe", .width = 300, .height = 300, .resizable = true})
    {
        // Controls must exist before any handler is bound, because binding looks each control up
        // by name and throws for a name it cannot find.
        createControls(kControls);
        onTextChange("FreqField", [this] { ++textChanges; });
        onTextEdited("FreqField", [this] { ++typed; });
        onChange("Units", [this](int row) { changedRows << row; });
        onArrayAction("Pick", [this](int index) { picked << index; });
        // Returning true discards the key before the field sees it, so X never reaches FreqField;
        // any other key returns false and is typed.
        onKeyDown("FreqField", [](QKeyEvent& key) { return key.key() == Qt::Key_X; });
        // Returns true for every key, so the Value fields refuse all typed keys while each
        // member's index is still recorded.
        onArrayKeyDown("Value", [this](int index, QKeyEvent&) {
            keyedMembers << index;
            return true;
        });
        // The first callback runs for the up arrow and the second for the down arrow, so ups holds
        // the net number of steps.
        onUpDown("Arrows", [this] { ++ups; }, [this] { --ups; });
        // Up adds 0.5 and stops at 2; down subtracts 0.5 and stops at 0: from 1, up gives 1.5, 2,
        // 2, and 0.2 stepped down gives 0.
        bindStepper("StepArrows", "Stepped", ArrowStep{0.5, 0, 2}, ArrowStep{-0.5, 0});
        // Bound in another order than the controls were made: they still open in creation order.
        onOpen("Rows", [this] { opened << QStringLiteral("Rows"); });
        onOpen("Units", [this] { opened << QStringLiteral("Units"); });
    }
    // Runs after every control's open handler, which the recorded order Units, Rows, window shows.
    void Event_Open() override { opened << QStringLiteral("window"); }

    int textChanges = 0;
    int typed = 0;
    QList<int> changedRows;
    QList<int> picked;
    QList<int> keyedMembers;
    QStringList opened;
    int ups = 0;

    // What a window's constructor does wrong, for the tests of failing fast.
    void create(std::span<const ControlSpec> specs) { createControls(specs); }
    // Each bind helper passes a do-nothing handler, since only the name lookup is under test.
    void bindText(const char* name) { onTextChange(name, [] {}); }
    void bindAction(const char* name) { onAction(name, [] {}); }
    void bindChange(const char* name) { onChange(name, [](int) {}); }
    void bindKeyDown(const char* name) { onKeyDown(name, [](QKeyEvent&) { return false; }); }
    void bindArrayKeyDown(const char* name) { onArrayKeyDown(name, [](int, QKeyEvent&) { return false; }); }
    void bindArrows(const char* name) { onUpDown(name, [] {}, [] {}); }
};

} // namespace

class TestCalcWindow : public WindowTest {
    Q_OBJECT
private slots:

    void controlsCarryTheirDesign()
    {
        ProbeWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("ProbeWindow"));
        QCOMPARE(window.centralWidget()->size(), QSize(300, 300));
        QCOMPARE(window.field("FreqField")->text(), QStringLiteral("14"));
        QCOMPARE(window.field("FreqField")->geometry(), QRect(10, 10, 80, 22));
        QCOMPARE(window.label("Result")->text(), QStringLiteral("-"));
        QCOMPARE(window.button("Pick", 1)->text(), QStringLiteral("B"));
        // Array members carry their index in the Index property.
        QCOMPARE(window.button("Pick", 1)->property("Index").toInt(), 1);
        // Array members are found only with their index.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.button("Pick"));
        QCOMPARE(window.control("Second")->parentWidget(), window.control("Group"));
        QVERIFY(qobject_cast<QRadioButton*>(window.control("First"))->isChecked());
        // Bevel buttons take no keyboard focus.
        QCOMPARE(window.button("Pick", 0)->focusPolicy(), Qt::NoFocus);
    }

    // The layouts' widths were drawn for a face with Helvetica metrics at 12 pixels; the
    // desktop's default face is wider and cuts texts.
    // The drop-down menus, message boxes and standard dialogs are drawn in the same face, so
    // that no two faces stand side by side.
    void controlsUseTheFaceOfTheLayouts()
    {
        ProbeWindow window;
        // The menu bar's first menu stands for the drop-down menus; it must exist for the check to
        // mean anything.
        QMenu* dropDown = qobject_cast<QMenuBar*>(window.menuWidget())->actions().value(0)->menu();
        QVERIFY(dropDown);
        QMessageBox message(QMessageBox::Information, QString(), QStringLiteral("Could not display help"));
        QFileDialog saveDialog;
        // Any listed family passes, and a failing control is reported with its class name and the
        // family actually found.
        const QStringList metricFaces{"Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica", "Arial"};
        for (const QWidget* control : {window.control("FreqField"), window.control("Result"), window.control("First"),
                                       static_cast<QWidget*>(window.listBox("Rows")->header()), window.menuWidget(),
                                       static_cast<QWidget*>(dropDown), static_cast<QWidget*>(&message),
                                       static_cast<QWidget*>(&saveDialog)}) {
            const QFontInfo face(control->font());
            QVERIFY2(metricFaces.contains(face.family()),
                     qPrintable(QString::fromLatin1(control->metaObject()->className()) + u' ' + face.family()));
            QCOMPARE(face.pixelSize(), 12);
        }
    }

    // A window built where no application listens would be missing from the menus and the
    // window list without a word: it fails at once instead.
    void windowBeforeTheApplicationFailsAtOnce()
    {
        CalcWindow::setObserver(nullptr);
        // The guard restores the registry as observer even when the check fails and returns early,
        // so later tests still have a listener.
        const auto restore = qScopeGuard([] { CalcWindow::setObserver(&WindowRegistry::instance()); });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ProbeWindow());
    }

    void designValuesStartNoHandler()
    {
        ProbeWindow window;
        // The design texts and Band's selection are set while createControls runs, before any
        // handler is bound, so nothing is counted.
        QCOMPARE(window.textChanges, 0);
        QVERIFY(window.changedRows.isEmpty());
    }

    void textSetFromCodeRunsTheHandler()
    {
        ProbeWindow window;
        window.field("FreqField")->setText(QStringLiteral("21"));
        QCOMPARE(window.textChanges, 1);
        // setFieldText counts again although the text is already 21, so it raises the handler even
        // when nothing changes.
        setFieldText(window.field("FreqField"), QStringLiteral("21"));
        QCOMPARE(window.textChanges, 2);
    }

    void popupsHoldTheirDesignSelection()
    {
        ProbeWindow window;
        QCOMPARE(window.popup("Units")->count(), 2);
        // Units names no selected row in the table, so it starts with none; Band was given row 2.
        QCOMPARE(window.popup("Units")->currentIndex(), -1);
        QCOMPARE(window.popup("Band")->currentIndex(), 2);
        window.popup("Units")->setCurrentIndex(1);
        window.popup("Units")->setCurrentIndex(-1);
        fillPopup(window.popup("Units"), {QStringLiteral("Inches"), QStringLiteral("Metres")});
        // Only the move to row 1 was reported: neither clearing to -1 nor refilling the items runs
        // the handler, and the refill leaves no selection.
        QCOMPARE(window.changedRows, QList<int>{1});
        QCOMPARE(window.popup("Units")->currentIndex(), -1);
    }

    void arrayMembersShareOneHandler()
    {
        ProbeWindow window;
        window.button("Pick", 1)->click();
        window.button("Pick", 0)->click();
        // The one handler gets each member's index, in click order.
        QCOMPARE(window.picked, (QList<int>{1, 0}));
    }

    void keyDownRunsBeforeTheKeyAndCanDiscardIt()
    {
        ProbeWindow window;
        QLineEdit* field = window.field("FreqField");
        field->clear();
        // keyClicks sends the x as Qt::Key_X, which the handler discards.
        QTest::keyClicks(field, QStringLiteral("1x2"));
        QCOMPARE(field->text(), QStringLiteral("12"));
    }

    // Every key reaches the array's one handler with the member's index, except Tab and
    // Backtab, which move the focus even out of a field that refuses every key.
    void arrayFieldsShareOneKeyDownHandler()
    {
        ProbeWindow window;
        // Shown so that Tab and Backtab can move real focus.
        window.show();
        QLineEdit* first = window.field("Value", 0);
        QLineEdit* second = window.field("Value", 1);
        QTest::keyClicks(second, QStringLiteral("12"));
        QTest::keyClick(first, Qt::Key_Backspace);
        // Two keys on member 1, then Backspace on member 0; the handler discarded all of them, so
        // member 1 stays empty.
        QCOMPARE(window.keyedMembers, (QList<int>{1, 1, 0}));
        QCOMPARE(second->text(), QString());
        first->setFocus();
        // Tab and Backtab move focus between the members without reaching the handler, as the
        // unchanged list below shows.
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Backtab);
        QCOMPARE(window.focusWidget(), first);
        QCOMPARE(window.keyedMembers, (QList<int>{1, 1, 0}));
        // Labels in an array are also addressed by index.
        QCOMPARE(window.label("ValueName", 1)->text(), QStringLiteral("V2"));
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
        // Two ups and one down leave a net count of 1.
        QCOMPARE(window.ups, 1);
    }

    void registryKeepsOneWindowPerClassFrontToBack()
    {
        // Made on the heap because close may delete it; the registry lists it without any explicit
        // registering.
        auto* probe = new ProbeWindow;
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* launcher = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        QVERIFY(launcher);
        QCOMPARE(windowInstance(QStringLiteral("StartWindow")), launcher);
        // The window shown last stands at the front until broughtToFront moves the probe there.
        QCOMPARE(WindowRegistry::instance().frontWindow(), launcher);
        WindowRegistry::instance().broughtToFront(probe);
        // openWindows lists windows from front to back.
        QCOMPARE(WindowRegistry::instance().openWindows(), (QList<CalcWindow*>{probe, launcher}));
        probe->close();
        QCOMPARE(WindowRegistry::instance().openWindows(), QList<CalcWindow*>{launcher});
        // An unknown class name throws instead of returning null.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, windowInstance(QStringLiteral("NoSuchWindow")));
    }

    // Each line of the class list builds a window of its own class, so the window is found
    // again by that name and a second request opens no second window.
    void everyListedClassIsFoundByItsName_data() { testapp::addWindowClassRows(); }
    void everyListedClassIsFoundByItsName()
    {
        QFETCH(QString, windowClass);
        CalcWindow* window = windowInstance(windowClass);
        QVERIFY(window);
        // The row's name must equal both the C++ class name and the object name.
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
        // Reuse keeps the edited text rather than restoring the design text.
        QCOMPARE(launcher->button(QStringLiteral("MyCalcButton"), 0)->text(), QStringLiteral("typed"));
    }

    void closedWindowIsBuiltAfresh()
    {
        showWindow(QStringLiteral("StartWindow"));
        QPointer<CalcWindow> first = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        first->button(QStringLiteral("MyCalcButton"), 0)->setText(QStringLiteral("changed"));
        first->close();
        // close only schedules the deletion; flushing deferred deletes destroys the window, so the
        // QPointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* second = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        // The rebuilt window shows the design text, not the edited one.
        QCOMPARE(second->button(QStringLiteral("MyCalcButton"), 0)->text(), QStringLiteral("Dipole"));
    }

    void fixedWindowsCannotBeResized()
    {
        StartWindow* launcher = testapp::open<StartWindow>();
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(launcher->minimumSize(), launcher->maximumSize());
        QVERIFY(launcher->testAttribute(Qt::WA_DeleteOnClose));
    }

    // A wrong name stops at once with the window's and the control's names, whatever asks.
    void wrongNamesFailAtOnce_data()
    {
        QTest::addColumn<int>("mistake");
        QTest::addColumn<QString>("message");
        // Each row's int picks the lambda at that position in mistakes, so the rows and that array
        // must stay in the same order.
        QTest::newRow("lookup") << 0 << "ProbeWindow: no control named FreqFeild";
        QTest::newRow("text change") << 1 << "ProbeWindow: no control named EditFreq";
        QTest::newRow("action") << 2 << "ProbeWindow: no control named PushButon1";
        QTest::newRow("change") << 3 << "ProbeWindow: no control named Unit";
        QTest::newRow("key down") << 4 << "ProbeWindow: no control named Field";
        QTest::newRow("arrows") << 5 << "ProbeWindow: no control named Arrow";
        QTest::newRow("unknown group") << 6 << "ProbeWindow: no control named Groop";
        QTest::newRow("duplicate") << 7 << "ProbeWindow: two controls named Result";
        QTest::newRow("wrong kind") << 8 << "ProbeWindow: Result is a label, not a text field";
        QTest::newRow("event the kind has not") << 9 << "ProbeWindow: Result is a label, which raises no text change";
        QTest::newRow("array member") << 10 << "ProbeWindow: no control named Pick(2)";
        QTest::newRow("array member of another kind") << 11 << "ProbeWindow: ValueName(0) is a label, not a text field";
        QTest::newRow("array key down") << 12 << "ProbeWindow: no control array named Values";
    }
    void wrongNamesFailAtOnce()
    {
        QFETCH(int, mistake);
        QFETCH(QString, message);
        ProbeWindow window;
        // Static so the spans handed to create stay valid; Groop names no group, and Result
        // repeats a name kControls already uses.
        static const ControlSpec inUnknownGroup[] = {label("Lost", {0, 0, 10, 10}).in("Groop")};
        static const ControlSpec duplicate[] = {label("Result", {0, 0, 10, 10})};
        const std::function<void()> mistakes[] = {
            [&] { window.control("FreqFeild"); },  [&] { window.bindText("EditFreq"); },
            [&] { window.bindAction("PushButon1"); }, [&] { window.bindChange("Unit"); },
            [&] { window.bindKeyDown("Field"); },  [&] { window.bindArrows("Arrow"); },
            [&] { window.create(inUnknownGroup); }, [&] { window.create(duplicate); },
            [&] { window.field("Result"); },       [&] { window.bindText("Result"); },
            [&] { window.button("Pick", 2); },     [&] { window.field("ValueName", 0); },
            [&] { window.bindArrayKeyDown("Values"); },
        };
        try {
            mistakes[mistake]();
            // Reached only when the mistake did not throw.
            QFAIL("no failure");
        } catch (const std::logic_error& failure) {
            // The whole message is compared, window name first.
            QCOMPARE(QString::fromUtf8(failure.what()), message);
        }
    }

    void typedHelpersReadAndWrite()
    {
        ProbeWindow window;
        // write on a field raises the text-change handler once; number reads 7.5 despite the
        // leading space and the trailing unit.
        window.write("FreqField", QStringLiteral(" 7.5 MHz"));
        QCOMPARE(window.number("FreqField"), 7.5);
        QCOMPARE(window.textChanges, 1);
        // write also sets labels, and text reads labels as well as fields.
        window.write("Result", QStringLiteral("42"));
        QCOMPARE(window.label("Result")->text(), QStringLiteral("42"));
        QCOMPARE(window.text("Result"), QStringLiteral("42"));
        QVERIFY(window.isChecked("First"));
        QVERIFY(window.hasControl("Pick", 1));
        // hasControl answers false for a missing member rather than throwing as button does.
        QVERIFY(!window.hasControl("Pick", 2));
    }

    // A number longer than its field is read from its first digit, however the code wrote it;
    // a field the user is typing in keeps its cursor after the typed text.
    void longTextFromCodeShowsItsStart_data()
    {
        using Write = std::function<QLineEdit*(ProbeWindow&, const QString&)>;
        // Each row writes the long number by another route and returns the field it wrote, so one
        // body checks all three.
        QTest::addColumn<Write>("writeText");
        QTest::newRow("write") << Write([](ProbeWindow& w, const QString& t) {
            w.write("Stepped", t);
            return w.field("Stepped");
        });
        QTest::newRow("Open handler") << Write([](ProbeWindow& w, const QString& t) {
            setFieldText(w.field("Stepped"), t);
            return w.field("Stepped");
        });
        QTest::newRow("array member") << Write([](ProbeWindow& w, const QString& t) {
            writeFieldText(w.field("Value", 0), t);
            return w.field("Value", 0);
        });
    }
    void longTextFromCodeShowsItsStart()
    {
        QFETCH(std::function<QLineEdit*(ProbeWindow&, const QString&)>, writeText);
        ProbeWindow window;
        window.show();
        const QString longNumber = QStringLiteral("0.1160541586");
        QLineEdit* field = writeText(window, longNumber);
        // Confirms the number really is wider than its field, or the check below would prove
        // nothing.
        QVERIFY(field->fontMetrics().horizontalAdvance(longNumber) > field->width());
        field->grab();  // lays out the text as it is painted
        QCOMPARE(field->text(), longNumber);
        // A cursor at 0 with its rectangle in the left quarter means the start of the number is
        // what shows.
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->width() / 4);
    }

    void typedFieldKeepsItsCursor()
    {
        ProbeWindow window;
        window.show();
        // The window must be active for setFocus and key clicks to reach the field.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* field = window.field("FreqField");
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("0.1160541586"));
        // Twelve characters were typed, so the cursor sits after the last.
        QCOMPARE(field->cursorPosition(), 12);
        window.write("FreqField", QStringLiteral("0.1160541587"));  // a handler correcting what is typed
        // A write while the user is typing leaves the cursor where it was instead of moving it to
        // 0.
        QCOMPARE(field->cursorPosition(), 12);
    }

    void typingAloneRaisesTheEditedEvent()
    {
        ProbeWindow window;
        // setText from code counts as a text change but not as an edit.
        window.field("FreqField")->setText(QStringLiteral("3"));
        QCOMPARE(window.typed, 0);
        QTest::keyClicks(window.field("FreqField"), QStringLiteral("5"));
        QCOMPARE(window.typed, 1);
        // A typed key raises both events.
        QCOMPARE(window.textChanges, 2);
    }

    void radioSetsStayApart()
    {
        ProbeWindow window;
        // Right and Left share the set Side; First and Second share Mode inside Group.
        qobject_cast<QRadioButton*>(window.control("Right"))->click();
        QVERIFY(window.isChecked("Right"));
        QVERIFY(!window.isChecked("Left"));
        QVERIFY(window.isChecked("First"));  // the other set keeps its choice
        qobject_cast<QRadioButton*>(window.control("Second"))->click();
        QVERIFY(window.isChecked("Second"));
        QVERIFY(!window.isChecked("First"));
        QVERIFY(window.isChecked("Right"));
    }

    void controlsOpenInCreationOrderBeforeTheWindow()
    {
        ProbeWindow window;
        QVERIFY(window.opened.isEmpty());
        window.open();
        QCOMPARE(window.opened, (QStringList{"Units", "Rows", "window"}));
    }

    void stepperStepsTheFieldWithinItsBounds()
    {
        ProbeWindow window;
        UpDownArrows* arrows = window.arrows("StepArrows");
        QStringList shown;
        // Three ups from 1 reach the bound 2 and stay there, then one down steps back.
        for (QToolButton* press : {arrows->upButton(), arrows->upButton(), arrows->upButton(), arrows->downButton()}) {
            press->click();
            shown << window.text("Stepped");
        }
        QCOMPARE(shown, (QStringList{"1.5", "2", "2", "1.5"}));
        window.write("Stepped", QStringLiteral("0.2"));
        arrows->downButton()->click();
        // 0.2 − 0.5 would be −0.3, so the lower bound 0 is shown instead.
        QCOMPARE(window.text("Stepped"), QStringLiteral("0"));

        // A stepped number too long for its field is drawn rounded, yet the next step starts
        // from all its digits.
        window.show();
        window.write("Stepped", QStringLiteral("1.123456789"));
        arrows->upButton()->click();
        // The step adds 0.5 to all ten digits written, not to the rounded text drawn.
        QCOMPARE(window.text("Stepped"), QStringLiteral("1.623456789"));
        // shownText is shorter because the field draws the value rounded.
        QVERIFY(window.field("Stepped")->shownText().size() < window.text("Stepped").size());
        arrows->downButton()->click();
        QCOMPARE(window.text("Stepped"), QStringLiteral("1.123456789"));
    }

    void anchoredControlsFollowTheWindow()
    {
        ProbeWindow window;
        window.show();
        // The list box anchored on all four sides grows with the window: 100 wider and 50 taller
        // turn its 280×80 into 380×130.
        window.centralWidget()->resize(400, 350);
        QCOMPARE(window.listBox("Rows")->geometry(), QRect(10, 200, 380, 130));
        QCOMPARE(window.field("Stepped")->geometry(), QRect(220, 90, 60, 22));  // not anchored: stays
    }
};

QTEST_MAIN(TestCalcWindow)
#include "tst_calcwindow.moc"
