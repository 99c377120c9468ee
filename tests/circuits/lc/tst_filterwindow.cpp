// The filter designer window: its state at open, designs shown in the chosen units with the
// rows that have no element hidden, the corrections written back into the input fields, the
// type and unit pop-ups, element fields that show results only, and designs a double cannot
// hold.
#include "circuits/lc/FilterWindow.h"
#include "shell/StartWindow.h"
#include "quotedvalue.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

enum TypeRow { ButterworthLowPass, ButterworthHighPass, ChebyshevLowPass, ChebyshevHighPass };

const char* const kInductors = "EditInductors";
const char* const kCapacitors = "EditCapacitors";

// The texts of a column's shown rows, first to last; hidden rows must be empty and must hide
// their caption too.
QStringList shownColumn(const FilterWindow* window, const char* fields, const char* captions)
{
    // The list is built row by row. As soon as a hidden row breaks the rule, it returns a
    // one-entry message list instead. Any comparison against expected texts or counts then fails
    // and shows that message.
    QStringList texts;
    // The loop walks every row, not just as many as the design has. A row left over from an
    // earlier, longer design is therefore still seen.
    for (int i = 0; i < kElementRows; ++i) {
        const QLineEdit* field = window->field(fields, i);
        const QLabel* caption = window->label(captions, i);
        // A hidden row must have empty text and a hidden caption. A hidden field that still holds
        // text, or whose caption stays visible, ends the scan.
        if (field->isHidden()) {
            if (!field->text().isEmpty() || !caption->isHidden())
                return {QStringLiteral("row %1 hidden with text or caption").arg(i)};
        } else {
            // Only visible rows add their text. The list's length is therefore the number of
            // elements shown, for example one inductor and two capacitors for a third-order
            // low-pass.
            texts << field->text();
        }
    }
    return texts;
}
// The StaticLID and StaticCID captions pair row by row with the inductor and capacitor arrays.
QStringList shownInductors(const FilterWindow* window) { return shownColumn(window, kInductors, "StaticLID"); }
QStringList shownCapacitors(const FilterWindow* window) { return shownColumn(window, kCapacitors, "StaticCID"); }

// Sizes are compared first, so a missing or extra element fails. Then each shown text is parsed as
// a double and matched against its quoted expected text. The failure message names both values.
void verifyColumn(const QStringList& shown, const QStringList& quoted)
{
    // A failed check returns only from this helper. The test is already marked failed, but the
    // caller's later checks still run.
    QCOMPARE(shown.size(), quoted.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        QVERIFY2(matchesQuoted(shown[i].toDouble(), quoted[i]), qPrintable(shown[i] + QStringLiteral(" for ") + quoted[i]));
}

// PushButton1 is the Calculate button. Clicking it runs the window's own handler, so reading the
// inputs, correcting them and designing are all tested through the user's path.
void calculate(FilterWindow* window) { window->button("PushButton1")->click(); }

} // namespace

class TestFilterWindow : public WindowTest {
    Q_OBJECT
private slots:

    // The check covers the open input texts, the unit and type pop-ups, the hidden ripple row and
    // the element rows before any design.
    void openState()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Filter Calculator"));
        // The central widget's size and the row-6 capacitor field's rectangle pin the layout to
        // fixed pixel positions.
        QCOMPARE(window->centralWidget()->size(), QSize(600, 323));
        const std::pair<const char*, const char*> texts[] = {
            {"EditCutoff", "2"}, {"EditImpedance", "50"}, {"EditOrder", "8"}, {"EditRipple", "3"},
            {"StaticOrder", "(1-11)"}, {"StaticText3", "Components:"}, {"StaticRipple", "Passband Ripple:"}};
        for (const auto& [name, text] : texts)
            QCOMPARE(window->text(name), QString::fromUtf8(text));
        const std::pair<const char*, const char*> units[] = {
            {"PopupFreqMode", "MHz"}, {"PopupImpedanceMode", "Ohm"}, {"PopupInductorsMode", "nH"},
            {"PopupCapacitorsMode", "pF"}, {"PopupMenuTypeCalc", "Butterworth Low Pass"}};
        for (const auto& [name, text] : units)
            QCOMPARE(window->popup(name)->currentText(), QString::fromUtf8(text));
        // The default type is Butterworth low-pass, so the ripple field, its caption and the dB
        // label all start hidden.
        QVERIFY(window->field("EditRipple")->isHidden());
        QVERIFY(window->label("StaticRipple")->isHidden());
        QVERIFY(window->label("StaticDB")->isHidden());
        // At open, every row is shown with empty text. A full list of empty strings proves this.
        // It differs from a unit change before any design, which hides every row.
        QCOMPARE(shownInductors(window), QStringList(kElementRows, QString()));
        QCOMPARE(shownCapacitors(window), QStringList(kElementRows, QString()));
        // Captions count from 1, so row index 5 of the capacitor column reads C6.
        QCOMPARE(window->label("StaticCID", 5)->text(), QStringLiteral("C6"));
        QCOMPARE(window->field(kCapacitors, 5)->geometry(), QRect(428, 281, 80, 22));
    }

    // Focus runs through the controls in the order they were made, element fields included.
    void tabOrder()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        // Chebyshev low-pass is chosen so the ripple field is visible and joins the focus walk. It
        // must come last.
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(ChebyshevLowPass);
        QStringList order;
        // The walk starts at the cut-off field and follows nextInFocusChain until it returns
        // there. The chain is circular, so each widget in it is visited once.
        QWidget* widget = window->field("EditCutoff");
        do {
            // Only direct children of the central widget that would be visible and accept Tab
            // focus are kept. Labels and other widgets in the chain are skipped.
            if (widget->parentWidget() == window->centralWidget() && widget->isVisibleTo(window)
                && (widget->focusPolicy() & Qt::TabFocus)) {
                // Element fields carry an Index property, and appending it gives names such as
                // EditInductors0 through EditInductors5. Other controls have none and keep their
                // bare name.
                const QVariant index = widget->property("Index");
                order << widget->objectName() + (index.isValid() ? QString::number(index.toInt()) : QString());
            }
            widget = widget->nextInFocusChain();
        } while (widget != window->field("EditCutoff"));
        // The expected order is inputs first, then the unit pop-ups, the inductor column, the
        // capacitor column, Calculate and the type pop-up, with ripple last.
        QCOMPARE(order, (QStringList{"EditCutoff", "EditImpedance", "EditOrder", "PopupFreqMode",
                                     "PopupImpedanceMode", "PopupInductorsMode", "PopupCapacitorsMode",
                                     "EditInductors0", "EditInductors1", "EditInductors2", "EditInductors3",
                                     "EditInductors4", "EditInductors5", "EditCapacitors0", "EditCapacitors1",
                                     "EditCapacitors2", "EditCapacitors3", "EditCapacitors4", "EditCapacitors5",
                                     "PushButton1", "PopupMenuTypeCalc", "EditRipple"}));
    }

    // The open values designed by each type, in the units chosen.
    void designs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("inductorUnit");
        QTest::addColumn<int>("capacitorUnit");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("inductors");
        QTest::addColumn<QStringList>("capacitors");
        // These are pop-up row indices: row 0 is nH and row 1 is uH for inductors, and row 0 is pF
        // and row 1 is nF for capacitors.
        constexpr int nH = 0, uH = 1, pF = 0, nF = 1;
        // At the open values (2 MHz, 50 ohm, order 8), a Butterworth design has eight elements,
        // four in each column.
        QTest::newRow("Butterworth low-pass") << int(ButterworthLowPass) << nH << pF << "8"
            << QStringList{"4421.0874", "7804.8412", "6616.6247", "1552.4791"}
            << QStringList{"620.9918", "2646.6500", "3121.9364", "1768.4349"};
        QTest::newRow("Butterworth high-pass") << int(ButterworthHighPass) << nH << pF << "8"
            << QStringList{"10197.5163", "2392.6752", "2028.4121", "3580.8918"}
            << QStringList{"1432.3566", "811.3648", "957.0701", "4079.0075"};
        // Both Chebyshev rows expect the order text 9 because the open order 8 is raised to the
        // next odd order. Low-pass gives four inductors and five capacitors; high-pass swaps the
        // counts. The quoted values read the same from either end.
        QTest::newRow("Chebyshev low-pass") << int(ChebyshevLowPass) << uH << nF << "9"
            << QStringList{"3.087623", "3.229916", "3.229916", "3.087623"}
            << QStringList{"5.624760", "7.431413", "7.523658", "7.431413", "5.624759"};
        QTest::newRow("Chebyshev high-pass") << int(ChebyshevHighPass) << uH << nF << "9"
            << QStringList{"1.125839", "0.8521358", "0.8416881", "0.8521359", "1.125839"}
            << QStringList{"2.050955", "1.960600", "1.960600", "2.050955"};
    }

    void designs()
    {
        QFETCH(int, type);
        QFETCH(int, inductorUnit);
        QFETCH(int, capacitorUnit);
        QFETCH(QString, order);
        QFETCH(QStringList, inductors);
        QFETCH(QStringList, capacitors);
        // Only the type and the two element units change. Cut-off, impedance, order and ripple
        // keep their open texts.
        FilterWindow* window = testapp::open<FilterWindow>();
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(type);
        window->popup("PopupInductorsMode")->setCurrentIndex(inductorUnit);
        window->popup("PopupCapacitorsMode")->setCurrentIndex(capacitorUnit);
        calculate(window);
        // The order field is read after Calculate because the window writes its corrected order
        // back into it.
        QCOMPARE(window->text("EditOrder"), order);
        verifyColumn(shownInductors(window), inductors);
        verifyColumn(shownCapacitors(window), capacitors);
        // None of these designs may raise a message.
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // Input texts before Calculate (type row, cut-off and its unit row, impedance and its unit
    // row, order, ripple), the four input texts after it, and how many elements are shown.
    void corrections_data()
    {
        QTest::addColumn<int>("type");
        // Each list holds four texts: cut-off, impedance, order and ripple. They are written in
        // that order into the matching fields.
        QTest::addColumn<QStringList>("typed");  // cut-off, impedance, order, ripple
        QTest::addColumn<int>("freqUnit");
        QTest::addColumn<int>("impedanceUnit");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("inductors");
        QTest::addColumn<int>("capacitors");
        // These are pop-up row indices. Hz is row 0 and MHz row 2 of the frequency pop-up; ohm is
        // row 0 and kohm row 1 of the impedance pop-up.
        constexpr int Hz = 0, MHz = 2, Ohm = 0, kOhm = 1;
        const int bw = ButterworthLowPass, bwHigh = ButterworthHighPass, ch = ChebyshevLowPass, chHigh = ChebyshevHighPass;
        // An order of zero, empty or negative becomes 1. A first-order low-pass shows no inductor
        // and one capacitor.
        QTest::newRow("order 0") << bw << QStringList{"2", "50", "0", "3"} << MHz << Ohm
                                 << QStringList{"2", "50", "1", "3"} << 0 << 1;
        QTest::newRow("order empty") << bw << QStringList{"2", "50", "", "3"} << MHz << Ohm
                                     << QStringList{"2", "50", "1", "3"} << 0 << 1;
        QTest::newRow("order -3") << bw << QStringList{"2", "50", "-3", "3"} << MHz << Ohm
                                  << QStringList{"2", "50", "1", "3"} << 0 << 1;
        // An order above 11 is clamped to 11, even when typed as 1e30. Low-pass 11 shows five
        // inductors and six capacitors; high-pass shows the reverse.
        QTest::newRow("order 12") << bw << QStringList{"2", "50", "12", "3"} << MHz << Ohm
                                  << QStringList{"2", "50", "11", "3"} << 5 << 6;
        QTest::newRow("order 40, high-pass") << bwHigh << QStringList{"2", "50", "40", "3"} << MHz << Ohm
                                             << QStringList{"2", "50", "11", "3"} << 6 << 5;
        QTest::newRow("order 1e30") << bw << QStringList{"2", "50", "1e30", "3"} << MHz << Ohm
                                    << QStringList{"2", "50", "11", "3"} << 5 << 6;
        // The text 8.9 is kept as typed, yet four plus four elements are shown. The design
        // therefore uses order 8, dropping the fraction rather than rounding up.
        QTest::newRow("order 8.9 kept") << bw << QStringList{"2", "50", "8.9", "3"} << MHz << Ohm
                                        << QStringList{"2", "50", "8.9", "3"} << 4 << 4;
        // A cut-off under 1 Hz, or zero in any unit, is rewritten as 1000. Exactly 1 Hz is kept.
        QTest::newRow("0.5 Hz") << bw << QStringList{"0.5", "50", "3", "3"} << Hz << Ohm
                                << QStringList{"1000", "50", "3", "3"} << 1 << 2;
        QTest::newRow("0 MHz") << bw << QStringList{"0", "50", "3", "3"} << MHz << Ohm
                               << QStringList{"1000", "50", "3", "3"} << 1 << 2;
        QTest::newRow("1 Hz passes") << bw << QStringList{"1", "50", "3", "3"} << Hz << Ohm
                                     << QStringList{"1", "50", "3", "3"} << 1 << 2;
        // A negative or zero impedance is rewritten as 50, whatever unit row is chosen.
        QTest::newRow("-50 K ohm") << bw << QStringList{"2", "-50", "3", "3"} << MHz << kOhm
                                   << QStringList{"2", "50", "3", "3"} << 1 << 2;
        QTest::newRow("0 ohm") << bw << QStringList{"2", "0", "3", "3"} << MHz << Ohm
                               << QStringList{"2", "50", "3", "3"} << 1 << 2;
        // A Butterworth design never reads the ripple, so even a non-numeric ripple text stays as
        // typed. Order 10 shows five and five elements.
        QTest::newRow("Butterworth ignores the ripple") << bw << QStringList{"2", "50", "10", "abc"} << MHz << Ohm
                                                        << QStringList{"2", "50", "10", "abc"} << 5 << 5;
        // Chebyshev raises an even order to the next odd one: 8 becomes 9 and 10 becomes 11. Order
        // 12 is clamped to 11, orders 0 and -2 become 1, 2.5 becomes 3, and an odd 7 is kept.
        QTest::newRow("Chebyshev 8") << ch << QStringList{"2", "50", "8", "3"} << MHz << Ohm
                                     << QStringList{"2", "50", "9", "3"} << 4 << 5;
        QTest::newRow("Chebyshev 10") << chHigh << QStringList{"2", "50", "10", "3"} << MHz << Ohm
                                      << QStringList{"2", "50", "11", "3"} << 6 << 5;
        QTest::newRow("Chebyshev 12") << ch << QStringList{"2", "50", "12", "3"} << MHz << Ohm
                                      << QStringList{"2", "50", "11", "3"} << 5 << 6;
        QTest::newRow("Chebyshev 0") << ch << QStringList{"2", "50", "0", "3"} << MHz << Ohm
                                     << QStringList{"2", "50", "1", "3"} << 0 << 1;
        QTest::newRow("Chebyshev -2") << ch << QStringList{"2", "50", "-2", "3"} << MHz << Ohm
                                      << QStringList{"2", "50", "1", "3"} << 0 << 1;
        QTest::newRow("Chebyshev 2.5") << ch << QStringList{"2", "50", "2.5", "3"} << MHz << Ohm
                                       << QStringList{"2", "50", "3", "3"} << 1 << 2;
        // A ripple of 0.01 is accepted as typed. Smaller, negative, empty or non-numeric ripples
        // are all rewritten as 0.01.
        QTest::newRow("Chebyshev 7 as typed") << ch << QStringList{"2", "50", "7", "0.01"} << MHz << Ohm
                                              << QStringList{"2", "50", "7", "0.01"} << 3 << 4;
        QTest::newRow("ripple 0.005") << ch << QStringList{"2", "50", "3", "0.005"} << MHz << Ohm
                                      << QStringList{"2", "50", "3", "0.01"} << 1 << 2;
        QTest::newRow("ripple -1") << ch << QStringList{"2", "50", "3", "-1"} << MHz << Ohm
                                   << QStringList{"2", "50", "3", "0.01"} << 1 << 2;
        QTest::newRow("ripple empty") << ch << QStringList{"2", "50", "3", ""} << MHz << Ohm
                                      << QStringList{"2", "50", "3", "0.01"} << 1 << 2;
        QTest::newRow("ripple not a number") << ch << QStringList{"2", "50", "3", "abc"} << MHz << Ohm
                                             << QStringList{"2", "50", "3", "0.01"} << 1 << 2;
        // From about 320 dB the recursion gives infinite and zero elements.
        QTest::newRow("ripple 400") << chHigh << QStringList{"2", "50", "11", "400"} << MHz << Ohm
                                    << QStringList{"2", "50", "11", "120"} << 6 << 5;
        // A ripple above the upper limit, such as 400 or 1e300, is rewritten as 120. The element
        // counts stay those of the order.
        QTest::newRow("ripple 1e300") << ch << QStringList{"2", "50", "3", "1e300"} << MHz << Ohm
                                      << QStringList{"2", "50", "3", "120"} << 1 << 2;
    }

    void corrections()
    {
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(int, freqUnit);
        QFETCH(int, impedanceUnit);
        QFETCH(QStringList, after);
        QFETCH(int, inductors);
        QFETCH(int, capacitors);
        FilterWindow* window = testapp::open<FilterWindow>();
        // The type and unit pop-ups are set before the texts are written, so each correction is
        // checked in the unit row the data names.
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(type);
        window->popup("PopupFreqMode")->setCurrentIndex(freqUnit);
        window->popup("PopupImpedanceMode")->setCurrentIndex(impedanceUnit);
        const char* const inputs[] = {"EditCutoff", "EditImpedance", "EditOrder", "EditRipple"};
        for (int i = 0; i < 4; ++i)
            window->write(inputs[i], typed[i]);
        calculate(window);
        QStringList shown;
        // All four fields are read back, including the ripple while it is hidden for Butterworth
        // types.
        for (const char* name : inputs)
            shown << window->text(name);
        QCOMPARE(shown, after);
        // Counts come from the shown-row lists, so the hidden-row rule is checked here too.
        QCOMPARE(shownInductors(window).size(), inductors);
        QCOMPARE(shownCapacitors(window).size(), capacitors);
        // Corrections are made silently: no message is expected for any row.
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // The corrected values are what the design uses: 1000 Hz, and 50 of the chosen unit.
    void correctedValuesAreDesigned()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        // The units chosen are Hz for frequency, kohm for impedance, capacitor row 4 and inductor
        // row 3.
        window->popup("PopupFreqMode")->setCurrentIndex(0);
        window->popup("PopupImpedanceMode")->setCurrentIndex(1);
        window->popup("PopupCapacitorsMode")->setCurrentIndex(4);
        window->popup("PopupInductorsMode")->setCurrentIndex(3);
        // The cut-off 0.5 and impedance -50 are corrected to 1000 and 50 before the design, and
        // order 1 keeps a single element.
        for (const auto& [name, text] : {std::pair("EditCutoff", "0.5"), {"EditImpedance", "-50"}, {"EditOrder", "1"}})
            window->write(name, QString::fromLatin1(text));
        calculate(window);
        // C1 = g1 / (R omega) with g1 = 2, R = 50 kohm, omega = 2 pi 1000 Hz.
        verifyColumn(shownCapacitors(window), {"0.000000006366198"});
        // The second Calculate reuses the corrected texts now in the fields. For a first-order
        // high-pass, 50000 / (2 * 2 pi * 1000) is about 3.978874 H.
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(ButterworthHighPass);
        calculate(window);
        verifyColumn(shownInductors(window), {"3.978874"});
    }

    // A unit change shows the last design again without reading the inputs.
    void unitChangesRescaleTheLastDesign()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        // The first design uses the open values: order 8 low-pass, with four elements in each
        // column.
        calculate(window);
        const QStringList picofarads = shownCapacitors(window);
        const QStringList nanohenries = shownInductors(window);
        // The new cut-off and order are typed but never calculated. The unit changes must not read
        // them.
        window->write("EditCutoff", QStringLiteral("7"));
        window->write("EditOrder", QStringLiteral("3"));
        // 1 nF is 1000 pF and 1 H is 1e9 nH. Each rescaled value must match the first design
        // within a relative 1e-9.
        window->popup("PopupCapacitorsMode")->setCurrentIndex(1);  // nF
        window->popup("PopupInductorsMode")->setCurrentIndex(3);   // H
        const QStringList nanofarads = shownCapacitors(window);
        const QStringList henries = shownInductors(window);
        // Four elements remain, so the shown design is still the order-8 one, not order 3.
        QCOMPARE(nanofarads.size(), 4);
        QCOMPARE(henries.size(), 4);
        for (qsizetype i = 0; i < 4; ++i) {
            QVERIFY(std::abs(nanofarads[i].toDouble() * 1000 - picofarads[i].toDouble()) <= 1e-9 * picofarads[i].toDouble());
            QVERIFY(std::abs(henries[i].toDouble() * 1e9 - nanohenries[i].toDouble()) <= 1e-9 * nanohenries[i].toDouble());
        }
        // A unit change writes no correction back; the typed order text stays.
        QCOMPARE(window->text("EditOrder"), QStringLiteral("3"));
    }

    void unitChangeBeforeAnyDesignHidesEveryRow()
    {
        // With no design yet, a capacitor unit change hides every row in both columns. This
        // contrasts with open, where all rows show empty.
        FilterWindow* window = testapp::open<FilterWindow>();
        window->popup("PopupCapacitorsMode")->setCurrentIndex(2);
        QCOMPARE(shownCapacitors(window), QStringList());
        QCOMPARE(shownInductors(window), QStringList());
    }

    void typeChanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("rippleShown");
        // Each row gives the order hint and whether the ripple row shows. Only the Chebyshev types
        // show it, and their hint adds the odd-order rule.
        QTest::newRow("Butterworth low-pass") << int(ButterworthLowPass) << "(1-11)" << false;
        QTest::newRow("Butterworth high-pass") << int(ButterworthHighPass) << "(1-11)" << false;
        QTest::newRow("Chebyshev low-pass") << int(ChebyshevLowPass) << "(1-11, odd order only)" << true;
        QTest::newRow("Chebyshev high-pass") << int(ChebyshevHighPass) << "(1-11, odd order only)" << true;
    }

    // The hint and the ripple row follow the type; the shown design and the ripple text stay.
    void typeChanges()
    {
        QFETCH(int, type);
        QFETCH(QString, hint);
        QFETCH(bool, rippleShown);
        FilterWindow* window = testapp::open<FilterWindow>();
        // A Chebyshev high-pass design with ripple 0.5 is made first. That gives a shown result
        // and a non-default ripple to check after the type switch.
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(ChebyshevHighPass);
        window->write("EditRipple", QStringLiteral("0.5"));
        calculate(window);
        const QStringList capacitors = shownCapacitors(window);
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(type);
        QCOMPARE(window->text("StaticOrder"), hint);
        // The ripple field, its caption and the dB label all follow the same visibility.
        for (QWidget* part : {static_cast<QWidget*>(window->field("EditRipple")), static_cast<QWidget*>(window->label("StaticRipple")),
                              static_cast<QWidget*>(window->label("StaticDB"))})
            QCOMPARE(part->isHidden(), !rippleShown);
        // Changing type neither resets the ripple text nor recalculates, so the capacitors shown
        // before stay unchanged.
        QCOMPARE(window->text("EditRipple"), QStringLiteral("0.5"));
        QCOMPARE(shownCapacitors(window), capacitors);
    }

    // A new design shows only its own elements.
    void switchingTypesLeavesNoStaleElement()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        // At order 11, a low-pass fills six capacitor rows. A high-pass then needs five capacitors
        // and six inductors, and a Chebyshev low-pass five inductors. Each count drop proves the
        // surplus rows were hidden and emptied.
        window->write("EditOrder", QStringLiteral("11"));
        calculate(window);
        QCOMPARE(shownCapacitors(window).size(), 6);
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(ButterworthHighPass);
        calculate(window);
        QCOMPARE(shownCapacitors(window).size(), 5);
        QCOMPARE(shownInductors(window).size(), 6);
        window->popup("PopupMenuTypeCalc")->setCurrentIndex(ChebyshevLowPass);
        calculate(window);
        QCOMPARE(shownInductors(window).size(), 5);
    }

    // Keys, drops and the context menu's editing commands leave an element's text as computed;
    // it can still be selected and copied.
    void elementFieldsShowResultsOnly()
    {
        FilterWindow* window = testapp::open<FilterWindow>();
        calculate(window);
        // Capacitor row 0 and inductor row 3 are tested alike.
        for (const auto& [array, index] : {std::pair(kCapacitors, 0), {kInductors, 3}}) {
            QLineEdit* element = window->field(array, index);
            const QString computed = element->text();
            // The clipboard is seeded with 999, so any paste that got through would change the
            // text.
            QGuiApplication::clipboard()->setText(QStringLiteral("999"));
            element->setFocus();
            // The cursor is placed inside the text, so any typed or deleted character would land
            // in the middle of the value.
            element->setCursorPosition(1);
            QTest::keyClicks(element, QStringLiteral("7a."));
            for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return})
                QTest::keyClick(element, key);
            // Paste, Cut, Undo, then Select All followed by Delete are all sent by shortcut, and
            // none may alter the text.
            for (const auto sequence : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::SelectAll})
                QTest::keySequence(element, sequence);
            QTest::keyClick(element, Qt::Key_Delete);
            // Even the keys a read-only field would take, which move the cursor, are refused.
            element->setCursorPosition(1);
            // End would move the cursor even in an ordinary read-only field. Here it must stay at
            // 1.
            QTest::keyClick(element, Qt::Key_End);
            QCOMPARE(element->cursorPosition(), 1);
            QMimeData dropped;
            dropped.setText(QStringLiteral("123"));
            // The drag enter must be refused. The drop is then sent anyway, straight to the field,
            // and must also leave the text alone.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(element, &enter);
            QVERIFY(!enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(element, &drop);
            QCOMPARE(element->text(), computed);

            // Selecting everything gives Cut and Delete something to act on, so they would be
            // enabled if editing were allowed.
            element->selectAll();
            const QStringList editing = {"Undo", "Redo", "Cut", "Paste", "Delete"};
            const std::unique_ptr<QMenu> menu(element->createStandardContextMenu());
            for (const QAction* action : menu->actions()) {
                // Menu texts carry an & mnemonic and a tab plus shortcut, so "&Paste\tCtrl+V" is
                // reduced to "Paste" before matching.
                const QString command = action->text().remove(u'&').section(u'\t', 0, 0);
                // An action may stay enabled only if it is not an editing command, so Copy and
                // Select All may remain.
                QVERIFY2(!action->isEnabled() || !editing.contains(command), qPrintable(command));
            }
            // Copying still works: the clipboard ends up holding the computed text, not 999.
            element->copy();
            QCOMPARE(QGuiApplication::clipboard()->text(), computed);
        }
        // The fields are read-only, yet Tab still moves focus from row 0 to row 1, as in the
        // tab-order test.
        QCOMPARE(window->field(kInductors, 0)->isReadOnly(), true);
        window->field(kInductors, 0)->setFocus();
        QTest::keyClick(window->field(kInductors, 0), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), window->field(kInductors, 1));
    }

    // A design whose elements overflow a double in the finest unit shows no element, and says
    // why, instead of "inf" or a half-empty ladder.
    void designsBeyondADoubleAreRefused_data()
    {
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("impedance");
        // Row 3 of the frequency pop-up is GHz, so 1e300 GHz is 1e309 Hz. Row 2 of the impedance
        // pop-up is Mohm, so 1e304 Mohm is 1e310 ohm. Both exceed the largest double, about
        // 1.8e308.
        QTest::newRow("cut-off overflows in Hz") << "1e300" << "50";
        QTest::newRow("impedance overflows in ohms") << "2" << "1e304";
    }

    void designsBeyondADoubleAreRefused()
    {
        QFETCH(QString, cutoff);
        QFETCH(QString, impedance);
        FilterWindow* window = testapp::open<FilterWindow>();
        // A first design at open values fills the rows, so the refused design must clear them
        // rather than leave old elements.
        calculate(window);
        window->popup("PopupFreqMode")->setCurrentIndex(3);       // GHz
        window->popup("PopupImpedanceMode")->setCurrentIndex(2);  // M ohm
        window->write("EditCutoff", cutoff);
        window->write("EditImpedance", impedance);
        calculate(window);
        // Both columns must end with no shown row, not a partial ladder.
        QCOMPARE(shownCapacitors(window), QStringList());
        QCOMPARE(shownInductors(window), QStringList());
        // Exactly one message is raised, and it names the cause.
        QCOMPARE(testapp::recorder().messages.size(), 1);
        QVERIFY(testapp::recorder().messages.first().contains(u"too large or too small"));
    }

    // Launcher and Tools menu reach one window, entries and results kept; after closing, a new
    // window starts from its design values.
    void oneWindowUntilClosed()
    {
        StartWindow* launcher = testapp::open<StartWindow>();
        // Button 13 of the launcher's MyCalcButton array opens the filter window, which the
        // registry then finds by name.
        launcher->button("MyCalcButton", 13)->click();
        auto* window = static_cast<FilterWindow*>(WindowRegistry::instance().findOpen(QStringLiteral("FilterWindow")));
        QVERIFY(window);
        window->write("EditCutoff", QStringLiteral("14"));
        calculate(window);
        const QStringList capacitors = shownCapacitors(window);
        // The Tools menu entry must bring back the same window, not a second one. The typed
        // cut-off and the shown capacitors must survive.
        Menu::instance().item(QStringLiteral("ToolsFilters"))->trigger();
        QCOMPARE(WindowRegistry::instance().findOpen(QStringLiteral("FilterWindow")), window);
        QCOMPARE(window->text("EditCutoff"), QStringLiteral("14"));
        QCOMPARE(shownCapacitors(window), capacitors);

        window->close();
        // Pending deferred deletions are delivered before the window is opened again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = testapp::open<FilterWindow>();
        // The new window starts from its open state: cut-off 2 and every element row shown empty.
        QCOMPARE(window->text("EditCutoff"), QStringLiteral("2"));
        QCOMPARE(shownCapacitors(window), QStringList(kElementRows, QString()));
    }
};

// QTEST_MAIN makes the application object and runs every private slot. Each _data slot supplies
// the rows for the test of the same name.
QTEST_MAIN(TestFilterWindow)
#include "tst_filterwindow.moc"
