// The coax loss window: matched loss and extra loss of an SWR, live, for every cable; band
// presets; length units; and unusable input, which says "Not calculated".
#include "arithmetic/rfhelpers.h"
#include "lines/CoaxLossWindow.h"
#include "lines/coaxloss.h"
#include "lines/lineloss.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// NaN in an expected loss stands for the "Not calculated" text.
constexpr double kNotCalculated = std::numeric_limits<double>::quiet_NaN();
// Rows of LengthPopup.
constexpr int kFeet = 0, kMetres = 1;
const QString kAttenuation = QStringLiteral("Attenuation: ");
// The extra-loss label text carries two spaces before its value.
const QString kExtra = QStringLiteral("Extra attenuation due to SWR:  ");

// The matched loss the attenuation line shows, or NaN for "Not calculated".
double shownMatchedLoss(const CoaxLossWindow* window)
{
    const QString text = window->label("AttenuationText")->text();
    if (text == kAttenuation + QStringLiteral("Not calculated"))
        return kNotCalculated;
    bool ok = false;
    // Drops the "Attenuation: " prefix and the three characters of " dB". Text that does not fit
    // that pattern gives -1e300, which no expected loss matches.
    const double db = text.mid(kAttenuation.size()).chopped(3).toDouble(&ok);
    return ok && text.startsWith(kAttenuation) && text.endsWith(u" dB") ? db : -1e300;
}

// Tolerance of the ten significant digits of the default number text.
bool sameLoss(double shown, double expected)
{
    if (std::isnan(expected))
        return std::isnan(shown);
    // Relative tolerance of 1e-9, which turns into an absolute 1e-9 for losses below 1 dB.
    return qAbs(shown - expected) <= 1e-9 * std::max(1.0, qAbs(expected));
}

void verifyNoNonFinite(const QWidget* window)
{
    // Joins every visible text of the window and fails if any of them shows nan or inf in any
    // letter case.
    const QString shown = testapp::visibleTexts(window).join(u'\n');
    QVERIFY2(!shown.contains(u"nan", Qt::CaseInsensitive) && !shown.contains(u"inf", Qt::CaseInsensitive),
             qPrintable(shown));
}

} // namespace

class TestCoaxLoss : public WindowTest {
    Q_OBJECT
private slots:

    void openState()
    {
        const CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Transmission Line Loss Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(449, 237));
        QCOMPARE(window->popup("CablePopup")->currentIndex(), 0);
        QCOMPARE(window->popup("BandPopup")->currentText(), QStringLiteral("160m"));
        QCOMPARE(window->popup("LengthPopup")->currentText(), QStringLiteral("ft"));
        QCOMPARE(window->field("EditFreq")->text(), QStringLiteral("1.85"));
        QCOMPARE(window->field("LengthEdit")->text(), QStringLiteral("50"));
        QCOMPARE(window->field("SWREdit")->text(), QStringLiteral("1.5"));
        QCOMPARE(window->label("ImpedanceText")->text(), QStringLiteral("75 ohms"));
        // Row 0 is the 75-ohm cable over 50 ft at 1.85 MHz.
        QVERIFY(sameLoss(shownMatchedLoss(window), 0.18027791174898872));
        QCOMPARE(window->label("Attenuation2Text")->text(), kExtra + QStringLiteral("0.014 dB"));
    }

    void results_data()
    {
        QTest::addColumn<int>("lengthUnit");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("swr");
        QTest::addColumn<double>("matchedLoss");  // NaN: "Not calculated"
        QTest::addColumn<QString>("extraLoss");
        // The extra loss is cut down to three decimals, not rounded.
        QTest::newRow("open values") << kFeet << "50" << "1.85" << "1.5" << 0.18027791174898872 << "0.014 dB";
        // 50 m is 50 × 3.2808 ft, and the matched loss scales by the same factor: 0.18028 × 3.2808
        // = 0.59146 dB.
        QTest::newRow("50 metres") << kMetres << "50" << "1.85" << "1.5" << 0.5914629650557373 << "0.042 dB";
        // A negative length or frequency makes both lines "Not calculated".
        QTest::newRow("negative length") << kFeet << "-50" << "1.85" << "1.5" << kNotCalculated << "Not calculated";
        QTest::newRow("zero length") << kFeet << "0" << "1.85" << "1.5" << 0.0 << "0 dB";
        // Zero frequency gives zero loss on both lines, and an empty frequency reads the same way.
        QTest::newRow("zero frequency") << kFeet << "50" << "0" << "3" << 0.0 << "0 dB";
        QTest::newRow("empty frequency") << kFeet << "50" << "" << "3" << 0.0 << "0 dB";
        QTest::newRow("negative frequency") << kFeet << "50" << "-1.85" << "1.5" << kNotCalculated
                                            << "Not calculated";
        // An SWR of 1 or less, or one that is empty or not a number, still shows the matched loss
        // but no extra loss.
        QTest::newRow("SWR 1") << kFeet << "50" << "1.85" << "1" << 0.18027791174898872 << "Not calculated";
        QTest::newRow("SWR 0.5") << kFeet << "50" << "1.85" << "0.5" << 0.18027791174898872 << "Not calculated";
        QTest::newRow("SWR empty") << kFeet << "50" << "1.85" << "" << 0.18027791174898872 << "Not calculated";
        QTest::newRow("SWR not a number") << kFeet << "50" << "1.85" << "abc" << 0.18027791174898872
                                          << "Not calculated";
        // SWR 1.01 has an extra loss below 0.001 dB, which shows as 0 after being cut to three
        // decimals.
        QTest::newRow("SWR 1.01") << kFeet << "50" << "1.85" << "1.01" << 0.18027791174898872 << "0 dB";
        QTest::newRow("SWR 3") << kFeet << "50" << "1.85" << "3" << 0.18027791174898872 << "0.113 dB";
        QTest::newRow("SWR so high the load reflects fully")
            << kFeet << "50" << "1.85" << "1e300" << 0.18027791174898872 << "Not calculated";
        // 1e308 metres overflows once converted to feet, so neither line can be calculated.
        QTest::newRow("length overflows in feet") << kMetres << "1e308" << "1.85" << "1.5" << kNotCalculated
                                                  << "Not calculated";
        QTest::newRow("nearly loss-free line never shows a negative extra loss")
            << kFeet << "2.2387211385683377e-9" << "1.85" << "1.01" << 8.071839436988368e-12 << "0 dB";
    }

    void results()
    {
        QFETCH(int, lengthUnit);
        QFETCH(QString, length);
        QFETCH(QString, freq);
        QFETCH(QString, swr);
        QFETCH(double, matchedLoss);
        QFETCH(QString, extraLoss);
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        window->popup("LengthPopup")->setCurrentIndex(lengthUnit);
        window->field("LengthEdit")->setText(length);
        window->field("EditFreq")->setText(freq);
        window->field("SWREdit")->setText(swr);
        QVERIFY2(sameLoss(shownMatchedLoss(window), matchedLoss), qPrintable(window->label("AttenuationText")->text()));
        QCOMPARE(window->label("Attenuation2Text")->text(), kExtra + extraLoss);
        verifyNoNonFinite(window);
    }

    // Rounding puts the formula a hair below zero here; the window must not show -0.001.
    void roundingNeverMakesTheExtraLossNegative()
    {
        // Arguments are frequency, cable row and length in feet.
        const double matched = CalcCoaxLoss(1.85, 0, 2.2387211385683377e-9);
        QVERIFY(SWRLoss(matched, 1.01) < 0);
        // The lines helper clamps the slightly negative raw value to exactly 0.
        QCOMPARE(coaxLossLines(1.85, 0, 2.2387211385683377e-9, 1.01).extraLossDb, std::optional<double>(0.0));
    }

    // The unit re-reads the field; the text is not converted.
    void lengthUnitSwitch()
    {
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        window->popup("LengthPopup")->setCurrentIndex(kMetres);
        // Only the unit changes; the length text stays 50.
        QCOMPARE(window->field("LengthEdit")->text(), QStringLiteral("50"));
        QVERIFY(sameLoss(shownMatchedLoss(window), 0.5914629650557373));
        window->popup("LengthPopup")->setCurrentIndex(kFeet);
        QVERIFY(sameLoss(shownMatchedLoss(window), 0.18027791174898872));
        QCOMPARE(window->label("Attenuation2Text")->text(), kExtra + QStringLiteral("0.014 dB"));
    }

    void bandPresets_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("freq");
        const char* const presets[][2] = {{"160m", "1.9"}, {"80m", "3.75"}, {"40m", "7.2"}, {"20m", "14.2"},
                                          {"15m", "21.2"}, {"10m", "29"},   {"6m", "52"},   {"2m", "146"},
                                          {"440 MHz", "440"}, {"1296 MHz", "1296"}};
        for (int row = 0; row < 10; ++row)
            QTest::newRow(presets[row][0]) << row << presets[row][0] << presets[row][1];
    }

    void bandPresets()
    {
        QFETCH(int, row);
        QFETCH(QString, band);
        QFETCH(QString, freq);
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        QComboBox* bands = window->popup("BandPopup");
        // QComboBox signals only a change of index, so a different row is selected first to make
        // choosing `row` a real change.
        bands->setCurrentIndex(row == 0 ? 1 : 0);  // so that choosing `row` is a change
        bands->setCurrentIndex(row);
        QCOMPARE(bands->currentText(), band);
        QCOMPARE(window->field("EditFreq")->text(), freq);
        // The band preset only fills in the frequency, computed here with cable 0 over 50 ft.
        QVERIFY(sameLoss(shownMatchedLoss(window), CalcCoaxLoss(freq.toDouble(), 0, 50)));
        // Typing a frequency keeps the chosen band shown and still recomputes.
        window->field("EditFreq")->setText(QStringLiteral("5"));
        QCOMPARE(bands->currentText(), band);
        QVERIFY(sameLoss(shownMatchedLoss(window), CalcCoaxLoss(5, 0, 50)));
    }

    void allCablesListed()
    {
        const CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        const QComboBox* cables = window->popup("CablePopup");
        QCOMPARE(cables->count(), 29);
        for (int row = 0; row < cables->count(); ++row)
            QCOMPARE(cables->itemText(row), GetCoaxName(row));
        QCOMPARE(cables->itemText(0), QStringLiteral("Belden 8215 (RG-6A)"));
        QCOMPARE(cables->itemText(28), QStringLiteral("Andrew Heliax LDF6-50A"));
    }

    // Choosing row i computes with cable i, and rewrites both lines and the impedance at once.
    void cableChoice_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row <= kLastCableIndex; ++row)
            QTest::newRow(qPrintable(GetCoaxName(row))) << row;
    }

    void cableChoice()
    {
        QFETCH(int, row);
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        window->popup("CablePopup")->setCurrentIndex(row);
        QCOMPARE(window->label("ImpedanceText")->text(), QString::number(GetCoaxOhms(row)) + QStringLiteral(" ohms"));
        const double matched = CalcCoaxLoss(1.85, row, 50);
        QVERIFY(sameLoss(shownMatchedLoss(window), matched));
        // Mirrors how the window cuts the extra loss to three decimals before showing it.
        const double extra = std::floor(SWRLoss(matched, 1.5) * 1000) / 1000;
        QCOMPARE(window->label("Attenuation2Text")->text(), kExtra + QString::number(extra) + QStringLiteral(" dB"));
    }

    // Refilling the cable rows selects nothing and raises no change.
    void refillingCablesRaisesNoChange()
    {
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        window->popup("CablePopup")->setCurrentIndex(5);
        // Refilling the list leaves no row selected, yet the impedance and later results still use
        // cable 5.
        window->CablePopup_Open();
        QCOMPARE(window->popup("CablePopup")->count(), 29);
        QCOMPARE(window->popup("CablePopup")->currentIndex(), -1);
        QCOMPARE(window->label("ImpedanceText")->text(), QString::number(GetCoaxOhms(5)) + QStringLiteral(" ohms"));
        // Any edit recomputes, and the matched loss it shows is still cable 5's.
        window->field("SWREdit")->setText(QStringLiteral("2"));
        QVERIFY(sameLoss(shownMatchedLoss(window), CalcCoaxLoss(1.85, 5, 50)));
    }

    void oneWindowAtATime()
    {
        CoaxLossWindow* window = testapp::open<CoaxLossWindow>();
        window->field("SWREdit")->setText(QStringLiteral("3"));
        // A second open returns the window already open, with its typed SWR kept.
        QCOMPARE(testapp::open<CoaxLossWindow>(), window);
        QCOMPARE(window->field("SWREdit")->text(), QStringLiteral("3"));
        window->button("TheCloseButton")->click();
        // The window is only deleted once deferred deletes are processed; until then the registry
        // could still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("CoaxLossWindow")));
        // A new window starts from the opening values again.
        QCOMPARE(testapp::open<CoaxLossWindow>()->field("SWREdit")->text(), QStringLiteral("1.5"));
    }

    void opensFromToolsMenu()
    {
        // Triggering the Tools menu action is enough to open and register the window.
        Menu::instance().item(QStringLiteral("ToolsTransmissionLineLoss"))->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("CoaxLossWindow")));
    }
};

QTEST_MAIN(TestCoaxLoss)
#include "tst_coaxloss.moc"
