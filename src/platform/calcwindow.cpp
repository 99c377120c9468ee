#include "platform/calcwindow.h"

#include "arithmetic/numtext.h"
#include "arithmetic/stepping.h"
#include "platform/calctimer.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/systemfont.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"
#include "platform/windowregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>

// The content area: the controls' parent, where the window's figure is painted, and what
// anchored controls follow when the window is resized.
class ContentArea : public QWidget {
public:
    explicit ContentArea(CalcWindow* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_owner->m_figure.empty())
            return;
        QPainter painter(this);
        PainterFigureSink sink(painter);
        drawFigure(sink, m_owner->m_figure);
    }
    void resizeEvent(QResizeEvent*) override { m_owner->followResize(size()); }

private:
    CalcWindow* m_owner;
};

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
    KeyDownFilter(QObject* parent, std::function<bool(QKeyEvent&)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        return !isFocusKey(key) && m_handler(key);
    }

private:
    std::function<bool(QKeyEvent&)> m_handler;
};

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::TextField: return "text field";
    case ControlKind::PushButton: return "push button";
    case ControlKind::BevelButton: return "bevel button";
    case ControlKind::PopupMenu: return "pop-up menu";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::RadioButton: return "radio button";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::UpDownArrows: return "up/down arrows";
    case ControlKind::ListBox: return "list box";
    case ControlKind::TabPanel: return "tab panel";
    case ControlKind::Canvas: return "canvas";
    case ControlKind::ImageWell: return "image well";
    case ControlKind::Rectangle: return "rectangle";
    case ControlKind::ProgressBar: return "progress bar";
    case ControlKind::Separator: return "separator";
    case ControlKind::Timer: return "timer";
    }
    return "control";
}

std::string describe(std::string_view name, int index)
{
    std::string text(name);
    if (index >= 0)
        text += "(" + std::to_string(index) + ")";
    return text;
}

QStringList lines(const char* text)
{
    const QString all = QString::fromUtf8(text);
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

const std::initializer_list<ControlKind> kButtonKinds = {ControlKind::PushButton, ControlKind::BevelButton,
                                                         ControlKind::CheckBox, ControlKind::RadioButton};
const std::initializer_list<ControlKind> kTextKinds = {ControlKind::TextField, ControlKind::Label,
                                                       ControlKind::ComboBox};

} // namespace

CalcWindow::CalcWindow(const char* className, const WindowDesign& design)
    : m_designSize(design.width, design.height)
{
    setObjectName(QString::fromLatin1(className));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(design.title));
    // The menu bar and the content area inherit it, and so do canvases and figures.
    setFont(systemFont());

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    if (design.modal) flags |= Qt::Dialog;
    setWindowFlags(flags);
    if (design.modal)
        setWindowModality(Qt::ApplicationModal);

    if (design.menuBar)
        if (QMenuBar* bar = WindowRegistry::instance().createMenuBar())
            setMenuBar(bar);

    auto* content = new ContentArea(this);
    setCentralWidget(content);
    content->resize(m_designSize);
    const int barHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    if (design.resizable) {
        content->setMinimumSize(design.minWidth, design.minHeight);
        content->setMaximumSize(design.maxWidth, design.maxHeight);
        resize(design.width, design.height + barHeight);
    } else {
        content->setFixedSize(m_designSize);
        setFixedSize(design.width, design.height + barHeight);
    }

    WindowRegistry::instance().opened(this);
}

CalcWindow::~CalcWindow() { WindowRegistry::instance().closed(this); }

void CalcWindow::open()
{
    std::stable_sort(m_openHandlers.begin(), m_openHandlers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, handler] : m_openHandlers)
        handler();
    Event_Open();
}

bool CalcWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        WindowRegistry::instance().broughtToFront(this);
    const bool handled = QMainWindow::event(e);
    // A closed window is gone at once, even before Qt deletes the object.
    if (e->type() == QEvent::Close && e->isAccepted())
        WindowRegistry::instance().closed(this);
    return handled;
}

void CalcWindow::fail(const std::string& what) const
{
    throw std::logic_error(objectName().toStdString() + ": " + what);
}

void CalcWindow::createControls(std::span<const ControlSpec> specs)
{
    m_controls.reserve(m_controls.size() + specs.size());
    for (const ControlSpec& spec : specs) {
        const std::string_view name(spec.name);
        if (!m_index.try_emplace({name, spec.index}, m_controls.size()).second)
            fail("two controls named " + describe(name, spec.index));
        if (spec.kind == ControlKind::Timer) {
            auto* tick = new CalcTimer(spec.periodMs, this);
            tick->setObjectName(QString::fromLatin1(spec.name));
            m_controls.push_back({name, spec.index, spec.kind, tick});
            continue;
        }
        QWidget* widget = makeControl(spec);
        widget->setObjectName(QString::fromLatin1(spec.name));
        if (spec.index >= 0)
            widget->setProperty("Index", spec.index);
        const QRect rect(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
        if (auto* panel = qobject_cast<TabPanel*>(widget))
            panel->place(rect);
        else
            widget->setGeometry(rect);
        if (spec.anchors != (AnchorLeft | AnchorTop))
            m_anchored.push_back({widget, rect, spec.anchors});
        QFont font = systemFont(spec.fontSize);
        font.setBold(spec.flags & ControlSpec::Bold);
        font.setItalic(spec.flags & ControlSpec::Italic);
        font.setUnderline(spec.flags & ControlSpec::Underline);
        widget->setFont(font);
        widget->setEnabled(!(spec.flags & ControlSpec::Disabled));
        if (spec.flags & ControlSpec::Hidden)
            widget->hide();
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            if (spec.flags & ControlSpec::DefaultButton)
                for (auto key : {Qt::Key_Return, Qt::Key_Enter})
                    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, push, &QPushButton::click);
            if (spec.flags & ControlSpec::CancelButton)
                connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, push,
                        &QPushButton::click);
        }
        m_controls.push_back({name, spec.index, spec.kind, widget});
    }
}

QWidget* CalcWindow::parentFor(const ControlSpec& spec)
{
    if (!spec.parent)
        return centralWidget();
    const ControlEntry& holder = entry(spec.parent, -1);
    if (holder.kind == ControlKind::GroupBox)
        return static_cast<QWidget*>(holder.object);
    if (holder.kind == ControlKind::TabPanel)
        return static_cast<TabPanel*>(holder.object)->page(spec.page);
    fail(std::string(spec.name) + " stands in " + spec.parent + ", a " + kindName(holder.kind)
         + ", which holds no controls");
}

QWidget* CalcWindow::makeControl(const ControlSpec& spec)
{
    QWidget* parent = parentFor(spec);
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (spec.flags & ControlSpec::AlignRight) horizontal = Qt::AlignRight;
        if (spec.flags & ControlSpec::AlignCenter) horizontal = Qt::AlignHCenter;
        label->setAlignment(horizontal | Qt::AlignVCenter);
        if (spec.flags & ControlSpec::Selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    }
    case ControlKind::TextField: {
        auto* field = new QLineEdit(text, parent);
        field->setReadOnly(spec.flags & ControlSpec::ReadOnly);
        if (spec.flags & ControlSpec::AlignRight) field->setAlignment(Qt::AlignRight);
        if (spec.flags & ControlSpec::AlignCenter) field->setAlignment(Qt::AlignHCenter);
        return field;
    }
    case ControlKind::PushButton:
        return new QPushButton(text, parent);
    case ControlKind::BevelButton: {
        auto* button = new QPushButton(text, parent);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(spec.flags & ControlSpec::Toggle);
        button->setChecked(spec.flags & ControlSpec::Checked);
        return button;
    }
    case ControlKind::PopupMenu:
    case ControlKind::ComboBox: {
        auto* popup = new QComboBox(parent);
        const bool editable = spec.kind == ControlKind::ComboBox;
        popup->setEditable(editable);
        if (editable) {
            popup->setCompleter(nullptr);
            popup->setInsertPolicy(QComboBox::NoInsert);
        }
        fillPopup(popup, lines(spec.text));
        popup->blockSignals(true);
        popup->setCurrentIndex(spec.selectedRow);
        popup->blockSignals(false);
        return popup;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(spec.flags & ControlSpec::Checked);
        return box;
    }
    case ControlKind::RadioButton: {
        if (!spec.group)
            fail(std::string("radio button ") + spec.name + " names no group");
        auto* radio = new QRadioButton(text, parent);
        QButtonGroup*& group = m_radioGroups[std::string_view(spec.group)];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(radio);
        radio->setChecked(spec.flags & ControlSpec::Checked);
        return radio;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::UpDownArrows:
        return new UpDownArrows(parent);
    case ControlKind::ListBox: {
        auto* list = new ListBox(spec.columns, parent);
        const QStringList headings = lines(spec.text);
        for (int column = 0; column < headings.size(); ++column)
            list->setHeading(column, headings[column]);
        if (spec.columnWidths)
            list->setColumnWidths(QString::fromLatin1(spec.columnWidths));
        return list;
    }
    case ControlKind::TabPanel: {
        auto* panel = new TabPanel(lines(spec.text), parent);
        panel->blockSignals(true);
        panel->setCurrentPage(spec.selectedRow);
        panel->blockSignals(false);
        return panel;
    }
    case ControlKind::Canvas:
        return new Canvas(parent);
    case ControlKind::ImageWell:
        return new ImageWell(parent);
    case ControlKind::Rectangle:
        return new RectangleControl(QColor::fromRgb(spec.colour), parent);
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, spec.maximum);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case ControlKind::Timer:
        break;
    }
    fail(std::string(spec.name) + " is a " + kindName(spec.kind) + ", which is not a widget");
}

void CalcWindow::followResize(QSize content)
{
    const int dx = content.width() - m_designSize.width();
    const int dy = content.height() - m_designSize.height();
    for (const Anchored& a : m_anchored) {
        QRect rect = a.design;
        if (a.anchors & AnchorRight) {
            if (a.anchors & AnchorLeft)
                rect.setWidth(std::max(0, rect.width() + dx));
            else
                rect.moveLeft(rect.left() + dx);
        }
        if (a.anchors & AnchorBottom) {
            if (a.anchors & AnchorTop)
                rect.setHeight(std::max(0, rect.height() + dy));
            else
                rect.moveTop(rect.top() + dy);
        }
        a.widget->setGeometry(rect);
    }
}

const ControlEntry* CalcWindow::find(std::string_view name, int index) const
{
    const auto at = m_index.find({name, index});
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
    if (found.kind == ControlKind::Timer)
        fail(describe(found.name, index) + " is a timer, not a widget");
    return static_cast<QWidget*>(found.object);
}

template <class T>
T* CalcWindow::typed(const ControlName& name, int index, std::initializer_list<ControlKind> kinds) const
{
    const ControlEntry& found = entry(name, index);
    if (std::find(kinds.begin(), kinds.end(), found.kind) == kinds.end())
        fail(describe(found.name, index) + " is a " + kindName(found.kind) + ", not a " + kindName(*kinds.begin()));
    return static_cast<T*>(found.object);
}

QLineEdit* CalcWindow::field(const ControlName& name) const { return typed<QLineEdit>(name, -1, {ControlKind::TextField}); }
QLabel* CalcWindow::label(const ControlName& name) const { return typed<QLabel>(name, -1, {ControlKind::Label}); }
QLineEdit* CalcWindow::field(const ControlName& name, int index) const
{
    return typed<QLineEdit>(name, index, {ControlKind::TextField});
}
QLabel* CalcWindow::label(const ControlName& name, int index) const { return typed<QLabel>(name, index, {ControlKind::Label}); }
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
    switch (found.kind) {
    case ControlKind::TextField: return static_cast<QLineEdit*>(found.object)->text();
    case ControlKind::Label: return static_cast<QLabel*>(found.object)->text();
    case ControlKind::ComboBox: return static_cast<QComboBox*>(found.object)->currentText();
    default: fail(describe(found.name, found.index) + " is a " + kindName(found.kind) + ", which has no text");
    }
}

QString CalcWindow::text(const ControlName& name) const { return textOf(entry(name, -1)); }

double CalcWindow::number(const ControlName& name) const { return numtext::textToNumber(textOf(entry(name, -1))); }

void CalcWindow::write(const ControlName& name, const QString& text)
{
    const ControlEntry& found = entry(name, -1);
    switch (found.kind) {
    case ControlKind::TextField: writeFieldText(static_cast<QLineEdit*>(found.object), text); return;
    case ControlKind::Label: static_cast<QLabel*>(found.object)->setText(text); return;
    case ControlKind::ComboBox: static_cast<QComboBox*>(found.object)->setEditText(text); return;
    default: fail(describe(found.name, -1) + " is a " + kindName(found.kind) + ", which has no text");
    }
}

bool CalcWindow::isChecked(const ControlName& name, int index) const { return button(name, index)->isChecked(); }

void CalcWindow::setFigure(std::span<const FigurePrimitive> figure)
{
    m_figure = figure;
    centralWidget()->update();
}

void CalcWindow::addMenuHandler(const QString& itemName, MenuHandler handler)
{
    m_menuHandlers[itemName] = std::move(handler);
    emit WindowRegistry::instance().changed();
}

void CalcWindow::onTextChange(const ControlName& name, std::function<void()> handler)
{
    const ControlEntry& found = entry(name, -1);
    const auto run = [handler = std::move(handler)] { handler(); };
    if (found.kind == ControlKind::TextField)
        connect(static_cast<QLineEdit*>(found.object), &QLineEdit::textChanged, this, run);
    else if (found.kind == ControlKind::ComboBox)
        connect(static_cast<QComboBox*>(found.object), &QComboBox::editTextChanged, this, run);
    else
        fail(describe(found.name, -1) + " is a " + kindName(found.kind) + ", which raises no text change");
}

void CalcWindow::onTextEdited(const ControlName& name, std::function<void()> handler)
{
    connect(field(name), &QLineEdit::textEdited, this, [handler = std::move(handler)] { handler(); });
}

void CalcWindow::onAction(const ControlName& name, std::function<void()> handler)
{
    const ControlEntry& found = entry(name, -1);
    const auto run = [handler = std::move(handler)] { handler(); };
    if (found.kind == ControlKind::Timer)
        connect(static_cast<CalcTimer*>(found.object), &CalcTimer::action, this, run);
    else
        connect(button(name), &QAbstractButton::clicked, this, run);
}

void CalcWindow::onArrayAction(const ControlName& name, std::function<void(int)> handler)
{
    for (const ControlEntry* member : members(name.view())) {
        const int index = member->index;
        connect(button(name, index), &QAbstractButton::clicked, this, [handler, index] { handler(index); });
    }
}

void CalcWindow::onChange(const ControlName& name, std::function<void(int)> handler)
{
    const ControlEntry& found = entry(name, -1);
    const auto run = [handler = std::move(handler)](int row) {
        if (row >= 0)
            handler(row);
    };
    switch (found.kind) {
    case ControlKind::PopupMenu:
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
        fail(describe(found.name, -1) + " is a " + kindName(found.kind) + ", which raises no change");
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
    QLineEdit* stepped = field(fieldName);
    const auto step = [stepped](const ArrowStep& rule) {
        writeFieldText(stepped, numtext::numberToText(stepValue(numtext::textToNumber(stepped->text()), rule)));
    };
    onUpDown(arrowsName, [step, up] { step(up); }, [step, down] { step(down); });
}

void CalcWindow::onOpen(const ControlName& name, std::function<void()> handler)
{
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
    listBox(name)->setSortHandler(std::move(handler));
}

void CalcWindow::onPaint(const ControlName& name, std::function<void(FigureSink&)> handler)
{
    canvas(name)->setPainter(std::move(handler));
}

void fillPopup(QComboBox* popup, const QStringList& rows)
{
    const bool wasBlocked = popup->blockSignals(true);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
    popup->blockSignals(wasBlocked);
}

void writeFieldText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    // Qt leaves the cursor after the last character, which scrolls a long number to its end.
    // A field the user is typing in keeps the cursor where Qt puts it.
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

void setFieldText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        emit field->textChanged(text);
    else
        writeFieldText(field, text);
}
