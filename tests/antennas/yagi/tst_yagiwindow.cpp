// The short Yagi window through its controls: the four designs' labels and bars, what shows at
// opening, bad and extreme frequencies, and that only Calculate recomputes.
#include "antennas/yagi/YagiWindow.h"
#include "platform/drawncontrols.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The result labels in the order the designs write them.
const QStringList kLineLabels{"DrivenLengthField", "Director1LengthField", "Spacing2Field",
                              "ReflectorLengthField", "Spacing1Field", "Director2LengthField",
                              "Spacing3Field", "Director3LengthField", "Spacing4Field",
                              "Director4LengthField", "Spacing5Field"};
// kBars and kTitles pair by index, so bar i and title i are expected to show or hide together.
// Both run driven, reflector, then directors 1 to 4.
const QStringList kBars{"DrivenRect", "ReflectorRect", "Director1Rect", "Director2Rect", "Director3Rect", "Director4Rect"};
const QStringList kTitles{"DrTitle", "RTitle", "D1Title", "D2Title", "D3Title", "D4Title"};

// There are 23 controls in all: 11 result labels, 6 bars and 6 titles. The 6-element design shows
// every one of them.
QStringList diagramControls() { return kLineLabels + kBars + kTitles; }

// Gives the shown names in the order of diagramControls(), so a newly opened window gives an empty
// list.
QStringList shownControls(const YagiWindow* w)
{
    QStringList shown;
    for (const QString& name : diagramControls())
        if (!w->control(name)->isHidden())
            shown << name;
    return shown;
}

// "<width> at <left>" for a shown bar, "hidden" for the others, in the order of kBars.
QStringList barsOf(const YagiWindow* w)
{
    QStringList bars;
    for (const QString& name : kBars) {
        const QRect box = w->control(name)->geometry();
        // A shown bar 194 wide with its left edge at x = 123 reads "194 at 123". A hidden bar
        // gives "hidden" whatever its geometry.
        bars << (w->control(name)->isHidden() ? QStringLiteral("hidden")
                                               : QStringLiteral("%1 at %2").arg(box.width()).arg(box.left()));
    }
    return bars;
}

// Reads only the first count labels in kLineLabels order. designs() passes the number of expected
// texts, so labels of rows a design does not use are not compared.
QStringList labelTexts(const YagiWindow* w, qsizetype count)
{
    QStringList texts;
    for (const QString& name : kLineLabels.mid(0, count))
        texts << w->label(name)->text();
    return texts;
}

// Both inputs are set before the click because editing them alone recomputes nothing. designRow is
// the popup index: the rows below use 0, 1, 2 and 3 for 2, 3, 4 and 6 elements.
void calculate(YagiWindow* w, const QString& frequency, int designRow)
{
    w->field("FreqField")->setText(frequency);
    w->popup("ElementsPopup")->setCurrentIndex(designRow);
    w->button("CalcButton")->click();
}

// Spacing results carry a "Spacing: " prefix that the element length results do not.
QString spacing(const char* line) { return QStringLiteral("Spacing: ") + QLatin1String(line); }

} // namespace

class TestYagiWindow : public WindowTest {
    Q_OBJECT
private slots:

    void opensWithTheTopLineOnly()
    {
        const YagiWindow* w = testapp::open<YagiWindow>();
        // The opening state is 146 MHz, the "4" popup entry and every diagram control hidden.
        QCOMPARE(w->windowTitle(), QStringLiteral("Yagi Antenna"));
        QCOMPARE(w->text("FreqField"), QStringLiteral("146"));
        QCOMPARE(w->popup("ElementsPopup")->currentText(), QStringLiteral("4"));
        QCOMPARE(shownControls(w), QStringList());
    }

    void designs_data()
    {
        QTest::addColumn<int>("designRow");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("texts");  // in the order of kLineLabels; the rest stay hidden
        QTest::addColumn<QStringList>("bars");
        // The 2-element row's metre figures carry up to ten significant digits. The other designs
        // show three decimals, which are cut rather than rounded.
        QTest::newRow("2 elements, metres uncut")
            << 0 << "146"
            << QStringList{"1 meters.   3 feet, 3.37 inches", "0.9493150685 meters.   3 feet, 1.37 inches",
                           spacing("0.3080821918 meters.   1 feet, 0.12 inches")}
            << QStringList{"194 at 123", "hidden", "184 at 128", "hidden", "hidden", "hidden"};
        QTest::newRow("3 elements, cut not rounded")
            << 1 << "146"
            << QStringList{"0.997 meters.   3 feet, 3.28 inches", "0.963 meters.   3 feet, 1.93 inches",
                           spacing("0.296 meters.   0 feet, 11.67 inches"), "1.027 meters.   3 feet, 4.43 inches",
                           spacing("0.296 meters.   0 feet, 11.67 inches")}
            << QStringList{"194 at 123", "199 at 120", "187 at 126", "hidden", "hidden", "hidden"};
        QTest::newRow("4 elements")
            << 2 << "146"
            << QStringList{"0.983 meters.   3 feet, 2.73 inches", "0.951 meters.   3 feet, 1.46 inches",
                           spacing("0.513 meters.   1 feet, 8.22 inches"), "1.01 meters.   3 feet, 3.77 inches",
                           spacing("0.411 meters.   1 feet, 4.19 inches"), "0.951 meters.   3 feet, 1.46 inches",
                           spacing("0.513 meters.   1 feet, 8.22 inches")}
            << QStringList{"191 at 124", "196 at 122", "185 at 127", "185 at 127", "hidden", "hidden"};
        QTest::newRow("6 elements at 14.2")
            << 3 << "14.2"
            << QStringList{"10.144 meters.   33 feet, 3.38 inches", "9.464 meters.   31 feet, 0.6 inches",
                           spacing("3.154 meters.   10 feet, 4.2 inches"), "10.461 meters.   34 feet, 3.88 inches",
                           spacing("3.154 meters.   10 feet, 4.2 inches"), "9.464 meters.   31 feet, 0.6 inches",
                           spacing("3.154 meters.   10 feet, 4.2 inches"), "9.464 meters.   31 feet, 0.6 inches",
                           spacing("3.154 meters.   10 feet, 4.2 inches"), "9.464 meters.   31 feet, 0.6 inches",
                           spacing("3.154 meters.   10 feet, 4.2 inches")}
            << QStringList{"192 at 124", "198 at 121", "179 at 130", "179 at 130", "179 at 130", "179 at 130"};
        // At 100000 MHz the spacings come out under a millimetre and show "0 meters". The bars
        // still match the 146 MHz 3-element row.
        QTest::newRow("3 elements at 100000 MHz, spacings under a millimetre")
            << 1 << "100000"
            << QStringList{"0.001 meters.   0 feet, 0.05 inches", "0.001 meters.   0 feet, 0.05 inches",
                           spacing("0 meters.   0 feet, 0.01 inches"), "0.001 meters.   0 feet, 0.05 inches",
                           spacing("0 meters.   0 feet, 0.01 inches")}
            << QStringList{"194 at 123", "199 at 120", "187 at 126", "hidden", "hidden", "hidden"};
    }
    void designs()
    {
        QFETCH(int, designRow);
        QFETCH(QString, frequency);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, bars);
        YagiWindow* w = testapp::open<YagiWindow>();
        calculate(w, frequency, designRow);
        QCOMPARE(labelTexts(w, texts.size()), texts);
        QCOMPARE(barsOf(w), bars);
        // Expected visibility is the first texts.size() labels plus each non-hidden bar with its
        // title. For 3 elements that is 5 + 3 + 3 = 11 controls.
        QStringList expectedShown = kLineLabels.mid(0, texts.size());
        for (qsizetype i = 0; i < kBars.size(); ++i)
            if (bars[i] != QLatin1String("hidden"))
                expectedShown << kBars[i] << kTitles[i];
        QStringList shown = shownControls(w);
        // Both lists are sorted because shownControls() keeps diagram order, while expectedShown
        // lists labels first and then bar and title pairs.
        shown.sort();
        expectedShown.sort();
        QCOMPARE(shown, expectedShown);
        // Every bar keeps a height of 8, shown or hidden.
        for (const QString& name : kBars)
            QCOMPARE(w->control(name)->height(), 8);
    }

    // The bars depend on the design alone, at any frequency that keeps them finite.
    void barsAreTheSameAtAnyFrequency_data()
    {
        QTest::addColumn<QString>("frequency");
        // These frequencies span from 0.001 to 1e300 MHz. Each must give the same bars as the
        // 6-element row at 14.2 MHz.
        for (const char* mhz : {"0.001", "432.1", "1e12", "1e300"})
            QTest::newRow(mhz) << QString::fromLatin1(mhz);
    }
    void barsAreTheSameAtAnyFrequency()
    {
        QFETCH(QString, frequency);
        YagiWindow* w = testapp::open<YagiWindow>();
        calculate(w, frequency, 3);
        QCOMPARE(barsOf(w), (QStringList{"192 at 124", "198 at 121", "179 at 130", "179 at 130", "179 at 130",
                                         "179 at 130"}));
    }

    // Bad or unusable frequencies give the view of a newly opened window and leave the inputs
    // and the hidden labels as they were; the next good press shows the design again.
    void badFrequencyHidesTheResults_data()
    {
        QTest::addColumn<QString>("frequency");
        // The list has an empty text, letters, zero, a negative, a value large enough to make the
        // results unusable (1e306) and a tiny one (1e-300). "%s" puts each text, quoted, into the
        // row name.
        for (const char* text : {"", "abc", "0", "-7", "1e306", "1e-300"})
            QTest::addRow("\"%s\"", text) << QString::fromLatin1(text);
    }
    void badFrequencyHidesTheResults()
    {
        QFETCH(QString, frequency);
        YagiWindow* w = testapp::open<YagiWindow>();
        // A good 6-element calculation first fills every label. This lets the test check that the
        // bad press leaves those texts untouched.
        calculate(w, QStringLiteral("14.2"), 3);
        const QStringList texts = labelTexts(w, kLineLabels.size());
        const QStringList bars = barsOf(w);

        calculate(w, frequency, 3);
        QCOMPARE(shownControls(w), QStringList());
        QCOMPARE(labelTexts(w, kLineLabels.size()), texts);
        // The field keeps the bad text exactly as typed, and the popup stays on "6".
        QCOMPARE(w->text("FreqField"), frequency);
        QCOMPARE(w->popup("ElementsPopup")->currentText(), QStringLiteral("6"));

        calculate(w, QStringLiteral("14.2"), 3);
        // The good press after the bad one shows all 23 controls again, with the same bars as
        // before.
        QCOMPARE(shownControls(w).size(), 23);
        QCOMPARE(barsOf(w), bars);
    }

    void onlyCalculateRecomputes()
    {
        YagiWindow* w = testapp::open<YagiWindow>();
        calculate(w, QStringLiteral("146"), 2);
        const QStringList texts = labelTexts(w, kLineLabels.size());
        const QStringList shown = shownControls(w);
        // The inputs change without a click. Both the label texts and the visibility must stay as
        // they were.
        w->field("FreqField")->setText(QStringLiteral("50"));
        w->popup("ElementsPopup")->setCurrentIndex(0);
        QCOMPARE(labelTexts(w, kLineLabels.size()), texts);
        QCOMPARE(shownControls(w), shown);
    }

    // A smaller design hides the rows it does not use; their bars keep the size they had.
    void hiddenBarsKeepTheirGeometry()
    {
        YagiWindow* w = testapp::open<YagiWindow>();
        calculate(w, QStringLiteral("146"), 3);
        // The window goes from 6 elements to 2. Bars the 2-element design hides keep the widths
        // the 6-element layout gave them.
        calculate(w, QStringLiteral("146"), 0);
        QCOMPARE(barsOf(w), (QStringList{"194 at 123", "hidden", "184 at 128", "hidden", "hidden", "hidden"}));
        for (const char* name : {"ReflectorRect", "Director2Rect", "Director4Rect"})
            QCOMPARE(w->control(QString::fromLatin1(name))->width(), name[0] == 'R' ? 198 : 179);
    }

    void asksAgainGiveTheSameWindowAndReopeningStartsAfresh()
    {
        YagiWindow* w = testapp::open<YagiWindow>();
        calculate(w, QStringLiteral("50"), 1);
        // While the window is alive, asking for it again returns the same object with its state
        // kept.
        QCOMPARE(testapp::open<YagiWindow>(), w);
        QCOMPARE(w->text("FreqField"), QStringLiteral("50"));
        QCOMPARE(shownControls(w).size(), 11);  // 3 elements: 5 labels, 3 bars, 3 titles

        w->close();
        // Flushing deferred deletions here destroys a window scheduled for deletion on close. The
        // next open() then builds a new one with the defaults.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const YagiWindow* reopened = testapp::open<YagiWindow>();
        QCOMPARE(reopened->text("FreqField"), QStringLiteral("146"));
        QCOMPARE(reopened->popup("ElementsPopup")->currentText(), QStringLiteral("4"));
        QCOMPARE(shownControls(reopened), QStringList());
        // Result labels start out as "-" until a calculation writes them.
        QCOMPARE(reopened->label("DrivenLengthField")->text(), QStringLiteral("-"));
    }
};

QTEST_MAIN(TestYagiWindow)
#include "tst_yagiwindow.moc"
