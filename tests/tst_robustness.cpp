// Every window class that exists, fed bad input: no crash, no hang, and no "nan" or "inf"
// anywhere in the window or its messages. New windows are covered as they join the list of
// window classes.
#include "platform/calctimer.h"
#include "platform/listbox.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

namespace {

// Built once on first call. The list holds the empty string, a lone sign or point, letters, values
// that overflow a double to infinity, the literal "nan", zero and negative zero, a value near the
// bottom of double range, an 11-digit integer and a 10000-digit run of nines.
const QStringList& badInputs()
{
    static const QStringList inputs = {
        "", "-", ".", "abc", "1e400", "-1e400", "nan", "0", "-0", "1e-300", "99999999999", QString(10000, u'9'),
    };
    return inputs;
}

// A control found by name, with index telling apart the members of a control array; describe
// treats a negative index as a single control.
struct ControlKey {
    QString name;
    int index;
};

// For example, name "rate" with index 2 gives "rate[2]", and index -1 gives just "rate".
QString describe(const ControlKey& key) { return key.index < 0 ? key.name : key.name + u'[' + QString::number(key.index) + u']'; }

// The window's controls of these kinds.
QList<ControlKey> keysOf(const CalcWindow* window, std::initializer_list<ControlKind> kinds)
{
    // Order follows window->controls(); the name is copied with its explicit size, so it needs no
    // terminating null.
    QList<ControlKey> keys;
    for (const ControlEntry& control : window->controls())
        if (std::find(kinds.begin(), kinds.end(), control.kind) != kinds.end())
            keys.append({QString::fromUtf8(control.name.data(), qsizetype(control.name.size())), control.index});
    return keys;
}

} // namespace

class TestRobustness : public WindowTest {
    Q_OBJECT
private slots:

    // One test row per window class, so each class passes or fails on its own.
    void badInputNeverShowsNanOrInf_data() { testapp::addWindowClassRows(); }

    // Three passes: each text field alone with each bad input, then each combo box typed into,
    // then every field filled with one input while each button, arrow pair, popup, timer, tab
    // panel and list box is worked in turn.
    void badInputNeverShowsNanOrInf()
    {
        QFETCH(QString, windowClass);
        // Must be set before the first reopen(), which opens the window by this class name.
        m_windowClass = windowClass;
        // This window only supplies the control list; every step below fetches the window again
        // through reopen().
        CalcWindow* window = reopen();
        QVERIFY(window);

        for (const ControlKey& key : keysOf(window, {ControlKind::TextField})) {
            for (const QString& input : badInputs()) {
                // Each step goes through reopen(), which closes other windows, clears recorded
                // messages and reopens the window if an earlier step closed it.
                QLineEdit* field = reopen()->field(key.name, key.index);
                field->setText(input);
                emit field->textEdited(input);  // as if typed, for windows that follow user edits only
                // Only the first 20 characters of the input go into the label, so the 10000-digit
                // input doesn't flood a failure message.
                checkNoNanOrInf(describe(key) + QStringLiteral(" = ") + input.left(20), input);
                // Stops at the first failure instead of reporting the same fault for every
                // remaining input.
                if (QTest::currentTestFailed())
                    return;
            }
        }

        for (const ControlKey& key : keysOf(window, {ControlKind::ComboBox})) {
            for (const QString& input : badInputs()) {
                reopen()->write(key.name, input);
                checkNoNanOrInf(describe(key) + QStringLiteral(" typed ") + input.left(20), input);
                if (QTest::currentTestFailed())
                    return;
            }
        }

        // Here every text field holds the same input before any other control is worked.
        for (const QString& input : badInputs()) {
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::TextField})) {
                QLineEdit* field = reopen()->field(key.name, key.index);
                field->setText(input);
                emit field->textEdited(input);
            }
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::PushButton, ControlKind::BevelButton,
                                                           ControlKind::CheckBox, ControlKind::RadioButton})) {
                QAbstractButton* button = reopen()->button(key.name, key.index);
                // Disabled buttons are skipped, and so get no check.
                if (button->isEnabled()) {
                    button->click();
                    checkNoNanOrInf(QStringLiteral("all fields ") + input.left(20) + QStringLiteral(", pushed ")
                                        + describe(key),
                                    input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::UpDownArrows})) {
                for (const bool up : {true, false}) {
                    UpDownArrows* arrows = reopen()->arrows(key.name);
                    // A disabled pair is left for both directions at once.
                    if (!arrows->isEnabled())
                        break;
                    (up ? arrows->upButton() : arrows->downButton())->click();
                    checkNoNanOrInf(QStringLiteral("all fields ") + input.left(20) + QStringLiteral(", stepped ")
                                        + describe(key) + (up ? QStringLiteral(" up") : QStringLiteral(" down")),
                                    input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::PopupMenu, ControlKind::ComboBox})) {
                // The popup is fetched again for each row because picking a row may close the
                // window; the loop ends when row reaches the current item count.
                for (int row = 0;; ++row) {
                    auto* popup = qobject_cast<QComboBox*>(reopen()->control(key.name));
                    if (row >= popup->count())
                        break;
                    popup->setCurrentIndex(row);
                    emit popup->activated(row);  // as if the user picked it
                    checkNoNanOrInf(describe(key) + QStringLiteral(" row ") + QString::number(row), input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::Timer})) {
                reopen()->timer(key.name)->fire();
                checkNoNanOrInf(describe(key) + QStringLiteral(" ticked"), input);
                if (QTest::currentTestFailed())
                    return;
            }
            // Pages are switched from last to first, ending on page 0, with no check of their own.
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::TabPanel}))
                for (int page = reopen()->tabPanel(key.name)->pageCount() - 1; page >= 0; --page)
                    reopen()->tabPanel(key.name)->setCurrentPage(page);
            for (const ControlKey& key : keysOf(reopen(), {ControlKind::ListBox})) {
                ListBox* list = reopen()->listBox(key.name);
                // Only the first three rows are clicked, each in every column, and then each
                // header section once; a single check follows them all.
                for (int row = 0; row < std::min(list->rowCount(), 3); ++row)
                    for (int column = 0; column < list->columnCount(); ++column)
                        emit reopen()->listBox(key.name)->cellClicked(row, column);
                for (int column = 0; column < reopen()->listBox(key.name)->columnCount(); ++column)
                    emit reopen()->listBox(key.name)->header()->sectionClicked(column);
                checkNoNanOrInf(describe(key) + QStringLiteral(" clicked"), input);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

private:
    // The window under test, opened again when a button closed it; other windows closed.
    CalcWindow* reopen()
    {
        // Windows are matched by objectName against the class under test; the window under test
        // itself stays open.
        for (CalcWindow* other : WindowRegistry::instance().openWindows())
            if (other->objectName() != m_windowClass)
                other->close();
        // Clears the recorder so the next check sees only messages from the step that follows.
        testapp::recorder().reset();
        return windowInstance(m_windowClass);
    }

    // Fields holding exactly the typed input show what the user typed, not a result.
    void checkNoNanOrInf(const QString& after, const QString& typed)
    {
        // Word boundaries and case-insensitivity make "NaN", "-inf" and "Infinity" match but not
        // "infinite" or "info".
        static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const CalcWindow* window : WindowRegistry::instance().openWindows())
            for (const QString& text : testapp::visibleTexts(window, typed))
                QVERIFY2(!nonFinite.match(text).hasMatch(),
                         qPrintable(window->objectName() + QStringLiteral(" shows \"") + text.left(60)
                                    + QStringLiteral("\" after ") + after));
        // Recorded messages are checked as well as the window texts, with the same pattern.
        for (const QString& message : testapp::recorder().messages)
            QVERIFY2(!nonFinite.match(message).hasMatch(),
                     qPrintable(QStringLiteral("the message \"") + message + QStringLiteral("\" after ") + after));
    }

    QString m_windowClass;
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
