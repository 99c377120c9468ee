/*
 * Builds a window's controls from a table, indexes them by name and array index, and hands out
 * typed access that throws std::logic_error naming the window and the control on any mismatch. The
 * constructor applies a WindowDesign's flags and sizes and reports the window to the shared
 * observer. A subclass then calls createControls and binds its handlers, and open() runs the
 * controls' Open handlers in control order before Event_Open. ContentArea, the central widget,
 * paints the window's figure and re-places anchored controls on resize. Activation and accepted
 * closes are also reported to the observer.
 */
#include "platform/calcwindow.h"

#include "arithmetic/numtext.h"
#include "platform/calctimer.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/numberfit.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"
#include "platform/windowobserver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <stdexcept>


// The content area: the controls' parent, where the window's figure is painted, and what
// anchored controls follow when the window is resized.
class ContentArea : public QWidget {
public:
    explicit ContentArea(CalcWindow* owner) : QWidget(owner), m_owner(owner) {}

protected:
    // Skipping an empty figure avoids making a painter when there is nothing to draw; the figure
    // lies under the child controls, which Qt paints afterwards.
    void paintEvent(QPaintEvent*) override
    {
        if (m_owner->m_figure.empty())
            return;
        QPainter painter(this);
        PainterFigureSink sink(painter);
        drawFigure(sink, m_owner->m_figure);
    }
    // Each anchored control is placed afresh from its design rectangle and the difference between
    // the design size and the current size, so repeated resizes do not accumulate.
    void resizeEvent(QResizeEvent*) override { m_owner->m_anchored.follow(m_owner->m_designSize, size()); }

private:
    CalcWindow* m_owner;
};

namespace {

// Set by CalcWindow::setObserver. observer() dereferences it directly; the constructor throws
// before its first call if it is still null.
WindowObserver* theObserver = nullptr;

WindowObserver& observer() { return *theObserver; }

// Names a control for messages: a plain name stays as it is, and an array member gains its index,
// e.g. "Field" with 3 gives "Field(3)".
std::string describe(std::string_view name, int index)
{
    std::string text(name);
    if (index >= 0)
        text += "(" + std::to_string(index) + ")";
    return text;
}

// The kinds button() accepts. A kind-mismatch message names only the first kind, so asking
// button() for a label reads "... is a label, not a push button".
const std::initializer_list<ControlKind> kButtonKinds = {ControlKind::PushButton, ControlKind::BevelButton,
                                                         ControlKind::CheckBox, ControlKind::RadioButton};

} // namespace


void CalcWindow::setObserver(WindowObserver* observer) { theObserver = observer; }

CalcWindow::CalcWindow(const char* className, const WindowDesign& design)
    : m_designSize(design.width, design.height)
{
    setObjectName(QString::fromLatin1(className));
    // Checked before any other step, so no observer() call below dereferences a null pointer.
    if (!theObserver)
        fail("built before the application set the window observer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(design.title));

    // CustomizeWindowHint makes the title bar show only the hinted buttons, so minimize and
    // maximize appear only when the design asks for them.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    // A modal design becomes an application-modal dialog: no other window takes input while it is
    // open.
    if (design.modal) flags |= Qt::Dialog;
    setWindowFlags(flags);
    if (design.modal)
        setWindowModality(Qt::ApplicationModal);

    // The observer may return no bar, and the window then has none.
    if (design.menuBar)
        if (QMenuBar* bar = observer().createMenuBar())
            setMenuBar(bar);

    auto* content = new ContentArea(this);
    setCentralWidget(content);
    content->resize(m_designSize);
    // The bar's height is added so that the content area, not the whole window, keeps the design
    // size; e.g. a 400x300 design under a 22-pixel bar makes a 400x322 window.
    const int barHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    if (design.resizable) {
        // The limits bound the content area, which holds the design coordinates, not the window
        // with its bar.
        content->setMinimumSize(design.minWidth, design.minHeight);
        content->setMaximumSize(design.maxWidth, design.maxHeight);
        resize(design.width, design.height + barHeight);
    } else {
        content->setFixedSize(m_designSize);
        setFixedSize(design.width, design.height + barHeight);
    }

    // Reported only once the title, flags, menu bar and sizes are in place.
    observer().opened(this);
}

// Reports closed at every destruction, including for a window that already reported it on an
// accepted Close event.
CalcWindow::~CalcWindow() { observer().closed(this); }

void CalcWindow::open()
{
    // Each handler's key is its control's place in creation order; a stable sort keeps the
    // handlers of one control in the order they were added.
    std::stable_sort(m_openHandlers.begin(), m_openHandlers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, handler] : m_openHandlers)
        handler();
    Event_Open();
}

bool CalcWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        observer().broughtToFront(this);
    // The base class runs closeEvent, which may ignore the close, so acceptance is only known
    // after this call.
    const bool handled = QMainWindow::event(e);
    // A closed window is gone at once, even before Qt deletes the object.
    if (e->type() == QEvent::Close && e->isAccepted())
        observer().closed(this);
    return handled;
}

void CalcWindow::fail(const std::string& what) const
{
    // The objectName is the window's class name, so messages read "ClassName: what".
    throw std::logic_error(objectName().toStdString() + ": " + what);
}

void CalcWindow::failKind(const ControlEntry& control, const std::string& lack) const
{
    fail(describe(control.name, control.index) + " is a " + kindName(control.kind) + ", " + lack);
}

void CalcWindow::createControls(std::span<const ControlSpec> specs)
{
    m_controls.reserve(m_controls.size() + specs.size());
    for (const ControlSpec& spec : specs) {
        const std::string_view name(spec.name);
        // The new control's place is the current size of m_controls; a repeated (name, index) pair
        // throws before anything is built. The index keeps views of the spec's name strings, so
        // they must outlive the window.
        if (!m_index.try_emplace({name, spec.index}, m_controls.size()).second)
            fail("two controls named " + describe(name, spec.index));
        // A timer has no widget: it is parented to the window itself and gets no geometry,
        // anchoring or Index property.
        if (spec.kind == ControlKind::Timer) {
            auto* tick = new CalcTimer(spec.periodMs, this);
            tick->setObjectName(QString::fromLatin1(spec.name));
            m_controls.push_back({name, spec.index, spec.kind, tick});
            continue;
        }
        // parentFor looks the holder up by name, so a group box or tab panel must come earlier in
        // the table than the controls it holds.
        QWidget* widget = buildControl(spec, parentFor(spec), this, m_radioGroups);
        widget->setObjectName(QString::fromLatin1(spec.name));
        if (spec.index >= 0)
            widget->setProperty("Index", spec.index);
        // Controls anchored only left and top keep their design place, so only the others are
        // tracked, each with the design rectangle from which follow() computes its new place.
        if (spec.anchors != (AnchorLeft | AnchorTop))
            m_anchored.add(widget, QRect(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height),
                           spec.anchors);
        m_controls.push_back({name, spec.index, spec.kind, widget});
    }
}

QWidget* CalcWindow::parentFor(const ControlSpec& spec)
{
    if (!spec.parent)
        return centralWidget();
    // The holder is looked up outside any array, so a group box or tab panel that is an array
    // member is never found here.
    const ControlEntry& holder = entry(spec.parent, -1);
    if (holder.kind == ControlKind::GroupBox)
        return static_cast<QWidget*>(holder.object);
    if (holder.kind == ControlKind::TabPanel)
        return static_cast<TabPanel*>(holder.object)->page(spec.page);
    fail(std::string(spec.name) + " stands in " + spec.parent + ", a " + kindName(holder.kind)
         + ", which holds no controls");
}

const ControlEntry* CalcWindow::find(std::string_view name, int index) const
{
    const auto at = m_index.find({name, index});
    // The pointer points into m_controls, so it holds only until a later push_back grows the
    // vector.
    return at == m_index.end() ? nullptr : &m_controls[at->second];
}

const ControlEntry& CalcWindow::entry(const ControlName& name, int index) const
{
    const ControlEntry* found = find(name.view(), index);
    if (!found)
        fail("no control named " + describe(name.view(), index));
    return *found;
}

bool CalcWindow::hasControl(const ControlName& name, int index) const { return find(name.view(), index); }

std::vector<const ControlEntry*> CalcWindow::members(std::string_view arrayName) const
{
    std::vector<const ControlEntry*> found;
    // A linear scan in creation order; the index test leaves out a plain control that shares the
    // array's name.
    for (const ControlEntry& control : m_controls)
        if (control.name == arrayName && control.index >= 0)
            found.push_back(&control);
    if (found.empty())
        fail("no control array named " + std::string(arrayName));
    return found;
}

QWidget* CalcWindow::control(const ControlName& name, int index) const
{
    const ControlEntry& found = entry(name, index);
    // A timer's object is not a QWidget, so it is refused rather than cast.
    if (found.kind == ControlKind::Timer)
        failKind(found, "not a widget");
    return static_cast<QWidget*>(found.object);
}

template <class T>
T* CalcWindow::typed(const ControlName& name, int index, std::initializer_list<ControlKind> kinds) const
{
    const ControlEntry& found = entry(name, index);
    // The cast below depends on this check that the stored kind is one of those asked for.
    if (std::find(kinds.begin(), kinds.end(), found.kind) == kinds.end())
        failKind(found, std::string("not a ") + kindName(*kinds.begin()));
    return static_cast<T*>(found.object);
}

TextField* CalcWindow::field(const ControlName& name) const { return typed<TextField>(name, -1, {ControlKind::TextField}); }
TextLabel* CalcWindow::label(const ControlName& name) const { return typed<TextLabel>(name, -1, {ControlKind::Label}); }
TextField* CalcWindow::field(const ControlName& name, int index) const
{
    return typed<TextField>(name, index, {ControlKind::TextField});
}
TextLabel* CalcWindow::label(const ControlName& name, int index) const
{
    return typed<TextLabel>(name, index, {ControlKind::Label});
}
QComboBox* CalcWindow::popup(const ControlName& name) const { return typed<QComboBox>(name, -1, {ControlKind::PopupMenu}); }
QComboBox* CalcWindow::comboBox(const ControlName& name) const { return typed<QComboBox>(name, -1, {ControlKind::ComboBox}); }
QAbstractButton* CalcWindow::button(const ControlName& name, int index) const
{
    return typed<QAbstractButton>(name, index, kButtonKinds);
}
UpDownArrows* CalcWindow::arrows(const ControlName& name) const { return typed<UpDownArrows>(name, -1, {ControlKind::UpDownArrows}); }
ListBox* CalcWindow::listBox(const ControlName& name) const { return typed<ListBox>(name, -1, {ControlKind::ListBox}); }
TabPanel* CalcWindow::tabPanel(const ControlName& name) const { return typed<TabPanel>(name, -1, {ControlKind::TabPanel}); }
Canvas* CalcWindow::canvas(const ControlName& name) const { return typed<Canvas>(name, -1, {ControlKind::Canvas}); }
ImageWell* CalcWindow::imageWell(const ControlName& name) const { return typed<ImageWell>(name, -1, {ControlKind::ImageWell}); }
RectangleControl* CalcWindow::rectangle(const ControlName& name) const
{
    return typed<RectangleControl>(name, -1, {ControlKind::Rectangle});
}
QProgressBar* CalcWindow::progressBar(const ControlName& name) const
{
    return typed<QProgressBar>(name, -1, {ControlKind::ProgressBar});
}
CalcTimer* CalcWindow::timer(const ControlName& name) const { return typed<CalcTimer>(name, -1, {ControlKind::Timer}); }

QString CalcWindow::textOf(const ControlEntry& found) const
{
    // Only these three kinds hold text, so a pop-up menu is refused; a combo box gives its
    // current, possibly edited, text.
    switch (found.kind) {
    case ControlKind::TextField: return static_cast<QLineEdit*>(found.object)->text();
    case ControlKind::Label: return static_cast<QLabel*>(found.object)->text();
    case ControlKind::ComboBox: return static_cast<QComboBox*>(found.object)->currentText();
    default: failKind(found, "which has no text");
    }
}

QString CalcWindow::text(const ControlName& name) const { return textOf(entry(name, -1)); }

double CalcWindow::number(const ControlName& name) const { return numtext::textToNumber(textOf(entry(name, -1))); }

void CalcWindow::write(const ControlName& name, const QString& text)
{
    // Only controls outside arrays can be written. setEditText changes a combo box's edited text
    // without choosing a row.
    const ControlEntry& found = entry(name, -1);
    switch (found.kind) {
    case ControlKind::TextField: writeFieldText(static_cast<QLineEdit*>(found.object), text); return;
    case ControlKind::Label: static_cast<QLabel*>(found.object)->setText(text); return;
    case ControlKind::ComboBox: static_cast<QComboBox*>(found.object)->setEditText(text); return;
    default: failKind(found, "which has no text");
    }
}

void CalcWindow::writeNumber(const ControlName& name, double value)
{
    const ControlEntry& found = entry(name, -1);
    // A combo box is refused here, though write() accepts one.
    switch (found.kind) {
    case ControlKind::TextField: static_cast<TextField*>(found.object)->writeNumber(value); return;
    case ControlKind::Label: static_cast<TextLabel*>(found.object)->writeNumber(value); return;
    default: failKind(found, "which shows no number");
    }
}

void CalcWindow::writeNumber(const ControlName& name, std::optional<double> value, const QString& placeholder)
{
    // NaN and infinities fall to the placeholder, e.g. 1.0/0.0 writes the placeholder rather than
    // a number.
    if (value && std::isfinite(*value))
        writeNumber(name, *value);
    else
        write(name, placeholder);
}

bool CalcWindow::isChecked(const ControlName& name, int index) const { return button(name, index)->isChecked(); }

void CalcWindow::setFigure(std::span<const FigurePrimitive> figure)
{
    // Only a view is kept, so the primitives must outlive the window; update() schedules a repaint
    // of the content area, which draws them.
    m_figure = figure;
    centralWidget()->update();
}

void CalcWindow::addMenuHandler(const QString& itemName, MenuHandler handler)
{
    // A later handler for the same item name replaces the earlier one; the observer is told so it
    // can rebind the menu.
    m_menuHandlers[itemName] = std::move(handler);
    observer().menuHandlersChanged(this);
}

void setFieldText(QLineEdit* field, const QString& text)
{
    // QLineEdit raises textChanged only for a change, so equal text is announced by hand to still
    // run the handler.
    if (field->text() == text)
        emit field->textChanged(text);
    else
        writeFieldText(field, text);
}

