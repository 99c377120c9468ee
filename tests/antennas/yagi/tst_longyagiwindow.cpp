// The long Yagi window through its controls and menu commands: the state at opening, unit
// switching, Calculate with its list and its messages, the print-out (recorded, and printed to
// a real PDF file that is read back) and the MININEC file export.
#include "antennas/yagi/LongYagiWindow.h"
#include "antennas/yagi/longyagiprintout.h"
#include "platform/listbox.h"
#include "platform/printing.h"
#include "settings/appproperties.h"
#include "shell/menu.h"
#include "testfiles.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// Drives a LongYagiWindow the way a user would, by setting its fields and popups by object name,
// clicking its Calculate button or triggering the shared Menu items, and then checks what it
// shows. The helpers below read the results back: the three columns of the list, the texts drawn
// on a RecordingPageSink, the page sizes of a PDF and the lines of an exported file. Messages,
// print requests, the PDF path and the save-file name all go through testapp::recorder(), which a
// test sets before a command and reads after it. Menu commands follow the window in front, so
// tests that trigger them open the window with openInFront. App()->pageSetup is shared between
// tests, and cleanup puts it back.
constexpr int kGain = 0, kLength = 1;
// Indexes into the units popup, millimetres first; switching it converts the typed lengths in
// place.
constexpr int kMillimetres = 0, kInches = 1;
// Indexes into the boom popup, in the order its three materials are listed.
constexpr int kBonded = 0, kInsulated = 1, kNonMetallic = 2;

// At this frequency a wavelength is (very nearly) 1000 mm, so a boom typed in millimetres is
// its length in thousandths of a wavelength.
const QString kThousandMillimetreWave = QStringLiteral("299.793");

// Copies every list row as its three cells (element, length, spacing), so that a whole list can be
// compared, or kept and compared again after a later Calculate.
QList<QStringList> listRows(const LongYagiWindow* w)
{
    const ListBox* list = w->listBox("Listbox1");
    QList<QStringList> rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append({list->cell(row, 0), list->cell(row, 1), list->cell(row, 2)});
    return rows;
}

LongYagiWindow* openInFront()
{
    // The window is opened without being brought to the front of the WindowRegistry, so the File
    // menu commands stay disabled for it.
    LongYagiWindow* w = testapp::open<LongYagiWindow>();
    // Registering the window as the one in front is what enables File > Print and the MININEC
    // export for it, as fileCommandsOnlyWhileInFront checks.
    WindowRegistry::instance().broughtToFront(w);
    return w;
}

// Calculate is reached only through the button's click, so the test goes through the same
// connection a user does.
void calculate(LongYagiWindow* w) { w->button("PushButtonCalc")->click(); }

// A design in length mode: `boomMillimetres` at the frequency of a 1000 mm wavelength.
void calculateBoom(LongYagiWindow* w, const QString& boomMillimetres)
{
    // With 299.793 MHz every millimetre of boom is exactly a thousandth of a wavelength, so for
    // example "2190" means 2.19 wavelengths.
    w->field("EditFreq")->setText(kThousandMillimetreWave);
    w->popup("PopupInputType")->setCurrentIndex(kLength);
    w->field("EditInput")->setText(boomMillimetres);
    // Both element diameters become 5 mm, 0.005 wavelengths here, which lies well inside the 0.001
    // to 0.02 range that Calculate checks; the default of 1 mm would sit right on the lower bound.
    w->field("EditDrivenDia")->setText(QStringLiteral("5"));
    w->field("EditParasiticDia")->setText(QStringLiteral("5"));
    calculate(w);
}

// The item is looked up by its name in the single application Menu, and only its enabled state is
// read.
bool menuItemEnabled(const char* item) { return Menu::instance().item(QString::fromLatin1(item))->isEnabled(); }

// The size of every page of a PDF file, in points, in page order.
QList<QSize> pdfPageSizes(const QString& path)
{
    // Matches each page dictionary whose MediaBox starts at 0 0 and captures its width and height.
    // The lazy `[^>]*?` keeps a match inside one dictionary, so that one page cannot borrow the
    // MediaBox of the next. This depends on the page objects being written as uncompressed text.
    static const QRegularExpression page(
        QStringLiteral("/Type\\s*/Page\\b[^>]*?/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    QList<QSize> sizes;
    // Latin-1 maps every byte to one character, so binary stream data in the file cannot break the
    // decoding of the text around it.
    const QString text = QString::fromLatin1(fileBytes(path));
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Sizes are rounded to whole points, so a width written as 595.276 compares equal to the
        // 595 of A4.
        sizes.append(QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble())));
    }
    return sizes;
}

// The texts of a recorded page with their baselines, "x,y text".
QStringList textsOf(const QList<FigurePrimitive>& page)
{
    // Only text primitives are kept, in drawing order, so a page compares as a plain list of
    // strings; any lines or other shapes on the page are ignored.
    QStringList texts;
    for (const FigurePrimitive& drawn : page)
        if (drawn.kind == FigurePrimitive::Kind::Text)
            texts << QStringLiteral("%1,%2 %3").arg(drawn.from.x()).arg(drawn.from.y()).arg(drawn.text);
    return texts;
}

// A file that ends in a newline yields an empty last element; the export checks count on that.
QStringList fileLines(const QString& path) { return QString::fromUtf8(fileBytes(path)).split(u'\n'); }

QList<double> numbersOf(const QString& record)
{
    // Splits one comma-separated record of the exported file into numbers. Any field that is not a
    // number reads as 0, so "11,mm" yields 11 and 0.
    QList<double> numbers;
    for (const QString& field : record.split(u','))
        numbers << field.toDouble();
    return numbers;
}

// The number at the front of a list cell such as "59.454 mm".
double cellNumber(const QString& cell) { return cell.section(u' ', 0, 0).toDouble(); }

} // namespace

class TestLongYagiWindow : public WindowTest {
    Q_OBJECT
private slots:

    void cleanup()
    {
        // printsToPdfOnThePaperOfPageSetup sets the application's page layout; resetting it here
        // keeps later tests on the default paper.
        App()->pageSetup.reset();
        WindowTest::cleanup();
    }

    void opensWithItsDefaultsAndComputesNothing()
    {
        // Opened without Calculate, so the design is still empty and the list has no rows.
        const LongYagiWindow* w = testapp::open<LongYagiWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Long Yagi Design"));
        // Only the first 13 visible texts are compared, in the order testapp::visibleTexts returns
        // them, which mixes labels with the default entries "2450" and "12.2".
        QCOMPARE(testapp::visibleTexts(w).mid(0, 13),
                 (QStringList{"Frequency:", "dB (11.8 - 21.5)", "MHz", "Boom:", "Boom Diameter:", "mm", "Units:",
                              "Driven El Dia:", "Parasitic Dia:", "mm", "mm", "2450", "12.2"}));
        for (const auto& [name, text] : {std::pair{"EditBoomDiameter", "5"}, {"EditDrivenDia", "1"}, {"EditParasiticDia", "1"}})
            QCOMPARE(w->text(name), QString::fromLatin1(text));
        QCOMPARE(w->popup("PopupInputType")->currentText(), QStringLiteral("Gain:"));
        QCOMPARE(w->popup("PopupBoom")->currentText(), QStringLiteral("Non Metallic"));
        QCOMPARE(w->popup("PopupUnits")->currentText(), QStringLiteral("mm"));
        const ListBox* list = w->listBox("Listbox1");
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE((QStringList{list->heading(0), list->heading(1), list->heading(2)}),
                 (QStringList{"Element", "Length", "Spacing"}));
        QCOMPARE(w->F, 0.0);  // the design text of the field raises no change
        // A design with M of 0 is the empty one that the export writes with every length 0.
        QCOMPARE(w->design().M, 0);
    }

    void frequencyFieldKeepsTheWavelengths()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // A design is calculated first so that the test can show that editing the frequency
        // afterwards does not recalculate it.
        calculate(w);
        w->field("EditFreq")->setText(QStringLiteral("300"));
        QCOMPARE(w->F, 300.0);
        // MM follows F on every edit: 999.31 at 300 MHz gives MM times F equal to 299793, the same
        // product that makes 299.793 MHz give 1000 mm.
        QVERIFY(qAbs(w->MM - 999.31) < 1e-9);
        QVERIFY(qAbs(w->INCH - 39.343) < 1e-9);
        w->field("EditFreq")->clear();
        // An empty field reads as 0, and no message is raised; only Calculate and the export check
        // the frequency.
        QCOMPARE(w->F, 0.0);
        // With F at 0 the division gives an infinite wavelength and not an error.
        QVERIFY(std::isinf(w->MM));
        QCOMPARE(listRows(w).size(), 21);
        // The list still shows the design made at 2450 MHz, because only Calculate refills it.
        QCOMPARE(listRows(w)[0][1], QStringLiteral("2450 MHz"));
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void unitChangeConvertsTheTypedLengths()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // Going to inches divides each length field by 25.4: 5 mm becomes 0.1968503937 and 1 mm
        // becomes 0.03937007874, written to ten significant digits.
        w->popup("PopupUnits")->setCurrentIndex(kInches);
        for (const char* name : {"StaticBoomDiaUnits", "StaticDrivenDiaUnits", "StaticParasiticDiaUnits"})
            QCOMPARE(w->text(name), QStringLiteral("inches"));
        QCOMPARE(w->text("EditBoomDiameter"), QStringLiteral("0.1968503937"));
        QCOMPARE(w->text("EditDrivenDia"), QStringLiteral("0.03937007874"));
        QCOMPARE(w->text("EditParasiticDia"), QStringLiteral("0.03937007874"));
        QCOMPARE(w->text("EditInput"), QStringLiteral("12.2"));  // a gain is no length
        QCOMPARE(w->text("StaticInputUnits"), QStringLiteral("dB (11.8 - 21.5)"));

        // An empty field converts as 0, so it comes back as "0" and not as an empty text.
        w->field("EditDrivenDia")->clear();
        w->popup("PopupUnits")->setCurrentIndex(kMillimetres);
        // The boom diameter returns to exactly "5" after one round trip, because the converted
        // text kept all of its digits.
        QCOMPARE(w->text("EditBoomDiameter"), QStringLiteral("5"));
        QCOMPARE(w->text("EditDrivenDia"), QStringLiteral("0"));
        QCOMPARE(w->text("StaticParasiticDiaUnits"), QStringLiteral("mm"));
    }

    // The fields hold the whole converted text, whatever digits they draw, so a length comes back
    // exact after any number of round trips, in the fields and in the list.
    void unitRoundTripsComeBackExact()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        for (int trip = 0; trip < 5; ++trip) {
            w->popup("PopupUnits")->setCurrentIndex(kInches);
            w->popup("PopupUnits")->setCurrentIndex(kMillimetres);
        }
        const QStringList diameters{w->text("EditBoomDiameter"), w->text("EditDrivenDia"), w->text("EditParasiticDia")};
        QCOMPARE(diameters, (QStringList{"5", "1", "1"}));
        // The list's boom-diameter cell shows the same exact "5 mm" as the field after ten unit
        // changes.
        calculate(w);
        QCOMPARE(listRows(w)[2][1], QStringLiteral("5 mm"));
    }

    void lengthInputFollowsTheUnit()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // Once the input is a length, its unit label follows the units popup: "mm" here.
        w->popup("PopupInputType")->setCurrentIndex(kLength);
        QCOMPARE(w->text("StaticInputUnits"), QStringLiteral("mm"));
        w->field("EditInput")->setText(QStringLiteral("1000"));
        w->popup("PopupUnits")->setCurrentIndex(kInches);
        // 1000 mm over 25.4 gives 39.37007874 inches, so a length input is converted like the
        // diameters.
        QCOMPARE(w->text("EditInput"), QStringLiteral("39.37007874"));
        QCOMPARE(w->text("StaticInputUnits"), QStringLiteral("inches"));
        w->popup("PopupInputType")->setCurrentIndex(kGain);
        QCOMPARE(w->text("StaticInputUnits"), QStringLiteral("dB (11.8 - 21.5)"));
        // Going back to a gain only changes the label; the inch text stays as it was and is now
        // read as decibels.
        QCOMPARE(w->text("EditInput"), QStringLiteral("39.37007874"));
    }

    // A value so large that the conversion overflows keeps its text rather than showing "inf".
    void unitChangeNeverWritesInfinity()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        w->popup("PopupUnits")->setCurrentIndex(kInches);
        // 1e308 inches times 25.4 is about 2.5e309, which is more than a double holds, so the
        // conversion would give infinity.
        w->field("EditBoomDiameter")->setText(QStringLiteral("1e308"));
        w->popup("PopupUnits")->setCurrentIndex(kMillimetres);
        QCOMPARE(w->text("EditBoomDiameter"), QStringLiteral("1e308"));
    }

    void calculateFillsTheList_data()
    {
        QTest::addColumn<int>("boom");
        QTest::addColumn<int>("unit");
        // Rows 1, 2 and 7 of the list hold the boom material, the boom diameter and the correction
        // factor that material gives.
        QTest::addColumn<QStringList>("boomRows");    // rows 1, 2 and 7: material, diameter, correction
        QTest::addColumn<QStringList>("reflector");
        QTest::addColumn<QStringList>("lastDirector");
        QTest::newRow("starting values") << kNonMetallic << kMillimetres
                                         << QStringList{"Non Metallic", "5 mm", "0.0000"}
                                         << QStringList{"Reflector", "59.454 mm", "0.000 mm"}
                                         << QStringList{"Parasitic Element 9", "48.376 mm", "304.688 mm"};
        // With a 5 mm boom the bonded correction of 0.6472 matches the 3.235 mm that the reflector
        // gains over the non-metallic 59.454 mm; the last director gains the same 3.236 mm.
        QTest::newRow("bonded") << kBonded << kMillimetres
                                << QStringList{"Metal - Bonded Elements", "5 mm", "0.6472"}
                                << QStringList{"Reflector", "62.689 mm", "0.000 mm"}
                                << QStringList{"Parasitic Element 9", "51.612 mm", "304.688 mm"};
        // The insulated correction is half the bonded one, and so is the growth of the reflector,
        // 61.071 less 59.454, or 1.617 mm.
        QTest::newRow("insulated") << kInsulated << kMillimetres
                                   << QStringList{"Metal - Insulated Elements", "5 mm", "0.3236"}
                                   << QStringList{"Reflector", "61.071 mm", "0.000 mm"}
                                   << QStringList{"Parasitic Element 9", "49.994 mm", "304.688 mm"};
        // In inches the boom-diameter row shows the field's full text with "inches", while the
        // element rows use three decimals and "inch": 59.454 mm over 25.4 is 2.341.
        QTest::newRow("inches") << kNonMetallic << kInches
                                << QStringList{"Non Metallic", "0.1968503937 inches", "0.0000"}
                                << QStringList{"Reflector", "2.341 inch", "0.000 inch"}
                                << QStringList{"Parasitic Element 9", "1.905 inch", "11.996 inch"};
    }
    void calculateFillsTheList()
    {
        QFETCH(int, boom);
        QFETCH(int, unit);
        QFETCH(QStringList, boomRows);
        QFETCH(QStringList, reflector);
        QFETCH(QStringList, lastDirector);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        w->popup("PopupBoom")->setCurrentIndex(boom);
        w->popup("PopupUnits")->setCurrentIndex(unit);
        calculate(w);
        const QList<QStringList> rows = listRows(w);
        // 21 rows are the ten rows of the heading block followed by the reflector, the driven
        // element and nine directors.
        QCOMPARE(rows.size(), 21);
        QCOMPARE(rows[0], (QStringList{"Frequency: ", "2450 MHz", ""}));
        QCOMPARE((QStringList{rows[1][1], rows[2][1], rows[7][1]}), boomRows);
        // 12.29 dB is the gain of the design the default 12.2 dB entry produces, not the typed
        // value.
        QCOMPARE(rows[6], (QStringList{"Estimated Gain: ", "12.29 dB", ""}));
        QCOMPARE(rows[10], reflector);
        QCOMPARE(rows.last(), lastDirector);
        // The spacing of the last director is the boom length shown in row 5, so the boom ends at
        // the last element.
        QCOMPARE(rows.last()[2], rows[5][1]);
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // Between about 38.6 and 39 wavelengths every spacing step fits: the design takes all 100
    // directors.
    void longestBoomsTakeEveryDirector_data()
    {
        QTest::addColumn<QString>("boomMillimetres");
        QTest::newRow("38.7 wavelengths") << "38700";
        QTest::newRow("39 wavelengths, less a hair") << "38999.99";
    }
    void longestBoomsTakeEveryDirector()
    {
        QFETCH(QString, boomMillimetres);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // 38700 and 38999.99 mm are 38.7 and just under 39 wavelengths at this frequency, both
        // inside the accepted 2.2 to 39 range.
        calculateBoom(w, boomMillimetres);
        QVERIFY2(testapp::recorder().messages.isEmpty(), qPrintable(testapp::recorder().messages.join(u'\n')));
        const QList<QStringList> rows = listRows(w);
        // 112 rows are the ten heading rows, the reflector, the driven element and 100 directors.
        QCOMPARE(rows.size(), 112);
        // Both typed lengths give the same design, whose boom, up to the 100th director, is 38815
        // mm, shorter than what was typed.
        QCOMPARE(rows[5][1], QStringLiteral("38815.000 mm"));
        QCOMPARE(rows[6][1], QStringLiteral("21.60 dB"));
        QCOMPARE(rows.last()[0], QStringLiteral("Parasitic Element 100"));
        QCOMPARE(rows.last()[2], QStringLiteral("38815.000 mm"));
    }

    // A rejected input shows its message and leaves the earlier design and list as they were.
    void rejectedInputKeepsTheEarlierDesign_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boom");
        QTest::addColumn<QString>("message");
        QTest::newRow("no frequency") << "EditFreq" << "" << kNonMetallic << "The frequency must be greater than 0 MHz";
        QTest::newRow("negative frequency") << "EditFreq" << "-2450" << kNonMetallic
                                            << "The frequency must be greater than 0 MHz";
        QTest::newRow("gain too high") << "EditInput" << "21.51" << kNonMetallic
                                       << "The gain is out of the allowed range (11.8 to 21.5 dB)";
        QTest::newRow("negative boom") << "EditBoomDiameter" << "-5" << kBonded
                                       << "The boom diameter must not be negative, your entry was -0.04086152779 wavelengths";
        QTest::newRow("boom too thick") << "EditBoomDiameter" << "10" << kInsulated
                                        << "The boom diameter must be less than 0.06 wavelengths, your entry was 0.08172305558 wavelengths";
        QTest::newRow("negative driven element") << "EditDrivenDia" << "-1" << kNonMetallic
                                                 << "The driven element diameter must be between 0.001 and 0.02 wavelengths, your entry was -0.008172305558 wavelengths";
        QTest::newRow("parasitic too thick") << "EditParasiticDia" << "3" << kNonMetallic
                                             << "The parasitic element diameter must be between 0.001 and 0.02 wavelengths, your entry was 0.02451691667 wavelengths";
    }
    void rejectedInputKeepsTheEarlierDesign()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, boom);
        QFETCH(QString, message);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // A first good design is made with the defaults, so that there is a list and a reflector
        // length that the rejected input must leave unchanged.
        calculate(w);
        const QList<QStringList> rows = listRows(w);
        const double reflector = w->design().R;

        w->popup("PopupBoom")->setCurrentIndex(boom);
        // Each rejected value is given in millimetres at 2450 MHz, where a wavelength is 299793 /
        // 2450, about 122.36 mm; so -5 mm reports -0.04086152779 wavelengths and 10 mm reports
        // 0.08172305558.
        w->field(field)->setText(text);
        calculate(w);
        // Each row also switches the boom material, so the diameter checks are seen for every
        // material; the message alone is expected.
        QCOMPARE(testapp::recorder().messages, QStringList{message});
        QCOMPARE(listRows(w), rows);
        QCOMPARE(w->design().R, reflector);
    }

    void lengthMessageReportsWavelengths()
    {
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // 2190 mm is 2.19 wavelengths here, just under the lower bound of 2.2.
        calculateBoom(w, QStringLiteral("2190"));
        QCOMPARE(testapp::recorder().messages,
                 QStringList{"The length, 2.19 wavelengths, is out of the allowed range (2.2 to 39 wavelengths)"});
        // No design had been made before, so a rejected length leaves the list empty.
        QCOMPARE(listRows(w).size(), 0);
    }

    // At a very high frequency a typed length can be more wavelengths than a number holds: the
    // message says so in words, with the check's own wording around them.
    void entryTooManyWavelengthsIsSaidInWords_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("boom");
        QTest::addColumn<QStringList>("typed");  // "field=text"
        QTest::addColumn<QString>("message");
        const QString tooMany = QStringLiteral(", your entry is too many wavelengths to show at this frequency");
        // At 1e20 MHz a wavelength is about 3e-15 mm, so 1e300 mm is about 3.3e314 wavelengths,
        // beyond the largest double of about 1.8e308.
        QTest::newRow("length") << "1e20" << kMillimetres << kLength << kNonMetallic << QStringList{"EditInput=1e300"}
                                << "The length is out of the allowed range (2.2 to 39 wavelengths)" + tooMany;
        QTest::newRow("negative length") << "1e20" << kMillimetres << kLength << kNonMetallic
                                         << QStringList{"EditInput=-1e300"}
                                         << "The length is out of the allowed range (2.2 to 39 wavelengths)" + tooMany;
        // At 1e6 MHz a wavelength is about 0.0118 inch, from INCH at 300 MHz scaled by 300/1e6, so
        // 1e307 inches is about 8.5e308 wavelengths and overflows too.
        QTest::newRow("length in inches at 1 THz") << "1e6" << kInches << kLength << kNonMetallic
                                                   << QStringList{"EditInput=1e307"}
                                                   << "The length is out of the allowed range (2.2 to 39 wavelengths)" + tooMany;
        QTest::newRow("boom diameter") << "1e20" << kMillimetres << kGain << kBonded << QStringList{"EditBoomDiameter=1e300"}
                                       << "The boom diameter must be less than 0.06 wavelengths" + tooMany;
        QTest::newRow("negative boom diameter") << "1e20" << kInches << kGain << kInsulated
                                                << QStringList{"EditBoomDiameter=-1e300"}
                                                << "The boom diameter must not be negative" + tooMany;
        QTest::newRow("driven element") << "1e20" << kMillimetres << kGain << kNonMetallic << QStringList{"EditDrivenDia=1e300"}
                                        << "The driven element diameter must be between 0.001 and 0.02 wavelengths" + tooMany;
        // The driven diameter is first brought inside its range, since 1.5e-17 mm is about 0.005
        // wavelengths at this frequency, so that the check reaches the parasitic diameter.
        QTest::newRow("parasitic element") << "1e20" << kMillimetres << kGain << kNonMetallic
                                           << QStringList{"EditDrivenDia=1.5e-17", "EditParasiticDia=-1e300"}
                                           << "The parasitic element diameter must be between 0.001 and 0.02 wavelengths" + tooMany;
        // A number of wavelengths that fits is still written as a number.
        QTest::newRow("driven element that fits") << "1e20" << kMillimetres << kGain << kNonMetallic
                                                  << QStringList{"EditDrivenDia=1"}
                                                  << "The driven element diameter must be between 0.001 and 0.02 wavelengths, your entry was 3.335634921e+14 wavelengths";
    }
    void entryTooManyWavelengthsIsSaidInWords()
    {
        QFETCH(QString, frequency);
        QFETCH(int, unit);
        QFETCH(int, input);
        QFETCH(int, boom);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        // The units, input type and boom are set before any text is typed, so that a unit change
        // cannot convert the texts this test types.
        w->popup("PopupUnits")->setCurrentIndex(unit);
        w->popup("PopupInputType")->setCurrentIndex(input);
        w->popup("PopupBoom")->setCurrentIndex(boom);
        w->field("EditFreq")->setText(frequency);
        for (const QString& entry : typed)
            w->field(entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
        calculate(w);
        QCOMPARE(testapp::recorder().messages, QStringList{message});
        QCOMPARE(listRows(w).size(), 0);
    }

    void fileCommandsOnlyWhileInFront()
    {
        LongYagiWindow* w = openInFront();
        QVERIFY(menuItemEnabled("FilePrint"));
        QVERIFY(menuItemEnabled("FileSaveMININECFile"));
        // Showing another window moves the front of the registry away, which disables both File
        // commands for the long Yagi window.
        showWindow(QStringLiteral("YagiWindow"));
        QVERIFY(!menuItemEnabled("FilePrint"));
        QVERIFY(!menuItemEnabled("FileSaveMININECFile"));
        WindowRegistry::instance().broughtToFront(w);
        QVERIFY(menuItemEnabled("FilePrint"));
        w->close();
        // After every window has closed, nothing is in front and the export command stays
        // disabled.
        testapp::closeAllWindows();
        QVERIFY(!menuItemEnabled("FileSaveMININECFile"));
    }

    // Rows as many as a design gives, on a page of 705 points and more: 43 rows a page from
    // y = 72, the title and headings on the first page only, no blank page at the end.
    void printOutLayout_data()
    {
        QTest::addColumn<QString>("boomMillimetres");  // empty: no calculation
        QTest::addColumn<QList<int>>("rowsPerPage");
        QTest::newRow("no rows") << "" << QList<int>{0};
        // Each boom length was chosen to give the row count named in its row, ten heading rows
        // plus the elements of the design.
        QTest::newRow("21 rows") << "2490" << QList<int>{21};
        QTest::newRow("43 rows, one full page") << "11200" << QList<int>{43};
        QTest::newRow("44 rows") << "11600" << QList<int>{43, 1};
        QTest::newRow("86 rows, two full pages") << "28400" << QList<int>{43, 43};
        QTest::newRow("109 rows") << "37615" << QList<int>{43, 43, 23};
    }
    void printOutLayout()
    {
        QFETCH(QString, boomMillimetres);
        QFETCH(QList<int>, rowsPerPage);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        if (!boomMillimetres.isEmpty())
            calculateBoom(w, boomMillimetres);
        const QList<QStringList> rows = listRows(w);
        // 705 points fit exactly 43 rows: the last one sits at y = 72 + 15 × 42 = 702, and the
        // next, at 717, would pass the bottom of the page.
        RecordingPageSink sink(QSize(540, 705));
        drawLongYagiPrintOut(sink, *w->listBox("Listbox1"));

        QCOMPARE(sink.pageCount(), rowsPerPage.size());
        // The title at y 42 and the column headings at y 57 come before the first row at y 72, in
        // the same columns at x 72, 252 and 396 that the cells use.
        const QStringList heading{"72,42 Long Yagi Design", "72,57 Element", "252,57 Length", "396,57 Spacing"};
        qsizetype row = 0;
        for (int page = 0; page < sink.pageCount(); ++page) {
            QStringList expected = page == 0 ? heading : QStringList();
            for (int onPage = 0; onPage < rowsPerPage[page]; ++onPage, ++row) {
                // Every page starts its rows again at y 72 and steps 15 points a row, whether it
                // is the first page or not.
                const int y = 72 + 15 * onPage;
                expected << QStringLiteral("72,%1 %2").arg(y).arg(rows[row][0])
                         << QStringLiteral("252,%1 %2").arg(y).arg(rows[row][1])
                         << QStringLiteral("396,%1 %2").arg(y).arg(rows[row][2]);
            }
            QCOMPARE(textsOf(sink.page(page)), expected);
        }
        // Every list row is printed once, in order, so the counter ends at the number of rows.
        QCOMPARE(row, rows.size());
    }

    // A shorter printable area breaks earlier: no row reaches below the bottom of the page.
    void shortPagesBreakEarlier_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pages");
        // With 523 points, a row fits while y + 3 ≤ 523, so rows run from y 72 to 507, 30 a page,
        // and 109 rows need 30, 30, 30 and 19 on four pages.
        QTest::newRow("A4 landscape") << 523 << 4;  // 30 rows a page
        // With 360 points, the last row that fits is at y 357, which gives 20 rows a page and six
        // pages for 109 rows.
        QTest::newRow("postcard") << 360 << 6;      // 20 rows a page
        // Even the first row at y 72 does not fit in 40 points, yet each page still takes one row,
        // so 109 rows give 109 pages.
        QTest::newRow("smaller than the first row") << 40 << 109;
    }
    void shortPagesBreakEarlier()
    {
        QFETCH(int, height);
        QFETCH(int, pages);
        LongYagiWindow* w = testapp::open<LongYagiWindow>();
        calculateBoom(w, QStringLiteral("37615"));
        RecordingPageSink sink(QSize(700, height));
        drawLongYagiPrintOut(sink, *w->listBox("Listbox1"));
        QCOMPARE(sink.pageCount(), pages);
        int printed = 0;
        for (int page = 0; page < sink.pageCount(); ++page)
            for (const FigurePrimitive& drawn : sink.page(page)) {
                // Texts above y 72 are the title and the headings; only the rows are counted, each
                // by its first cell at x 72.
                if (drawn.kind != FigurePrimitive::Kind::Text || drawn.from.y() < 72)
                    continue;
                printed += drawn.from.x() == 72;
                // The bottom check is skipped on pages shorter than 75 points, where even the
                // first row, with y + 3 = 75, cannot fit.
                if (height >= 75)
                    QVERIFY(drawn.from.y() + 3 <= height);
            }
        QCOMPARE(printed, 109);
    }

    // Printed through File > "Print..." to a real PDF file, on the paper Page Setup chose.
    void printsToPdfOnThePaperOfPageSetup_data()
    {
        QTest::addColumn<QString>("boomMillimetres");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("pageSize");
        // Page sizes in points, rounded as pdfPageSizes reads them.
        const QSize a4(595, 842), a4Landscape(842, 595);
        QTest::newRow("no rows") << "" << int(QPageLayout::Portrait) << 1 << a4;
        QTest::newRow("43 rows") << "11200" << int(QPageLayout::Portrait) << 1 << a4;
        // With 36-point margins A4 portrait leaves 770 points of height, which is room for 47 rows
        // a page, so 109 rows need three pages.
        QTest::newRow("109 rows") << "37615" << int(QPageLayout::Portrait) << 3 << a4;
        // Landscape A4 leaves 595 − 72 = 523 points, the same height as the "A4 landscape" row of
        // shortPagesBreakEarlier, and so the same four pages.
        QTest::newRow("109 rows, landscape") << "37615" << int(QPageLayout::Landscape) << 4 << a4Landscape;
    }
    void printsToPdfOnThePaperOfPageSetup()
    {
        QFETCH(QString, boomMillimetres);
        QFETCH(int, orientation);
        QFETCH(int, pages);
        QFETCH(QSize, pageSize);
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        if (!boomMillimetres.isEmpty())
            calculateBoom(w, boomMillimetres);
        App()->pageSetup = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Orientation(orientation),
                                       QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        // The recorder's print dialog directs the output to this PDF file, which the test then
        // reads back.
        testapp::recorder().printPdfPath = dir.filePath(QStringLiteral("design.pdf"));

        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        // Exactly one print dialog was asked for, and the page sizes read from the file show both
        // the page count and the paper used.
        QCOMPARE(testapp::recorder().printRequests, 1);
        QCOMPARE(pdfPageSizes(testapp::recorder().printPdfPath), QList<QSize>(pages, pageSize));
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void cancelledPrintPrintsNothing()
    {
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        calculate(w);
        // A refused print dialog must end the command without writing a file or showing a message,
        // and the design in the list stays as it was.
        testapp::recorder().printAccepted = false;
        testapp::recorder().printPdfPath = dir.filePath(QStringLiteral("design.pdf"));
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(testapp::recorder().printRequests, 1);
        QVERIFY(!QFile::exists(testapp::recorder().printPdfPath));
        QVERIFY(testapp::recorder().messages.isEmpty());
        QCOMPARE(listRows(w).size(), 21);
    }

    void failedPrintSaysSo()
    {
        QTemporaryDir dir;
        openInFront();
        // The folder "no such folder" does not exist inside the temporary directory, so the PDF
        // cannot be opened for writing.
        testapp::recorder().printPdfPath = dir.filePath(QStringLiteral("no such folder/design.pdf"));
        // The expected Qt warning is ignored so that it does not fail the test; only the window's
        // own message is checked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));  // Qt's own report
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(testapp::recorder().messages, QStringList{"The design could not be printed."});
    }

    // Every wire of the file matches its row in the list: length (x2 - x1), position (y) and
    // diameter; reflector and directors carry the parasitic diameter.
    void exportedFileMatchesTheList_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("unitWord");
        QTest::addColumn<QString>("drivenDiameter");
        QTest::newRow("millimetres") << kMillimetres << "mm" << "0.9";
        QTest::newRow("inches") << kInches << "inches" << "0.035";
    }
    void exportedFileMatchesTheList()
    {
        QFETCH(int, unit);
        QFETCH(QString, unitWord);
        QFETCH(QString, drivenDiameter);
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        w->popup("PopupUnits")->setCurrentIndex(unit);
        // A driven diameter different from the parasitic one makes the driven wire, the second
        // one, show up in the diameter field of the file.
        w->field("EditDrivenDia")->setText(drivenDiameter);
        calculate(w);
        testapp::recorder().saveFileName = dir.filePath(QStringLiteral("yagi.ANT"));
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        QCOMPARE(testapp::recorder().saveFileSuggestions, QStringList{"Untitled.ANT"});
        QVERIFY(testapp::recorder().messages.isEmpty());

        const QStringList lines = fileLines(testapp::recorder().saveFileName);
        const QList<QStringList> rows = listRows(w);
        // Four heading lines, eleven wires, three closing lines and the empty string after the
        // final newline.
        QCOMPARE(lines.size(), 9 + 9 + 1);  // the last line ends in a newline too
        // The fourth line gives the number of wires, 11 for reflector, driven element and nine
        // directors, followed by the unit word.
        QCOMPARE(lines.mid(0, 4), (QStringList{"Long Yagi", "Free Space", "2450 MHz", "11," + unitWord}));
        QCOMPARE(lines.mid(15), (QStringList{"1 sources", "14,100,0", "0 loads", ""}));
        for (int wire = 0; wire < 11; ++wire) {
            // Wire lines follow the heading lines in list order, so wire i belongs to list row 10
            // + i.
            const QList<double> n = numbersOf(lines[4 + wire]);
            const QStringList& row = rows[10 + wire];
            QCOMPARE(n.size(), 8);
            QCOMPARE(n[0], 10.0);
            // Each wire is centred on x = 0, so its length x2 − x1 equals twice x2; the cells show
            // three decimals, hence the 0.0005 tolerance.
            QCOMPARE(n[1], -n[4]);
            QVERIFY2(qAbs(n[4] - n[1] - cellNumber(row[1])) <= 0.0005, qPrintable(lines[4 + wire]));
            QVERIFY2(qAbs(n[2] - cellNumber(row[2])) <= 0.0005, qPrintable(lines[4 + wire]));
            QCOMPARE(n[5], n[2]);
            // y is the same at both ends, equal to the element's spacing, and z is 0 at both ends,
            // so each wire lies across the boom in one plane.
            QCOMPARE((QList<double>{n[3], n[6]}), (QList<double>{0, 0}));
            // The second wire is the driven element; every other wire carries the parasitic
            // diameter, read back from the field as a number.
            QCOMPARE(n[7], wire == 1 ? w->number("EditDrivenDia") : w->number("EditParasiticDia"));
        }
    }

    // The file holds the last design at the frequency now typed; before any design, its
    // nine lines with every length 0.
    void exportUsesTheFrequencyNowTyped()
    {
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        testapp::recorder().saveFileName = dir.filePath(QStringLiteral("empty.ANT"));
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        // Before any calculation the file holds two wires of zero length, with 1 in the diameter
        // field, and "2,mm" as its wire count and unit.
        QCOMPARE(fileLines(testapp::recorder().saveFileName),
                 (QStringList{"Long Yagi", "Free Space", "2450 MHz", "2,mm", "10,0,0,0,0,0,0,1", "10,0,0,0,0,0,0,1",
                              "1 sources", "14,100,0", "0 loads", ""}));

        calculate(w);
        testapp::recorder().saveFileName = dir.filePath(QStringLiteral("2450.ANT"));
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        // The frequency is halved without calculating again; the exported design is rescaled to
        // the frequency now typed.
        w->field("EditFreq")->setText(QStringLiteral("1225"));
        testapp::recorder().saveFileName = dir.filePath(QStringLiteral("1225.ANT"));
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        const QStringList at2450 = fileLines(dir.filePath(QStringLiteral("2450.ANT")));
        const QStringList at1225 = fileLines(dir.filePath(QStringLiteral("1225.ANT")));
        QCOMPARE(at1225[2], QStringLiteral("1225 MHz"));
        QCOMPARE(at1225.size(), at2450.size());
        for (int line = 4; line < 15; ++line) {
            const QList<double> before = numbersOf(at2450[line]), after = numbersOf(at1225[line]);
            for (int i = 1; i <= 5; ++i)
                QVERIFY(qAbs(after[i] - 2 * before[i]) <= 1e-8 * qAbs(after[i]));
        }
    }

    void exportRefusesAFrequencyOfZeroOrLess_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::newRow("empty") << "";
        QTest::newRow("negative") << "-145";
    }
    void exportRefusesAFrequencyOfZeroOrLess()
    {
        QFETCH(QString, frequency);
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        calculate(w);
        // A bad frequency typed after a good design is still refused, because the export reads the
        // field at the time of saving.
        w->field("EditFreq")->setText(frequency);
        testapp::recorder().saveFileName = dir.filePath(QStringLiteral("yagi.ANT"));
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        QCOMPARE(testapp::recorder().messages, QStringList{"The frequency must be greater than 0 MHz"});
        // The check comes before the save dialog, so no file name was suggested and no file was
        // written.
        QVERIFY(testapp::recorder().saveFileSuggestions.isEmpty());
        QVERIFY(!QFile::exists(testapp::recorder().saveFileName));
    }

    void exportReplacesAFileOrSaysWhyItCannot()
    {
        QTemporaryDir dir;
        LongYagiWindow* w = openInFront();
        const QString path = dir.filePath(QStringLiteral("yagi.ANT"));
        QVERIFY(writeFile(path, "an older file\n"));

        // An empty save name is how the recorder's dialog reports a cancel, so the older file must
        // remain byte for byte.
        testapp::recorder().saveFileName.clear();  // cancelled
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        QCOMPARE(fileBytes(path), QByteArray("an older file\n"));

        calculate(w);
        testapp::recorder().saveFileName = path;
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        // The earlier text is replaced by a whole design of 19 split lines, as in
        // exportedFileMatchesTheList.
        QCOMPARE(fileLines(path).size(), 19);

        // A folder of that name cannot be replaced by the file: a message, the folder stays.
        const QString folder = dir.filePath(QStringLiteral("folder.ANT"));
        QVERIFY(QDir().mkpath(folder));
        testapp::recorder().saveFileName = folder;
        Menu::instance().item(QStringLiteral("FileSaveMININECFile"))->trigger();
        // Only one message is raised, and it begins with the fixed text; the rest of it is not
        // compared.
        QCOMPARE(testapp::recorder().messages.size(), 1);
        QVERIFY(testapp::recorder().messages[0].startsWith(QLatin1String("The MININEC file could not be saved.")));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_MAIN(TestLongYagiWindow)
#include "tst_longyagiwindow.moc"
