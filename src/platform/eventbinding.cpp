// Event binding of the window's controls: each on... call connects one handler to the
// control's event, after createControls has applied the design values.
#include "platform/calcwindow.h"

#include "arithmetic/numtext.h"
#include "arithmetic/stepping.h"
#include "platform/calctimer.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Tab and Backtab without Ctrl or Alt, which the widget turns into a focus change.
bool isFocusKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Runs a handler on a key press before the key reaches the watched widget; focus keys pass.
class KeyDownFilter : public QObject {
public:
    // Parented to the watched widget, so the filter is deleted with it and needs no other owner.
    KeyDownFilter(QObject* parent, std::function<bool(QKeyEvent&)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        // Returning true swallows the key so the widget never sees it; the handler is not even
        // asked about Tab and Backtab, which keeps focus moving between controls whatever it would
        // return.
        return !isFocusKey(key) && m_handler(key);
    }

private:
    std::function<bool(QKeyEvent&)> m_handler;
};

} // namespace

void CalcWindow::onTextChange(const ControlName& name, std::function<void()> handler)
{
    const ControlEntry& found = entry(name, -1);
    // The wrapper takes no parameters, so Qt drops the signal's text argument and one wrapper
    // serves both signals.
    const auto run = [handler = std::move(handler)] { handler(); };
    if (found.kind == ControlKind::TextField)
        connect(static_cast<QLineEdit*>(found.object), &QLineEdit::textChanged, this, run);
    else if (found.kind == ControlKind::ComboBox)
        connect(static_cast<QComboBox*>(found.object), &QComboBox::editTextChanged, this, run);
    else
        failKind(found, "which raises no text change");
}

void CalcWindow::onTextEdited(const ControlName& name, std::function<void()> handler)
{
    // textEdited fires only for the user's edits, not for text set by code, unlike the textChanged
    // that onTextChange connects to.
    connect(field(name), &QLineEdit::textEdited, this, [handler = std::move(handler)] { handler(); });
}

void CalcWindow::onAction(const ControlName& name, std::function<void()> handler)
{
    const ControlEntry& found = entry(name, -1);
    const auto run = [handler = std::move(handler)] { handler(); };
    // Timers raise their own action signal; any other kind is taken as a button through
    // button(name).
    if (found.kind == ControlKind::Timer)
        connect(static_cast<CalcTimer*>(found.object), &CalcTimer::action, this, run);
    else
        connect(button(name), &QAbstractButton::clicked, this, run);
}

void CalcWindow::onArrayAction(const ControlName& name, std::function<void(int)> handler)
{
    for (const ControlEntry* member : members(name.view())) {
        const int index = member->index;
        // Each member's lambda captures its own index and a copy of the handler, so the one
        // handler learns which element was clicked.
        connect(button(name, index), &QAbstractButton::clicked, this, [handler, index] { handler(index); });
    }
}

void CalcWindow::onChange(const ControlName& name, std::function<void(int)> handler)
{
    const ControlEntry& found = entry(name, -1);
    const auto run = [handler = std::move(handler)](int row) {
        // Qt reports -1 when a combo box is emptied or a tab widget loses its last tab; such a
        // change never reaches the handler.
        if (row >= 0)
            handler(row);
    };
    switch (found.kind) {
    case ControlKind::PopupMenu:
        // currentIndexChanged also fires when code changes the row, so a popup menu's handler runs
        // for selections made by code as well as by the user.
        connect(static_cast<QComboBox*>(found.object), &QComboBox::currentIndexChanged, this, run);
        return;
    case ControlKind::ComboBox:
        // A row picked by the user; typed text is a text change only.
        connect(static_cast<QComboBox*>(found.object), &QComboBox::activated, this, run);
        return;
    case ControlKind::TabPanel:
        connect(static_cast<TabPanel*>(found.object), &QTabWidget::currentChanged, this, run);
        return;
    default:
        failKind(found, "which raises no change");
    }
}

void CalcWindow::onKeyDown(const ControlName& name, std::function<bool(QKeyEvent&)> handler)
{
    QWidget* target = control(name);
    target->installEventFilter(new KeyDownFilter(target, std::move(handler)));
}

void CalcWindow::onArrayKeyDown(const ControlName& name, std::function<bool(int, QKeyEvent&)> handler)
{
    for (const ControlEntry* member : members(name.view())) {
        const int index = member->index;
        QWidget* target = control(name, index);
        // One filter per member, each parented to its own control and carrying that member's
        // index.
        target->installEventFilter(
            new KeyDownFilter(target, [handler, index](QKeyEvent& key) { return handler(index, key); }));
    }
}

void CalcWindow::onUpDown(const ControlName& name, std::function<void()> up, std::function<void()> down)
{
    UpDownArrows* pair = arrows(name);
    connect(pair, &UpDownArrows::up, this, [up = std::move(up)] { up(); });
    connect(pair, &UpDownArrows::down, this, [down = std::move(down)] { down(); });
}

void CalcWindow::bindStepper(const ControlName& arrowsName, const char* fieldName, const ArrowStep& up,
                             const ArrowStep& down)
{
    TextField* stepped = field(fieldName);
    const auto step = [stepped](const ArrowStep& rule) {
        // The field's current text is parsed, stepped by the rule and written back as a number, so
        // each arrow click starts from whatever the field shows, typed text included.
        stepped->writeNumber(stepValue(numtext::textToNumber(stepped->text()), rule));
    };
    onUpDown(arrowsName, [step, up] { step(up); }, [step, down] { step(down); });
}

void CalcWindow::onOpen(const ControlName& name, std::function<void()> handler)
{
    // The entry is kept by its position in m_controls rather than by address; a position stays
    // valid if the vector grows and moves its elements.
    m_openHandlers.emplace_back(size_t(&entry(name, -1) - m_controls.data()), std::move(handler));
}

void CalcWindow::onCellClick(const ControlName& name, std::function<void(int, int)> handler)
{
    connect(listBox(name), &ListBox::cellClicked, this, [handler = std::move(handler)](int row, int column) {
        handler(row, column);
    });
}

void CalcWindow::onSortColumn(const ControlName& name, std::function<bool(int)> handler)
{
    // The handler is consulted when a heading is clicked; the list box sorts by itself only when
    // there is no handler or it returns false.
    listBox(name)->setSortHandler(std::move(handler));
}

void CalcWindow::onPaint(const ControlName& name, std::function<void(FigureSink&)> handler)
{
    // The new painter is used from the next paint on; nothing here asks for one.
    canvas(name)->setPainter(std::move(handler));
}
