// The skin depth window: the result at open, "Calculate" with good and bad input, the shipped
// metals list and clicks on its rows and headings, and the window's minimum size.
#include "circuits/conductors/SkinDepthWIndow.h"
#include "platform/listbox.h"
#include "platform/resources.h"
#include "shell/menu.h"
#include "testfiles.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The one message expected in the recorder after any input that is zero, negative, empty or not a
// number.
const QString kMessage = QStringLiteral("All values must be larger than zero");
// The results at open, for 10 GHz, 1.69 micro-ohm cm and mur 1; these are the same figures as the
// skinDepth test.
const QStringList kOpenResults{"0.6542797477", "25.75899367"};

// The two result labels: depth in micrometres, then in microinches.
QStringList results(const SkinDepthWIndow* w) { return {w->label("Label7")->text(), w->label("Label8")->text()}; }

// The three inputs in order: frequency, resistivity and permeability.
QStringList fields(const SkinDepthWIndow* w)
{
    return {w->field("TextField1")->text(), w->field("TextField2")->text(), w->field("TextField3")->text()};
}

// Finds a row by metal name, so the tests do not depend on row order. Returns −1 when the name is
// absent.
int rowNamed(const ListBox* list, const QString& metal)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, 0) == metal)
            return row;
    return -1;
}

// A real mouse click in a cell.
void clickCell(SkinDepthWIndow* w, int row, int column)
{
    // Scrolling first brings the row into the viewport, so the click lands on the cell and not
    // outside it.
    ListBox* list = w->listBox("Listbox1");
    list->scrollTo(list->model()->index(row, 0));
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestSkinDepthWindow : public WindowTest {
    Q_OBJECT
private slots:

    void openState()
    {
        const SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Skin Depth Calculator"));
        // 600 × 400 is also the smallest central size, as the resize test shows.
        QCOMPARE(w->centralWidget()->size(), QSize(600, 400));
        QCOMPARE(fields(w), (QStringList{"10000", "1.69", "1"}));
        QCOMPARE(w->label("Label2")->text(), QString::fromUtf8("Resistivity (\xcf\x81):"));
        QCOMPARE(w->label("Label3")->text(), QString::fromUtf8("Relative Permeability (\xce\xbcr):"));
        QCOMPARE(w->label("Label5")->text(), QString::fromUtf8("\xce\xbcmeters"));
        QCOMPARE(w->label("Label9")->text(), QString::fromUtf8("\xc2\xb5\xe2\x84\xa6\xc3\x97" "cm (\xe2\x84\xa6\xc3\x97" "10-8m)"));
        QCOMPARE(w->label("Label1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w->button("PushButton1")->text(), QStringLiteral("Calculate"));
        // 1.69 micro-ohm cm, mur 1, 10 GHz.
        QCOMPARE(results(w), kOpenResults);
        // Opening the window must not raise a message.
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // The list holds the shipped file, row for row, under its three headings.
    void shippedMetals()
    {
        const QByteArray file = fileBytes(resourcesFolder() + QStringLiteral("/skindepthmetals.txt"));
        // With a final LF and no CR, the row count equals the number of LFs, and no cell keeps a
        // stray CR.
        QVERIFY(file.endsWith('\n'));
        QVERIFY(!file.contains('\r'));
        const ListBox* list = testapp::open<SkinDepthWIndow>()->listBox("Listbox1");
        QCOMPARE(list->heading(0), QStringLiteral("Metal"));
        QCOMPARE(list->heading(1), QStringLiteral("Resistivity"));
        QCOMPARE(list->heading(2), QStringLiteral("Permeability"));
        QCOMPARE(list->rowCount(), file.count('\n'));
        // 22 rows; the click tests use 22 as the first index past the list.
        QCOMPARE(list->rowCount(), 22);
        QCOMPARE(list->cell(0, 0), QStringLiteral("silver"));
        // A sample of rows checked by value, wherever each one sits in the list.
        const struct { const char* metal; const char* resistivity; const char* permeability; } published[] = {
            {"silver", "1.59", "1"}, {"copper (annealed)", "1.724", "1"}, {"aluminium", "2.65", "1"},
            {"nickel", "6.93", "100"}, {"stainless steel 304", "72", "1.008"}, {"nichrome", "108", "1"},
        };
        for (const auto& metal : published) {
            const int row = rowNamed(list, QString::fromLatin1(metal.metal));
            QVERIFY2(row >= 0, metal.metal);
            QCOMPARE(list->cell(row, 1), QString::fromLatin1(metal.resistivity));
            QCOMPARE(list->cell(row, 2), QString::fromLatin1(metal.permeability));
        }
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("resistivity");
        QTest::addColumn<QString>("permeability");
        QTest::addColumn<QStringList>("shown");  // empty: the message, and the results stay
        QTest::newRow("100 MHz") << "100" << "1.69" << "1" << QStringList{"6.542797477", "257.5899367"};
        QTest::newRow("mur 4 halves it") << "100" << "1.69" << "4" << QStringList{"3.271398738", "128.7949683"};
        QTest::newRow("copper at 1 MHz") << "1" << "1.68" << "1" << QStringList{"65.23411368", "2568.267055"};
        // An input this small yields no finite depth, so each result shows "-" and no message
        // appears.
        QTest::newRow("depth out of range") << "1e-300" << "1.69" << "1e-300" << QStringList{"-", "-"};
        // Each bad text is placed in one field at a time while the other two stay valid: 3 × 4 =
        // 12 rows.
        const char* const bad[] = {"0", "-1", "", "abc"};
        for (int field = 0; field < 3; ++field)
            for (const char* text : bad) {
                QStringList inputs{"100", "1.69", "1"};
                inputs[field] = QString::fromLatin1(text);
                QTest::addRow("field %d \"%s\"", field + 1, text) << inputs[0] << inputs[1] << inputs[2] << QStringList();
            }
    }

    void calculate()
    {
        QFETCH(QString, mhz);
        QFETCH(QString, resistivity);
        QFETCH(QString, permeability);
        QFETCH(QStringList, shown);
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        w->field("TextField1")->setText(mhz);
        w->field("TextField2")->setText(resistivity);
        w->field("TextField3")->setText(permeability);
        // Typing computes nothing by itself.
        QCOMPARE(results(w), kOpenResults);
        // Only the button click computes; on bad input, the old results must stay.
        QTest::mouseClick(w->button("PushButton1"), Qt::LeftButton);
        if (shown.isEmpty()) {
            QCOMPARE(testapp::recorder().messages, QStringList{kMessage});
            QCOMPARE(results(w), kOpenResults);
        } else {
            QVERIFY(testapp::recorder().messages.isEmpty());
            QCOMPARE(results(w), shown);
        }
    }

    // A click anywhere in a row copies its values, computes and selects the row; the
    // frequency stays.
    void rowClick_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("name") << 0;
        QTest::newRow("resistivity") << 1;
        QTest::newRow("permeability") << 2;
    }

    void rowClick()
    {
        QFETCH(int, column);
        // The typed frequency must survive the row click; only resistivity and permeability come
        // from the row.
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        w->field("TextField1")->setText(QStringLiteral("100"));
        const int nickel = rowNamed(w->listBox("Listbox1"), QStringLiteral("nickel"));
        clickCell(w, nickel, column);
        QCOMPARE(fields(w), (QStringList{"100", "6.93", "100"}));
        // 6.93 micro-ohm cm, mur 100, 100 MHz.
        QCOMPARE(results(w), (QStringList{"1.324911112", "52.16175048"}));
        QCOMPARE(w->listBox("Listbox1")->selectedRow(), nickel);
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void rowClickWithZeroFrequencyShowsTheMessage()
    {
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        w->field("TextField1")->setText(QStringLiteral("0"));
        // Row 0 is silver, so its values are copied even though the zero frequency then blocks the
        // result.
        clickCell(w, 0, 0);
        QCOMPARE(fields(w), (QStringList{"0", "1.59", "1"}));
        QCOMPARE(testapp::recorder().messages, QStringList{kMessage});
        QCOMPARE(results(w), kOpenResults);
    }

    void rowWithAnEmptyCellShowsTheMessage()
    {
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        ListBox* list = w->listBox("Listbox1");
        // The appended row has an empty permeability cell; emitting the signal directly stands in
        // for a mouse click.
        list->addRows({{"tin", "10.9", ""}});
        emit list->cellClicked(list->lastIndex(), 0);
        QCOMPARE(fields(w), (QStringList{"10000", "10.9", ""}));
        QCOMPARE(testapp::recorder().messages, QStringList{kMessage});
    }

    // A click that names no row reads nothing: fields, results and the list stay as they were.
    void clickOutsideTheRowsReadsNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("below the last row") << 22;
        QTest::newRow("far below") << 1000;
        QTest::newRow("no row") << -1;
    }

    void clickOutsideTheRowsReadsNothing()
    {
        QFETCH(int, row);
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        // The signal is emitted with row numbers that name no row; none of them may change the
        // window.
        emit w->listBox("Listbox1")->cellClicked(row, 1);
        QCOMPARE(fields(w), (QStringList{"10000", "1.69", "1"}));
        QCOMPARE(results(w), kOpenResults);
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void headingClickNeverSorts()
    {
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        ListBox* list = w->listBox("Listbox1");
        QStringList before;
        for (int row = 0; row < list->rowCount(); ++row)
            before.append(list->cell(row, 0));
        // Each click lands 5 px inside a heading; the name order must not change, and nothing is
        // read or computed.
        for (int column = 0; column < 3; ++column)
            QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                              QPoint(list->header()->sectionViewportPosition(column) + 5, 5));
        QStringList after;
        for (int row = 0; row < list->rowCount(); ++row)
            after.append(list->cell(row, 0));
        QCOMPARE(after, before);
        QCOMPARE(fields(w), (QStringList{"10000", "1.69", "1"}));
        QCOMPARE(results(w), kOpenResults);
    }

    void minimumSizeAndTheListFollowingTheEdges()
    {
        SkinDepthWIndow* w = testapp::open<SkinDepthWIndow>();
        const QRect button = w->button("PushButton1")->geometry();
        // A size below the minimum leaves the central widget at 600 × 400.
        w->resize(300, 200);
        QCOMPARE(w->centralWidget()->size(), QSize(600, 400));
        w->resize(w->size() + QSize(100, 60));
        QCOMPARE(w->centralWidget()->size(), QSize(700, 460));
        // After growing by 100 × 60, the list keeps a 20 px gap to the left, right and bottom
        // edges, while the button and result label keep their places.
        QCOMPARE(w->listBox("Listbox1")->geometry(), QRect(20, 304, 660, 136));
        QCOMPARE(w->button("PushButton1")->geometry(), button);
        QCOMPARE(w->label("Label8")->geometry(), QRect(218, 197, 100, 20));
    }

    void opensFromToolsMenu()
    {
        // Triggering the menu item must leave the window registered as open under its class name.
        Menu::instance().item(QStringLiteral("ToolsSkinDepthCalc"))->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("SkinDepthWIndow")));
    }
};

// Needs a real application object, since the window and its widgets are created.
QTEST_MAIN(TestSkinDepthWindow)
#include "tst_skindepthwindow.moc"
