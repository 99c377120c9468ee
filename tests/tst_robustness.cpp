// Every window class that exists, fed bad input: no crash, no hang, and no "nan" or "inf"
// anywhere in the window. New windows are covered as they join the list of window classes.
#include "platform/updownarrows.h"
#include "testapp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

namespace {

const QStringList& badInputs()
{
    static const QStringList inputs = {
        "", "-", ".", "abc", "1e400", "-1e400", "nan", "0", "-0", "1e-300", "99999999999", QString(10000, u'9'),
    };
    return inputs;
}

struct ControlKey {
    QString name;
    int index;
};

QString describe(const ControlKey& key) { return key.index < 0 ? key.name : key.name + u'[' + QString::number(key.index) + u']'; }

template <class T>
QList<ControlKey> keysOf(const CalcWindow* window)
{
    QList<ControlKey> keys;
    for (const T* widget : window->findChildren<T*>()) {
        if (widget->objectName().isEmpty())
            continue;  // parts of a named control, such as the buttons inside the arrows
        const QVariant index = widget->property("Index");
        keys.append({widget->objectName(), index.isValid() ? index.toInt() : -1});
    }
    return keys;
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testapp::start(); }
    void cleanup() { testapp::closeAllWindows(); }

    void badInputNeverShowsNanOrInf_data() { testapp::addWindowClassRows(); }

    void badInputNeverShowsNanOrInf()
    {
        QFETCH(QString, windowClass);
        m_windowClass = windowClass;
        CalcWindow* window = reopen();
        QVERIFY(window);

        for (const ControlKey& key : keysOf<QLineEdit>(window)) {
            for (const QString& input : badInputs()) {
                QLineEdit* field = qobject_cast<QLineEdit*>(reopen()->control(key.name, key.index));
                if (!field)
                    continue;
                field->setText(input);
                emit field->textEdited(input);  // as if typed, for windows that follow user edits only
                checkNoNanOrInf(describe(key) + QStringLiteral(" = ") + input.left(20), input);
                if (QTest::currentTestFailed())
                    return;
            }
        }

        for (const QString& input : badInputs()) {
            for (QLineEdit* field : reopen()->findChildren<QLineEdit*>()) {
                field->setText(input);
                emit field->textEdited(input);
            }
            for (const ControlKey& key : keysOf<QAbstractButton>(reopen())) {
                auto* button = qobject_cast<QAbstractButton*>(reopen()->control(key.name, key.index));
                if (button && button->isEnabled()) {
                    button->click();
                    checkNoNanOrInf(QStringLiteral("all fields ") + input.left(20) + QStringLiteral(", pushed ")
                                        + describe(key),
                                    input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            for (const ControlKey& key : keysOf<UpDownArrows>(reopen())) {
                for (const bool up : {true, false}) {
                    auto* arrows = qobject_cast<UpDownArrows*>(reopen()->control(key.name, key.index));
                    if (!arrows || !arrows->isEnabled())
                        break;
                    (up ? arrows->upButton() : arrows->downButton())->click();
                    checkNoNanOrInf(QStringLiteral("all fields ") + input.left(20) + QStringLiteral(", stepped ")
                                        + describe(key) + (up ? QStringLiteral(" up") : QStringLiteral(" down")),
                                    input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            for (const ControlKey& key : keysOf<QComboBox>(reopen())) {
                for (int row = 0;; ++row) {
                    auto* popup = qobject_cast<QComboBox*>(reopen()->control(key.name, key.index));
                    if (!popup || row >= popup->count())
                        break;
                    popup->setCurrentIndex(row);
                    checkNoNanOrInf(describe(key) + QStringLiteral(" row ") + QString::number(row), input);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }

private:
    // The window under test, opened again when a button closed it; other windows closed.
    CalcWindow* reopen()
    {
        for (CalcWindow* other : WindowRegistry::instance().openWindows())
            if (other->objectName() != m_windowClass)
                other->close();
        testapp::recorder().reset();
        return windowInstance(m_windowClass);
    }

    // Fields holding exactly the typed input show what the user typed, not a result.
    void checkNoNanOrInf(const QString& after, const QString& typed)
    {
        static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const CalcWindow* window : WindowRegistry::instance().openWindows())
            for (const QString& text : testapp::visibleTexts(window, typed))
                QVERIFY2(!nonFinite.match(text).hasMatch(),
                         qPrintable(window->objectName() + QStringLiteral(" shows \"") + text.left(60)
                                    + QStringLiteral("\" after ") + after));
    }

    QString m_windowClass;
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
