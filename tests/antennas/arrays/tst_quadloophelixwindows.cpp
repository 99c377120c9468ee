// The cubic quad, loop and helix windows through their controls: what they show when they open,
// the worked examples typed or picked, bad input (emptied labels, a message, or "-"), and what
// a refused press leaves alone.
#include "antennas/arrays/CubicQuadWindow.h"
#include "antennas/arrays/HelixWindow.h"
#include "antennas/arrays/LoopAntennaWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Each window is opened through testapp::open and driven through its named controls. Results are
// read back through the label tables below with texts(), and messages through testapp::recorder().
// The quad and helix windows compute only when their button is pressed. The loop window already
// shows results when it opens, and it recomputes on each write to one of its inputs. Every helix
// row presses once with the opening texts before its own press, so a refused press can be compared
// with those results.
const QString kLoopMessage = QStringLiteral("Please check your inputs for an entry less than or equal to zero");
const QString kNote = QStringLiteral("Each element is square, with each side 1/4 of the total length.");

// Label object names in the order the expected lists give their texts; texts() compares position
// by position, so reordering a table breaks every comparison that uses it.
const char* const kQuadLabels[] = {"DirectorText", "DrivenText", "ReflectorText", "SpacingText", "NoteText"};
const char* const kLoopLabels[] = {"LabelInd", "LabelHighFreq", "LabelLowFreq"};
const char* const kHelixLabels[] = {"StaticTextWavelength", "StaticDiameter", "StaticSpacing",
                                    "StaticGain",           "StaticImpedance", "StaticLength"};

// Deducing N from the array reference lets one helper read any of the three label tables without a
// separate count.
template <std::size_t N>
QStringList texts(const CalcWindow* window, const char* const (&names)[N])
{
    QStringList shown;
    for (const char* name : names)
        shown << window->label(name)->text();
    return shown;
}

const QStringList kQuadAt14{"21.227 meters.   69 feet, 7.71 inches", "21.88 meters.   71 feet, 9.42 inches",
                            "22.424 meters.   73 feet, 6.85 inches", "3.749 meters.   12 feet, 3.63 inches", kNote};
// The loop window's results from its opening inputs, with one turn picked.
const QStringList kLoopAtOpen{"3.6 uH", "16.832 MHz", "4.405 MHz"};
// Each helix row fits length = (turns − 1) × spacing and spacing = pitch × ratio × wavelength.
// Here 0.25 × 1 × 12.5 = 3.125 cm, and 9 × 3.125 = 28.125, shown as 28.1.
const QStringList kHelixInitial{"Wavelength: 12.500 cm", "Diameter: 3.979 cm", "Spacing: 3.125 cm",
                                "Gain: 15.8 dBi",        "Impedance: 140 ohms", "Length: 28.1 cm"};

} // namespace

class TestQuadLoopHelixWindows : public WindowTest {
    Q_OBJECT
private slots:

    // Opening computes nothing: the field already holds 14, but every label keeps its placeholder
    // until a press.
    void quadOpensWithoutResults()
    {
        const CubicQuadWindow* window = testapp::open<CubicQuadWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Cubic Quad Antenna"));
        QCOMPARE(window->centralWidget()->size(), QSize(600, 300));
        QCOMPARE(window->field("FreqField")->text(), QStringLiteral("14"));
        QCOMPARE(texts(window, kQuadLabels), QStringList(5, QStringLiteral("-")));
    }

    // Each bad input, even the positive 1e-300, empties all five labels including the note and
    // records no message.
    void quadCalculate_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("14 MHz") << "14" << kQuadAt14;
        // 975 feet is exactly 297.18 m at 0.3048 m per foot, so the inches come out as 0.
        QTest::newRow("1 MHz") << "1"
                               << QStringList{"297.18 meters.   975 feet, 0 inches",
                                              "306.324 meters.   1005 feet, 0 inches",
                                              "313.944 meters.   1030 feet, 0 inches",
                                              "52.499 meters.   172 feet, 2.92 inches", kNote};
        for (const char* bad : {"0", "-5", "", "abc", "1e-300"})
            QTest::addRow("bad input \"%s\" empties every result", bad) << bad << QStringList(5, QString());
    }

    // The field keeps the text exactly as typed after the press. The second press proves that a
    // refused or unusual press leaves nothing behind that changes the next result.
    void quadCalculate()
    {
        QFETCH(QString, frequency);
        QFETCH(QStringList, shown);
        CubicQuadWindow* window = testapp::open<CubicQuadWindow>();
        window->field("FreqField")->setText(frequency);
        window->button("CalcButton")->click();
        QCOMPARE(texts(window, kQuadLabels), shown);
        QCOMPARE(window->field("FreqField")->text(), frequency);
        QVERIFY(testapp::recorder().messages.isEmpty());
        // Typing computes nothing until the next press, which fills every label again.
        window->field("FreqField")->setText(QStringLiteral("14"));
        QCOMPARE(texts(window, kQuadLabels), shown);
        window->button("CalcButton")->click();
        QCOMPARE(texts(window, kQuadLabels), kQuadAt14);
    }

    // The loop window computes as it opens, so no action is needed before comparing the labels.
    void loopComputesWhenItOpens()
    {
        const LoopAntennaWindow* window = testapp::open<LoopAntennaWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Loop Antenna Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(472, 333));
        QCOMPARE(window->comboBox("ComboBox1Turns")->currentText(), QStringLiteral("1"));
        QCOMPARE(window->comboBox("ComboBox1Turns")->count(), 20);
        QCOMPARE(texts(window, kLoopLabels), kLoopAtOpen);
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // Each row writes one control and reads the labels with no press. Doubling the turns halves
    // both frequencies: 16.832 becomes 8.416, and 4.405 becomes 2.2025, shown as 2.203. The width
    // and height rows expect the same results.
    void loopInputs_data()
    {
        QTest::addColumn<QString>("field");  // ComboBox1Turns: typed
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");  // inductance, highest, lowest frequency
        QTest::newRow("2 turns typed") << "ComboBox1Turns" << "2" << QStringList{"14.3 uH", "8.416 MHz", "2.203 MHz"};
        QTest::newRow("2.5 turns typed") << "ComboBox1Turns" << "2.5"
                                         << QStringList{"22.4 uH", "6.733 MHz", "1.762 MHz"};
        QTest::newRow("width 24") << "TextFieldWidth" << "24" << QStringList{"2.8 uH", "18.867 MHz", "4.938 MHz"};
        QTest::newRow("height 24") << "TextFieldHeight" << "24" << QStringList{"2.8 uH", "18.867 MHz", "4.938 MHz"};
        // "MinCap" holds the largest capacitance: below the smallest, the two frequencies swap.
        QTest::newRow("largest capacitance below the smallest")
            << "TextFieldMinCap" << "10" << QStringList{"3.6 uH", "16.832 MHz", "26.613 MHz"};
        // A spacing close to the sides leaves no inductance to show.
        QTest::newRow("spacing near the side length") << "TextFieldSpacing" << "34"
                                                      << QStringList{"-", "-", "-"};
    }

    // No recomputation step is taken here; the write alone must leave the labels updated.
    void loopInputs()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        LoopAntennaWindow* window = testapp::open<LoopAntennaWindow>();
        window->write(field, text);
        QCOMPARE(texts(window, kLoopLabels), shown);
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // QComboBox emits activated only on a user's pick, not on setCurrentIndex, so the test emits
    // it itself to mimic that pick.
    void loopPickedTurnsMatchTypedTurns()
    {
        LoopAntennaWindow* window = testapp::open<LoopAntennaWindow>();
        QComboBox* turns = window->comboBox("ComboBox1Turns");
        turns->setCurrentIndex(1);
        emit turns->activated(1);
        QCOMPARE(turns->currentText(), QStringLiteral("2"));
        // The picked second entry must give the same results as the "2 turns typed" row.
        QCOMPARE(texts(window, kLoopLabels), (QStringList{"14.3 uH", "8.416 MHz", "2.203 MHz"}));
    }

    // Every change with an entry at or below zero brings the message and leaves the results of
    // the last valid inputs; the next valid change recomputes from all of them.
    void loopBadEntry_data()
    {
        // The loops below build six controls by four texts, 24 rows. The empty text and "abc"
        // count as entries at or below zero, just as "0" and "-1" do.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const char* field :
             {"TextFieldHeight", "TextFieldWidth", "TextFieldSpacing", "TextFieldMinCap", "TextFieldMaxCap",
              "ComboBox1Turns"})
            for (const char* text : {"", "0", "-1", "abc"})
                QTest::addRow("%s \"%s\"", field, text) << field << text;
    }

    // Writing width 24 first makes the results differ from the opening ones, so an unchanged
    // result proves that the bad write kept them, not that it reset them.
    void loopBadEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        LoopAntennaWindow* window = testapp::open<LoopAntennaWindow>();
        window->write("TextFieldWidth", QStringLiteral("24"));
        const QStringList before = texts(window, kLoopLabels);
        // Clearing the recorder here means the comparison below counts only the bad write's
        // message, and exactly one.
        testapp::recorder().reset();
        window->write(field, text);
        QCOMPARE(testapp::recorder().messages, QStringList{kLoopMessage});
        QCOMPARE(texts(window, kLoopLabels), before);
    }

    void loopRecoversAfterABadEntry()
    {
        LoopAntennaWindow* window = testapp::open<LoopAntennaWindow>();
        // The empty spacing brings the first message. The height write still brings a second one,
        // because the spacing stays empty, and the labels keep the opening results.
        window->write("TextFieldSpacing", QString());
        window->write("TextFieldHeight", QStringLiteral("24"));
        QCOMPARE(testapp::recorder().messages.size(), 2);
        QCOMPARE(texts(window, kLoopLabels), kLoopAtOpen);
        // This gives the same results as the "height 24" row, so the height written during the bad
        // state was kept and used once every input became valid.
        window->write("TextFieldSpacing", QStringLiteral("0.25"));
        QCOMPARE(texts(window, kLoopLabels), (QStringList{"2.8 uH", "18.867 MHz", "4.938 MHz"}));
    }

    // The placeholders show until the first press. A second press with unchanged fields gives the
    // same texts, and the turns field still reads 10.
    void helixOpensWithoutResults()
    {
        HelixWindow* window = testapp::open<HelixWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Helical"));
        QCOMPARE(window->centralWidget()->size(), QSize(515, 200));
        QVERIFY(window->minimumSize() != window->maximumSize());  // the helix window resizes
        QCOMPARE(texts(window, kHelixLabels), QStringList(6, QStringLiteral("-")));
        window->button("PushButton1")->click();
        QCOMPARE(texts(window, kHelixLabels), kHelixInitial);
        window->button("PushButton1")->click();
        QCOMPARE(texts(window, kHelixLabels), kHelixInitial);
        QCOMPARE(window->field("EditFieldTurns")->text(), QStringLiteral("10"));
    }

    // turnsAfter is the turns field after the press. The field is rewritten truncated toward zero
    // (10.9 to 10, 2.9 to 2, -3.5 to -3) even when the press is refused. Refused rows expect one
    // message and the results of the earlier press.
    void helixPress_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("turnsAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown");  // after a press that follows a press of the initial texts
        QTest::newRow("turns truncated") << "2400" << "10.9" << "1" << "0.25" << "10" << "" << kHelixInitial;
        // Turns 3 and ratio 0.3 are accepted while 2.9 and 0.29 are refused. The wavelength is
        // 30000 / 1 = 30000 cm, the spacing is 0.1 × 0.3 × 30000 = 900, and the length is (3 − 1)
        // × 900 = 1800.
        QTest::newRow("lowest accepted values")
            << "1" << "3" << "0.3" << "0.1" << "3" << ""
            << QStringList{"Wavelength: 30000.000 cm", "Diameter: 2864.789 cm", "Spacing: 900.000 cm",
                           "Gain: -3.9 dBi", "Impedance: 42 ohms", "Length: 1800.0 cm"};
        QTest::newRow("ratio 2") << "2400" << "10" << "2" << "0.25" << "10" << ""
                                 << QStringList{"Wavelength: 12.500 cm", "Diameter: 7.958 cm", "Spacing: 6.250 cm",
                                                "Gain: 21.8 dBi", "Impedance: 280 ohms", "Length: 56.3 cm"};
        // Truncation to 2 happens before the check, so the field shows 2 and the press is refused.
        QTest::newRow("2.9 turns") << "2400" << "2.9" << "1" << "0.25" << "2" << "At least 3 turns are required"
                                   << kHelixInitial;
        QTest::newRow("negative turns toward zero")
            << "2400" << "-3.5" << "1" << "0.25" << "-3" << "At least 3 turns are required" << kHelixInitial;
        // Both the turns and the frequency are bad, but only the turns message is recorded: turns
        // are checked first, and the press stops at the first failure.
        QTest::newRow("turns first, before an empty frequency")
            << "" << "2" << "1" << "0.25" << "2" << "At least 3 turns are required" << kHelixInitial;
        QTest::newRow("empty frequency") << "" << "10" << "1" << "0.25" << "10" << "The frequency is too low"
                                         << kHelixInitial;
        QTest::newRow("ratio too low") << "2400" << "10" << "0.29" << "0.25" << "10"
                                       << "The diameter ratio is too low" << kHelixInitial;
        // Unreadable text in the pitch field is treated as a value too low, not as a separate
        // error.
        QTest::newRow("pitch too low") << "2400" << "10" << "1" << "abc" << "10" << "The pitch is too low"
                                       << kHelixInitial;
        // A count no 64-bit integer holds is refused as it stands, never cast.
        QTest::newRow("turns too many to count")
            << "2400" << "1e300" << "1" << "0.25" << "1e300" << "At least 3 turns are required" << kHelixInitial;
        // 2^63 is one past the largest signed 64-bit value, so it is refused, and the field keeps
        // the digits exactly as typed.
        QTest::newRow("turns 2^63") << "2400" << "9223372036854775808" << "1" << "0.25" << "9223372036854775808"
                                    << "At least 3 turns are required" << kHelixInitial;
        // Results that overflow show the placeholder, not "inf".
        QTest::newRow("impedance overflows") << "2400" << "10" << "1e307" << "0.25" << "10" << ""
                                             << QStringList(6, QStringLiteral("-"));
    }

    void helixPress()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, turns);
        QFETCH(QString, ratio);
        QFETCH(QString, pitch);
        QFETCH(QString, turnsAfter);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        HelixWindow* window = testapp::open<HelixWindow>();
        // The first press fills the labels, so a refused second press has earlier results to leave
        // alone.
        window->button("PushButton1")->click();
        window->field("EditFieldFreq")->setText(frequency);
        window->field("EditFieldTurns")->setText(turns);
        window->field("EditFieldDiaRatio")->setText(ratio);
        window->field("EditFieldPitch")->setText(pitch);
        window->button("PushButton1")->click();
        QCOMPARE(window->field("EditFieldTurns")->text(), turnsAfter);
        // An empty message column means the press must record no message at all.
        QCOMPARE(testapp::recorder().messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(texts(window, kHelixLabels), shown);
    }

    // Pairs each Antennas menu item's name with the class of window it must open.
    void opensFromTheAntennasMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("quad") << "AntennasQuad" << "CubicQuadWindow";
        QTest::newRow("loop") << "AntennasLoopAntenna" << "LoopAntennaWindow";
        QTest::newRow("helix") << "AntennasHelical" << "HelixWindow";
    }

    void opensFromTheAntennasMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        // findOpen returns a null pointer unless a window of that class is open, so QVERIFY fails
        // when the item opens nothing.
        Menu::instance().item(item)->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(windowClass));
    }
};

QTEST_MAIN(TestQuadLoopHelixWindows)
#include "tst_quadloophelixwindows.moc"
