// The toroid window over the shipped core files: the table for each type, size and
// inductance, the diameter label, type switching, unusable inductances and reopening.
#include "circuits/inductors/ToroidCalcWindow.h"
#include "platform/listbox.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Indices into the type popup, in the order the opening test checks: "Iron Powder" first, then
// "Ferrite".
constexpr int kIronPowder = 0, kFerrite = 1;

// Reads every cell of the table named "Listbox1" row by row, so a test can compare whole rows or
// look one up with contains wherever it sits.
QList<QStringList> tableRows(const ToroidCalcWindow* w)
{
    const ListBox* table = w->listBox("Listbox1");
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->cell(row, column);
        rows << cells;
    }
    return rows;
}

// The item texts of a popup, in their listed order.
QStringList popupRows(const QComboBox* popup)
{
    QStringList rows;
    for (int row = 0; row < popup->count(); ++row)
        rows << popup->itemText(row);
    return rows;
}

// The type is set before the size because switching the type refills the size popup and moves it
// to its first entry, which would throw away a size picked earlier; findText gives -1 for a size
// the current type does not list.
void choose(ToroidCalcWindow* w, int type, const QString& size, const QString& inductance)
{
    w->popup("PopupMenuType")->setCurrentIndex(type);
    w->popup("PopupMenuCore")->setCurrentIndex(w->popup("PopupMenuCore")->findText(size));
    w->field("TextFieldInductance")->setText(inductance);
}

} // namespace

// No test presses a button here: each sets the popups and the inductance field and reads the table
// and diameter label straight after, so the window must recompute on every widget change.
class TestToroidCalcWindow : public WindowTest {
    Q_OBJECT

private slots:
    void opensWithTheT12Table();
    void row_data();
    void row();
    void ferriteRowsHaveNoRange();
    void typeSwitchStartsAtTheFirstSize();
    void noRowsResetTheDiameter_data();
    void noRowsResetTheDiameter();
    void inductanceBelowHalfATurn();
    void reopening();
    void opensFromToolsMenu();
};

void TestToroidCalcWindow::opensWithTheT12Table()
{
    const auto* w = testapp::open<ToroidCalcWindow>();
    QCOMPARE(w->windowTitle(), "Toroid Calculator");
    QCOMPARE(w->centralWidget()->size(), QSize(600, 400));
    QCOMPARE(popupRows(w->popup("PopupMenuType")), (QStringList{"Iron Powder", "Ferrite"}));
    QCOMPARE(w->popup("PopupMenuType")->currentIndex(), kIronPowder);
    const QComboBox* cores = w->popup("PopupMenuCore");
    // Twenty-five iron powder sizes, with T-12 first and T-650 last.
    QCOMPARE(cores->count(), 25);
    QCOMPARE(cores->itemText(24), "T-650");
    QCOMPARE(cores->currentText(), "T-12");
    QCOMPARE(w->field("TextFieldInductance")->text(), "0.75");
    const ListBox* table = w->listBox("Listbox1");
    QCOMPARE((QStringList{table->heading(0), table->heading(1), table->heading(2), table->heading(3), table->heading(4)}),
             (QStringList{"Material", "AL", "Turns", "uH", "Frequency Range MHz"}));
    // Both material lists are loaded even while only the iron powder type is shown.
    QCOMPARE(w->ironPowderMaterials.size(), 11);
    QCOMPARE(w->ferriteMaterials.size(), 9);

    // T-12 comes in every mix but 26; 100 √(0.75 / 2.4) = 55.9 turns, 56² × 2.4 / 100 = 75.26.
    const QList<QStringList> rows = tableRows(w);
    // Ten rows out of the eleven iron powder materials.
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.first(), (QStringList{"0 (brown) μ=1", "2.4", "56", "0.75", "100-300"}));
    QCOMPARE(rows.last().first(), "17 (blue/yellow) μ=4");
    // The label carries the chosen size's diameter in millimetres.
    QCOMPARE(w->label("LabelDiameter")->text(), "Diameter: 3.18 mm");
}

// One row of the table for a type, size and inductance, as the shipped files give it.
void TestToroidCalcWindow::row_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("inductance");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("diameter");
    // Turns are 100 √(L / AL) rounded to the nearest whole turn, and the uH column is turns² × AL
    // / 10000 worked back from that: 100 √(10 / 49) = 45.2 gives 45, and 45² × 49 / 10000 = 9.92.
    QTest::newRow("10 uH on a T-50-2 (AL 49): 45 turns")
        << kIronPowder << "T-50" << "10" << QStringList{"2 (red) μ;=10", "49", "45", "9.92", "2-30"} << "12.7";
    // 100 √(100 / 1600) = 25 turns exactly, so the uH column returns the typed 100; the range cell
    // may start at 0.
    QTest::newRow("T-200A lists mix 26") << kIronPowder << "T-200A" << "100"
                                         << QStringList{"26 (yellow/white) μ=75", "1600", "25", "100", "0-1"} << "50.8";
    // Ferrite rows leave the range cell empty; 100 √(100 / 11600) = 9.3 gives 9 turns, and 81 ×
    // 11600 / 10000 = 93.96.
    QTest::newRow("FT-240-43: AL 1160 mH per 1000 turns is 11600")
        << kFerrite << "FT-240" << "100" << QStringList{"43 μ=850", "11600", "9", "93.96", ""} << "60.96";
    // 100 √(1000 / 19020) = 22.9 rounds up to 23, so the uH column overshoots: 529 × 19020 / 10000
    // = 1006.16.
    QTest::newRow("material F") << kFerrite << "FT-114" << "1000" << QStringList{"F μ=3000", "19020", "23", "1006.16", ""}
                                << "29.01";
}

void TestToroidCalcWindow::row()
{
    QFETCH(int, type);
    QFETCH(QString, size);
    QFETCH(QString, inductance);
    QFETCH(QStringList, cells);
    QFETCH(QString, diameter);
    auto* w = testapp::open<ToroidCalcWindow>();
    choose(w, type, size, inductance);
    // Only membership is checked, not the row's place; on failure the expected cells are printed
    // joined by '|'.
    QVERIFY2(tableRows(w).contains(cells), qPrintable(cells.join(u'|')));
    QCOMPARE(w->label("LabelDiameter")->text(), "Diameter: " + diameter + " mm");
}

void TestToroidCalcWindow::ferriteRowsHaveNoRange()
{
    auto* w = testapp::open<ToroidCalcWindow>();
    // Changing only the type already moves the size popup to the first ferrite size, FT-23.
    w->popup("PopupMenuType")->setCurrentIndex(kFerrite);
    QCOMPARE(w->popup("PopupMenuCore")->currentText(), "FT-23");
    const QList<QStringList> rows = tableRows(w);
    // Six of the nine ferrite materials come in FT-23.
    QCOMPARE(rows.size(), 6);
    // Column 4 holds the frequency range, which no ferrite row has.
    for (const QStringList& row : rows)
        QCOMPARE(row[4], "");
    // Only material and AL are compared, since turns and uH depend on the typed inductance.
    QCOMPARE(rows.first().mid(0, 2), (QStringList{"43 μ=850", "1650"}));
}

void TestToroidCalcWindow::typeSwitchStartsAtTheFirstSize()
{
    auto* w = testapp::open<ToroidCalcWindow>();
    choose(w, kIronPowder, "T-50", "10");
    // Switching from T-50 to ferrite replaces the whole size list, not just the selection.
    w->popup("PopupMenuType")->setCurrentIndex(kFerrite);
    const QComboBox* cores = w->popup("PopupMenuCore");
    QCOMPARE(popupRows(cores).mid(0, 3), (QStringList{"FT-23", "FT-37", "FT-50"}));
    QCOMPARE(cores->count(), 16);
    w->popup("PopupMenuCore")->setCurrentIndex(cores->findText("FT-240"));
    // Coming back starts at T-12 rather than the FT-240 or T-50 chosen earlier, while the typed 10
    // uH stays.
    w->popup("PopupMenuType")->setCurrentIndex(kIronPowder);
    QCOMPARE(cores->count(), 25);
    QCOMPARE(cores->currentText(), "T-12");
    QCOMPARE(tableRows(w).size(), 10);
    QCOMPARE(tableRows(w).first()[2], "204");  // 100 √(10 / 2.4) = 204.1
    // Switching back and forth adds nothing to either material list.
    QCOMPARE(w->ironPowderMaterials.size(), 11);
    QCOMPARE(w->ferriteMaterials.size(), 9);
}

// A table without rows shows no diameter, rather than the diameter of the core before.
void TestToroidCalcWindow::noRowsResetTheDiameter_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("inductance");
    QTest::newRow("size without lines") << "T-225" << "10";
    // These rows keep T-50, which has rows for 1 uH, so only the inductance empties the table.
    QTest::newRow("empty inductance") << "T-50" << "";
    QTest::newRow("zero inductance") << "T-50" << "0";
    QTest::newRow("negative inductance") << "T-50" << "-10";
    QTest::newRow("letters") << "T-50" << "ten";
    QTest::newRow("turns squared would overflow") << "T-50" << "1e300";
}

void TestToroidCalcWindow::noRowsResetTheDiameter()
{
    QFETCH(QString, size);
    QFETCH(QString, inductance);
    auto* w = testapp::open<ToroidCalcWindow>();
    // The opening diameter is checked first, so the "-" below must come from clearing and not from
    // a label never set.
    QCOMPARE(w->label("LabelDiameter")->text(), "Diameter: 3.18 mm");
    choose(w, kIronPowder, size, inductance);
    QCOMPARE(tableRows(w).size(), 0);
    // The label reads "-" alone, not "Diameter: - mm".
    QCOMPARE(w->label("LabelDiameter")->text(), "-");
    // A usable choice afterwards brings a diameter back, so the cleared state does not stick.
    choose(w, kIronPowder, "T-50", "1");
    QCOMPARE(w->label("LabelDiameter")->text(), "Diameter: 12.7 mm");
}

void TestToroidCalcWindow::inductanceBelowHalfATurn()
{
    auto* w = testapp::open<ToroidCalcWindow>();
    // 1e-9 uH on T-12 (AL 2.4) gives 100 √(1e-9 / 2.4) ≈ 0.002 turns, which rounds to 0.
    w->field("TextFieldInductance")->setText("1e-9");
    const QList<QStringList> rows = tableRows(w);
    // Unlike a zero or negative inductance, a tiny positive one keeps all ten rows, showing 0
    // turns and 0 uH.
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.first().mid(2, 2), (QStringList{"0", "0"}));
}

void TestToroidCalcWindow::reopening()
{
    auto* w = testapp::open<ToroidCalcWindow>();
    choose(w, kFerrite, "FT-240", "100");
    // Opening again while the window is open returns the same window with its choices intact.
    QCOMPARE(testapp::open<ToroidCalcWindow>(), w);
    QCOMPARE(w->popup("PopupMenuCore")->currentText(), "FT-240");
    QCOMPARE(w->ironPowderMaterials.size(), 11);
    w->close();
    // Delivering the pending deferred deletes lets the closed window be destroyed before the
    // registry is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowRegistry::instance().findOpen("ToroidCalcWindow"));
    w = testapp::open<ToroidCalcWindow>();
    // A fresh window is back at its opening size and has loaded each material list once.
    QCOMPARE(w->popup("PopupMenuCore")->currentText(), "T-12");
    QCOMPARE(w->ironPowderMaterials.size(), 11);
    QCOMPARE(w->ferriteMaterials.size(), 9);
    QCOMPARE(tableRows(w).size(), 10);
}

void TestToroidCalcWindow::opensFromToolsMenu()
{
    // The Tools menu entry opens the window through the registry as well.
    Menu::instance().item("ToolsToroidCoreCalc")->trigger();
    QVERIFY(WindowRegistry::instance().findOpen("ToroidCalcWindow"));
}

// QTEST_MAIN sets up a full application, which the window's widgets need.
QTEST_MAIN(TestToroidCalcWindow)
#include "tst_toroidcalcwindow.moc"
