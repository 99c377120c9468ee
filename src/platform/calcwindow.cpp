#include "platform/calcwindow.h"

#include "platform/updownarrows.h"
#include "platform/windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

// The content area: the controls' parent, and where the window's figure is painted.
class ContentArea : public QWidget {
public:
    explicit ContentArea(CalcWindow* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_owner->Event_Paint(painter);
    }

private:
    CalcWindow* m_owner;
};

// Runs a handler on a key press before the key reaches the watched widget.
class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QObject* parent, std::function<bool(QKeyEvent&)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(static_cast<QKeyEvent&>(*event));
    }

private:
    std::function<bool(QKeyEvent&)> m_handler;
};

QWidget* makeControl(const ControlSpec& spec, QWidget* parent)
{
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (spec.flags & AlignRight) horizontal = Qt::AlignRight;
        if (spec.flags & AlignCenter) horizontal = Qt::AlignHCenter;
        label->setAlignment(horizontal | Qt::AlignVCenter);
        if (spec.flags & Selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    }
    case ControlKind::TextField: {
        auto* field = new QLineEdit(text, parent);
        field->setReadOnly(spec.flags & ReadOnly);
        if (spec.flags & AlignRight) field->setAlignment(Qt::AlignRight);
        if (spec.flags & AlignCenter) field->setAlignment(Qt::AlignHCenter);
        return field;
    }
    case ControlKind::PushButton:
        return new QPushButton(text, parent);
    case ControlKind::BevelButton: {
        auto* button = new QPushButton(text, parent);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(spec.flags & Toggle);
        button->setChecked(spec.flags & Checked);
        return button;
    }
    case ControlKind::PopupMenu: {
        auto* popup = new QComboBox(parent);
        fillPopup(popup, text.isEmpty() ? QStringList() : text.split(u'\n'));
        popup->blockSignals(true);
        popup->setCurrentIndex(spec.selectedRow);
        popup->blockSignals(false);
        return popup;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(spec.flags & Checked);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        radio->setChecked(spec.flags & Checked);
        return radio;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::UpDownArrows:
        return new UpDownArrows(parent);
    }
    return nullptr;
}

} // namespace

CalcWindow::CalcWindow(const char* className, const WindowDesign& design)
{
    setObjectName(QString::fromLatin1(className));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(design.title));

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
    const int barHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    if (design.resizable) {
        content->setMinimumSize(design.minWidth, design.minHeight);
        content->setMaximumSize(design.maxWidth, design.maxHeight);
        resize(design.width, design.height + barHeight);
    } else {
        content->setFixedSize(design.width, design.height);
        setFixedSize(design.width, design.height + barHeight);
    }

    WindowRegistry::instance().opened(this);
}

CalcWindow::~CalcWindow() { WindowRegistry::instance().closed(this); }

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

void CalcWindow::createControls(std::span<const ControlSpec> specs)
{
    for (const ControlSpec& spec : specs) {
        QWidget* parent = spec.parent ? control(QString::fromLatin1(spec.parent)) : centralWidget();
        QWidget* widget = makeControl(spec, parent);
        widget->setObjectName(QString::fromLatin1(spec.name));
        if (spec.index >= 0)
            widget->setProperty("Index", spec.index);
        widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
        QFont font = widget->font();
        font.setPixelSize(spec.fontSize);
        font.setBold(spec.flags & Bold);
        font.setItalic(spec.flags & Italic);
        font.setUnderline(spec.flags & Underline);
        widget->setFont(font);
        widget->setEnabled(!(spec.flags & Disabled));
        if (spec.flags & Hidden)
            widget->hide();
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            if (spec.flags & DefaultButton)
                for (auto key : {Qt::Key_Return, Qt::Key_Enter})
                    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, push, &QPushButton::click);
            if (spec.flags & CancelButton)
                connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, push,
                        &QPushButton::click);
        }
    }
}

QWidget* CalcWindow::control(const QString& name, int index) const
{
    const auto matches = findChildren<QWidget*>(name);
    for (QWidget* widget : matches) {
        const QVariant memberIndex = widget->property("Index");
        if (index < 0 ? !memberIndex.isValid() : memberIndex.isValid() && memberIndex.toInt() == index)
            return widget;
    }
    return nullptr;
}

QLineEdit* CalcWindow::field(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QLabel* CalcWindow::label(const QString& name) const { return qobject_cast<QLabel*>(control(name)); }
QComboBox* CalcWindow::popup(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }

QAbstractButton* CalcWindow::button(const QString& name, int index) const
{
    return qobject_cast<QAbstractButton*>(control(name, index));
}

void CalcWindow::addMenuHandler(const QString& itemName, MenuHandler handler)
{
    m_menuHandlers[itemName] = std::move(handler);
    emit WindowRegistry::instance().changed();
}

void CalcWindow::onTextChange(const QString& name, std::function<void()> handler)
{
    connect(field(name), &QLineEdit::textChanged, this, [handler = std::move(handler)] { handler(); });
}

void CalcWindow::onAction(const QString& name, std::function<void()> handler)
{
    connect(button(name), &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void CalcWindow::onArrayAction(const QString& name, std::function<void(int)> handler)
{
    for (QAbstractButton* member : findChildren<QAbstractButton*>(name)) {
        const int index = member->property("Index").toInt();
        connect(member, &QAbstractButton::clicked, this, [handler, index] { handler(index); });
    }
}

void CalcWindow::onChange(const QString& name, std::function<void(int)> handler)
{
    connect(popup(name), &QComboBox::currentIndexChanged, this, [handler = std::move(handler)](int row) {
        if (row >= 0)
            handler(row);
    });
}

void CalcWindow::onKeyDown(const QString& name, std::function<bool(QKeyEvent&)> handler)
{
    QWidget* target = control(name);
    target->installEventFilter(new KeyDownFilter(target, std::move(handler)));
}

void CalcWindow::onUpDown(const QString& name, std::function<void()> up, std::function<void()> down)
{
    auto* arrows = qobject_cast<UpDownArrows*>(control(name));
    connect(arrows, &UpDownArrows::up, this, [up = std::move(up)] { up(); });
    connect(arrows, &UpDownArrows::down, this, [down = std::move(down)] { down(); });
}

void fillPopup(QComboBox* popup, const QStringList& rows)
{
    const bool wasBlocked = popup->blockSignals(true);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
    popup->blockSignals(wasBlocked);
}

void setFieldText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        emit field->textChanged(text);
    else
        field->setText(text);
}
