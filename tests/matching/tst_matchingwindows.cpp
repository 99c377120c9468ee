// The three matching windows through their controls: how they open, what "Calculate" writes
// for good and bad input, the Pi window's tab order, and the gamma match's unit pop-up, which
// only relabels.
#include "matching/GammaMatchWindow.h"
#include "matching/LNetworkWindow.h"
#include "matching/PiNetworkWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Drives each calculator only through its named controls: a test opens a window, types into its
// input fields with calculate, presses the button, and reads the result controls back with texts
// as strings. The name lists below tie each field name to a position, so the n-th string of a data
// row always goes to the n-th name. The L and Pi windows write kUndefined into every result on bad
// input, while the gamma match window puts back the dash it starts with. Each table-driven test
// pairs a _data function of rows with a body that fetches the columns by name and type.
const QString kUndefined = QStringLiteral("Undefined");

// Reads each named control's text in the order of names; window->text serves fields and labels
// alike, so inputs and results are read the same way.
QStringList texts(const CalcWindow* window, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << window->text(name);
    return shown;
}

// Types each text into the field of the same place in `names`, then presses "Calculate".
void calculate(CalcWindow* window, const QStringList& names, const QStringList& typed)
{
    // Precondition: typed has at least as many entries as names, since typed[i] is indexed without
    // a check. All fields are set before the click, so the computation sees every one of them.
    for (qsizetype i = 0; i < names.size(); ++i)
        window->field(names[i])->setText(typed[i]);
    // The three windows share this button name for Calculate.
    window->button("PushButton1")->click();
}

const QStringList kLInputs = {"RsField", "RpField", "FreqField"};
const QStringList kLResults = {"L1Field", "C1Field"};
const QStringList kPiInputs = {"R1Field", "R2Field", "FreqField", "QField"};
const QStringList kPiResults = {"L1Field", "C1Field", "C2Field"};
// Indexes 0 to 4 are frequency, driven element diameter, rod diameter, spacing and rod length, as
// the rows of gammaMatch_data that use initialWith name them.
const QStringList kGammaInputs = {"EditFreq",        "EditDrivenDia",   "EditRodDia",         "EditRodSpacing",
                                  "EditRodLength",   "EditAntennaReal", "EditAntennaReactive"};
const QStringList kGammaResults = {"StaticGammaIMpedance", "StaticCapacitance"};
// The four labels that show the length unit and switch between inches and mm; other static texts
// keep their wording, as gammaUnitsOnlyRelabel checks.
const QStringList kGammaUnitLabels = {"StaticText7", "StaticText8", "StaticText10", "StaticText12"};
// The gamma window's design texts, whose lengths 1.5, 0.5, 6 and 34 are read as inches under the
// English unit.
const QStringList kGammaInitial = {"14.3", "1.5", "0.5", "6", "34", "25", "-25"};

// Rows of PopupUnits: row 0 reads lengths as inches, row 1 as millimetres.
constexpr int kEnglish = 0, kMetric = 1;

} // namespace

class TestMatchingWindows : public WindowTest {
    Q_OBJECT
private slots:

    void opensFromTheToolsMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("initialTexts");
        QTest::addColumn<QStringList>("results");
        // Each row gives the menu item, the class name the registry finds the window by, the
        // title, the central widget's designed size, the input fields with their design texts, and
        // the result fields, which all start as a dash.
        QTest::newRow("L network") << "ToolsLNetwork" << "LNetworkWindow" << "L Network Calculator" << QSize(273, 230)
                                   << kLInputs << QStringList{"75", "50", "14"} << kLResults;
        QTest::newRow("Pi network") << "ToolsPiNetwork" << "PiNetworkWindow" << "Pi Network Calculator"
                                    << QSize(300, 300) << kPiInputs << QStringList{"50", "50", "14", "8"}
                                    << kPiResults;
        QTest::newRow("gamma match") << "ToolsGammaMatchCalc" << "GammaMatchWindow" << "Gamma Match Calculator"
                                     << QSize(442, 335) << kGammaInputs << kGammaInitial << kGammaResults;
    }

    // Opened with its initial texts and nothing computed; asked for again, the same window.
    void opensFromTheToolsMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(QString, title);
        QFETCH(QSize, content);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, initialTexts);
        QFETCH(QStringList, results);
        // Triggering the menu item opens the window; findOpen then looks it up by class name, so a
        // null here means the item opened nothing of that class.
        Menu::instance().item(item)->trigger();
        CalcWindow* window = WindowRegistry::instance().findOpen(windowClass);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->centralWidget()->size(), content);
        QCOMPARE(texts(window, fields), initialTexts);
        QCOMPARE(texts(window, results), QStringList(results.size(), QStringLiteral("-")));

        // A typed change shows that the second trigger reuses the open window instead of building
        // a new one with the design texts.
        window->field(fields.first())->setText(QStringLiteral("7"));
        Menu::instance().item(item)->trigger();
        QCOMPARE(WindowRegistry::instance().findOpen(windowClass), window);
        QCOMPARE(WindowRegistry::instance().openWindows().size(), 1);
        QCOMPARE(window->text(fields.first()), QStringLiteral("7"));
    }

    void lNetwork_data()
    {
        QTest::addColumn<QStringList>("typed");  // Rs, Rp, frequency
        QTest::addColumn<QStringList>("shown");  // L1, C1
        // Rs 75 with Rp 50 gives the same results as 50 with 75, so only which resistance is
        // larger matters.
        QTest::newRow("initial texts") << QStringList{"75", "50", "14"} << QStringList{"0.4019272663", "107.1806044"};
        QTest::newRow("swapped") << QStringList{"50", "75", "14"} << QStringList{"0.4019272663", "107.1806044"};
        QTest::newRow("50 to 200 at 7 MHz") << QStringList{"50", "200", "7"}
                                            << QStringList{"1.969033433", "196.9033433"};
        // The texts fit the usual L-network relations in microhenries and picofarads: for 10 and
        // 50 ohms, Q = sqrt(50/10 − 1) = 2, X_L = 2·10 = 20 ohms and 20/(2π·3.5e6) ≈ 0.9095 µH;
        // X_C = 50/2 = 25 ohms gives 1/(2π·3.5e6·25) ≈ 1818.9 pF.
        QTest::newRow("10 to 50 at 3.5 MHz") << QStringList{"10", "50", "3.5"}
                                             << QStringList{"0.9094575859", "1818.915172"};
        // Equal resistances need no matching and give zeros rather than Undefined.
        QTest::newRow("equal resistances") << QStringList{"50", "50", "14"} << QStringList{"0", "0"};
        QTest::newRow("empty frequency") << QStringList{"75", "50", ""} << QStringList{kUndefined, kUndefined};
        // A frequency that is empty, zero, negative or not a number leaves both results Undefined,
        // as does a resistance that is negative or not a number.
        QTest::newRow("frequency 0") << QStringList{"75", "50", "0"} << QStringList{kUndefined, kUndefined};
        QTest::newRow("negative frequency") << QStringList{"75", "50", "-14"} << QStringList{kUndefined, kUndefined};
        QTest::newRow("Rs not a number") << QStringList{"abc", "50", "14"} << QStringList{kUndefined, kUndefined};
        QTest::newRow("negative Rp") << QStringList{"75", "-50", "14"} << QStringList{kUndefined, kUndefined};
        // 1e300 / 1e-300 overflows a double to infinity, which is shown as Undefined instead of
        // being printed.
        QTest::newRow("resistances too far apart") << QStringList{"1e-300", "1e300", "14"}
                                                   << QStringList{kUndefined, kUndefined};
    }

    // The fields keep what was typed, whatever the outcome.
    void lNetwork()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        LNetworkWindow* window = testapp::open<LNetworkWindow>();
        calculate(window, kLInputs, typed);
        QCOMPARE(texts(window, kLResults), shown);
        QCOMPARE(texts(window, kLInputs), typed);
    }

    void piNetwork_data()
    {
        QTest::addColumn<QStringList>("typed");  // R1, R2, frequency, Q
        QTest::addColumn<QStringList>("shown");  // L1, C1, C2
        const QStringList undefined(3, kUndefined);
        // With R1 = R2 = 50 and Q = 8, each shunt reactance is 50/8 = 6.25 ohms and
        // 1/(2π·14e6·6.25) ≈ 1818.9 pF; the series reactance (8·50 + 50·50/6.25)/(8² + 1) = 800/65
        // ≈ 12.31 ohms gives 12.31/(2π·14e6) ≈ 0.1399 µH.
        QTest::newRow("initial texts") << QStringList{"50", "50", "14", "8"}
                                       << QStringList{"0.1399165517", "1818.915172", "1818.915172"};
        QTest::newRow("50 to 200") << QStringList{"50", "200", "14", "8"}
                                   << QStringList{"0.4164310036", "887.8863519", "454.7287929"};
        // Swapping R1 and R2 swaps C1 and C2 and leaves L1 as it was.
        QTest::newRow("200 to 50") << QStringList{"200", "50", "14", "8"}
                                   << QStringList{"0.4164310036", "454.7287929", "887.8863519"};
        // Q² + 1 = 65 equals the 65:1 ratio exactly, so C2 comes out 0; at 66:1 the ratio exceeds
        // Q² + 1 in either direction and all three results become Undefined.
        QTest::newRow("Q just high enough for 65 to 1") << QStringList{"65", "1", "14", "8"}
                                                        << QStringList{"0.09094575859", "1399.165517", "0"};
        QTest::newRow("Q too low for 66 to 1") << QStringList{"66", "1", "14", "8"} << undefined;
        QTest::newRow("Q too low for 1 to 66") << QStringList{"1", "66", "14", "8"} << undefined;
        // Q of 1 is accepted and 0.99 is not, so the lower bound on Q is inclusive at 1.
        QTest::newRow("Q 1") << QStringList{"50", "50", "14", "1"}
                             << QStringList{"0.5684109912", "227.3643965", "227.3643965"};
        QTest::newRow("Q 0.99") << QStringList{"50", "50", "14", "0.99"} << undefined;
        QTest::newRow("empty Q") << QStringList{"50", "50", "14", ""} << undefined;
        QTest::newRow("empty frequency") << QStringList{"50", "50", "", "8"} << undefined;
        QTest::newRow("negative R2") << QStringList{"50", "-50", "14", "8"} << undefined;
        // 1e200 squared overflows a double to infinity, which yields Undefined rather than a
        // printed number.
        QTest::newRow("Q whose square overflows") << QStringList{"50", "50", "14", "1e200"} << undefined;
    }

    void piNetwork()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        PiNetworkWindow* window = testapp::open<PiNetworkWindow>();
        calculate(window, kPiInputs, typed);
        QCOMPARE(texts(window, kPiResults), shown);
        QCOMPARE(texts(window, kPiInputs), typed);
    }

    // A good computation after a failed one replaces every "Undefined".
    void numbersReplaceUndefined()
    {
        PiNetworkWindow* pi = testapp::open<PiNetworkWindow>();
        // Frequency 0 first fills all three results with Undefined; the second calculation must
        // overwrite each of them.
        calculate(pi, kPiInputs, {"50", "50", "0", "8"});
        calculate(pi, kPiInputs, {"50", "50", "14", "8"});
        QCOMPARE(texts(pi, kPiResults), (QStringList{"0.1399165517", "1818.915172", "1818.915172"}));
        LNetworkWindow* l = testapp::open<LNetworkWindow>();
        // Rp 0 leaves the L window's results Undefined before the good calculation replaces them.
        calculate(l, kLInputs, {"75", "0", "14"});
        calculate(l, kLInputs, {"75", "50", "14"});
        QCOMPARE(texts(l, kLResults), (QStringList{"0.4019272663", "107.1806044"}));
    }

    // QField stands on the fourth row but is created last, so Tab reaches it after FreqField.
    void piTabOrderEndsWithQ()
    {
        PiNetworkWindow* window = testapp::open<PiNetworkWindow>();
        QStringList order;
        // Starting from the button, the walk follows the focus chain once around and keeps only
        // widgets that accept Tab focus, so labels drop out.
        QWidget* widget = window->button("PushButton1");
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != window->button("PushButton1"));
        // The button comes first only because the walk starts there; what is checked is that
        // QField follows FreqField.
        QCOMPARE(order, (QStringList{"PushButton1", "R1Field", "R2Field", "FreqField", "QField"}));
    }

    void gammaMatch_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("typed");  // the fields of kGammaInputs
        QTest::addColumn<QStringList>("shown");  // impedance, capacitance
        // The gamma window shows a dash, not Undefined, for input it cannot compute.
        const QStringList undefined = {"-", "-"};
        // Copies the design texts and replaces the one field at that index, so each bad-input row
        // changes exactly one value.
        const auto initialWith = [](int field, const char* text) {
            QStringList typed = kGammaInitial;
            typed[field] = QString::fromLatin1(text);
            return typed;
        };
        QTest::newRow("initial texts") << kEnglish << kGammaInitial << QStringList{"50.16 + j87.21 ohms", "128 pF"};
        // Each length in inches times 25.4: 1.5 → 38.1, 0.5 → 12.7, 6 → 152.4, 34 → 863.6, so this
        // metric input must give the English results.
        QTest::newRow("the same in millimetres")
            << kMetric << QStringList{"14.3", "38.1", "12.7", "152.4", "863.6", "25", "-25"}
            << QStringList{"50.16 + j87.21 ohms", "128 pF"};
        // Lengthening the rod to 150 inches turns the reactance negative, and the capacitance is
        // printed with its sign.
        QTest::newRow("150-inch rod: capacitive, the capacitance keeps its minus sign")
            << kEnglish << initialWith(4, "150") << QStringList{"70.83 - j83.84 ohms", "-133 pF"};
        QTest::newRow("frequency 0") << kEnglish << initialWith(0, "0") << undefined;
        QTest::newRow("negative frequency") << kEnglish << initialWith(0, "-14.3") << undefined;
        QTest::newRow("driven element diameter 0") << kEnglish << initialWith(1, "0") << undefined;
        QTest::newRow("empty rod diameter") << kEnglish << initialWith(2, "") << undefined;
        QTest::newRow("spacing 0") << kEnglish << initialWith(3, "0") << undefined;
        QTest::newRow("rod length 0") << kEnglish << initialWith(4, "0") << undefined;
        // A spacing of 0.75 is half the 1.5 driven element diameter, which the window rejects.
        QTest::newRow("spacing half the element's diameter") << kEnglish << initialWith(3, "0.75") << undefined;
        // 5000 mm is 5 m, a quarter of the 20 m wavelength at 15 MHz, which the window rejects.
        QTest::newRow("quarter-wave rod at 15 MHz")
            << kMetric << QStringList{"15", "38.1", "12.7", "152.4", "5000", "25", "-25"} << undefined;
    }

    void gammaMatch()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        GammaMatchWindow* window = testapp::open<GammaMatchWindow>();
        // The unit is chosen before typing and clicking, so the calculation reads the lengths in
        // that unit.
        window->popup("PopupUnits")->setCurrentIndex(unit);
        calculate(window, kGammaInputs, typed);
        QCOMPARE(texts(window, kGammaResults), shown);
        // Input fields keep exactly what was typed, whatever was computed.
        QCOMPARE(texts(window, kGammaInputs), typed);
    }

    // A result followed by undefined input: no stale numbers remain.
    void gammaPlaceholdersReplaceResults()
    {
        GammaMatchWindow* window = testapp::open<GammaMatchWindow>();
        // The first click computes from the design texts, so the results hold numbers before the
        // zero frequency is tried.
        window->button("PushButton1")->click();
        calculate(window, kGammaInputs, {"0", "1.5", "0.5", "6", "34", "25", "-25"});
        QCOMPARE(texts(window, kGammaResults), (QStringList{"-", "-"}));
    }

    // The pop-up rewrites the four unit labels and nothing else; the next "Calculate" reads the
    // same digits in the new unit.
    void gammaUnitsOnlyRelabel()
    {
        GammaMatchWindow* window = testapp::open<GammaMatchWindow>();
        QCOMPARE(window->popup("PopupUnits")->currentText(), QStringLiteral("English"));
        QCOMPARE(texts(window, kGammaUnitLabels), QStringList(4, QStringLiteral("inches")));
        window->button("PushButton1")->click();
        const QStringList english = {"50.16 + j87.21 ohms", "128 pF"};
        QCOMPARE(texts(window, kGammaResults), english);

        // Switching the unit changes labels only: inputs keep their digits and the earlier results
        // stay until the next Calculate.
        window->popup("PopupUnits")->setCurrentIndex(kMetric);
        QCOMPARE(texts(window, kGammaUnitLabels), QStringList(4, QStringLiteral("mm")));
        QCOMPARE(texts(window, kGammaInputs), kGammaInitial);
        QCOMPARE(texts(window, kGammaResults), english);
        // These static texts lie outside the four unit labels and must not take the new unit.
        for (const char* unchanged : {"StaticText4", "StaticText14", "StaticText15"})
            QVERIFY(window->text(unchanged) != QStringLiteral("mm"));

        window->button("PushButton1")->click();
        // The same digits now read as millimetres, 25.4 times shorter, which gives these different
        // results.
        QCOMPARE(texts(window, kGammaResults), (QStringList{"0.03 + j3.24 ohms", "3434 pF"}));

        // Switching back relabels again but leaves the metric results in place.
        window->popup("PopupUnits")->setCurrentIndex(kEnglish);
        QCOMPARE(texts(window, kGammaUnitLabels), QStringList(4, QStringLiteral("inches")));
        QCOMPARE(texts(window, kGammaResults), (QStringList{"0.03 + j3.24 ohms", "3434 pF"}));
    }

    // Typing and Return in a field compute nothing; only the button does.
    void gammaComputesOnlyOnCalculate()
    {
        GammaMatchWindow* window = testapp::open<GammaMatchWindow>();
        QLineEdit* freq = window->field("EditFreq");
        // Key events go through the field as a user's would, unlike setText.
        QTest::keyClicks(freq, QStringLiteral("1"));
        QTest::keyClick(freq, Qt::Key_Return);
        QCOMPARE(texts(window, kGammaResults), (QStringList{"-", "-"}));
    }
};

QTEST_MAIN(TestMatchingWindows)
#include "tst_matchingwindows.moc"
