/*
 * Turns one ControlSpec into a Qt widget: makeWidget picks and configures the class for the kind,
 * and buildControl then applies geometry, font, visibility and the keyboard shortcuts of default
 * and cancel buttons. Design selections are set with signals blocked, so no handler runs for them.
 * Radio buttons are grouped through a map the caller keeps per window. AnchoredControls re-places
 * controls against the resized content area, always from their design rectangles.
 */
#include "platform/controlbuilder.h"

#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/numberfit.h"
#include "platform/systemfont.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QWidget* window, const std::string& what)
{
    throw std::logic_error(window->objectName().toStdString() + ": " + what);
}

// An empty text gives no lines; splitting it would give one empty line, that is one empty row, tab
// or heading.
QStringList lines(const char* text)
{
    const QString all = QString::fromUtf8(text);
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

QWidget* makeWidget(const ControlSpec& spec, QWidget* parent, QWidget* window, RadioGroups& groups)
{
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = new TextLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment horizontal = Qt::AlignLeft;
        // When both alignment flags are set, centring wins, being applied last.
        if (spec.flags & ControlSpec::AlignRight) horizontal = Qt::AlignRight;
        if (spec.flags & ControlSpec::AlignCenter) horizontal = Qt::AlignHCenter;
        label->setAlignment(horizontal | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::TextField: {
        auto* field = new TextField(text, parent);
        field->setReadOnly(spec.flags & ControlSpec::ReadOnly);
        // The same order makes centring win for a field.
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
        // An editable combo box offers no completion and never adds typed text as a row, so its
        // rows stay those of the design.
        if (editable) {
            popup->setCompleter(nullptr);
            popup->setInsertPolicy(QComboBox::NoInsert);
        }
        fillPopup(popup, lines(spec.text));
        // The design row is chosen with signals blocked so no change handler runs; a selectedRow
        // of -1 leaves no row chosen.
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
        // A radio button without a group throws rather than standing outside any group.
        if (!spec.group)
            fail(window, std::string("radio button ") + spec.name + " names no group");
        auto* radio = new QRadioButton(text, parent);
        // The first button naming a group creates it, owned by the window; later buttons with that
        // name join it. QButtonGroup is exclusive by default, so checking one button unchecks the
        // rest.
        QButtonGroup*& group = groups[std::string_view(spec.group)];
        if (!group)
            group = new QButtonGroup(window);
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
        // The bar runs from 0 to the spec's maximum and starts empty; a maximum of 0 gives Qt's
        // busy indicator.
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
    // A timer makes no widget and falls through to the throw below.
    case ControlKind::Timer:
        break;
    }
    fail(window, std::string(spec.name) + " is a " + kindName(spec.kind) + ", which is not a widget");
}

} // namespace

void fillPopup(QComboBox* popup, const QStringList& rows)
{
    // The earlier blocking state is restored, not cleared, so a caller such as makeWidget that
    // already blocked signals keeps them blocked.
    const bool wasBlocked = popup->blockSignals(true);
    popup->clear();
    popup->addItems(rows);
    // Adding rows to an empty combo box selects row 0; this clears that selection.
    popup->setCurrentIndex(-1);
    popup->blockSignals(wasBlocked);
}

QWidget* buildControl(const ControlSpec& spec, QWidget* parent, QWidget* window, RadioGroups& groups)
{
    QWidget* widget = makeWidget(spec, parent, window, groups);
    const QRect rect(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
    if (auto* panel = qobject_cast<TabPanel*>(widget))
        panel->place(rect);
    else
        widget->setGeometry(rect);
    // fontSize is in pixels.
    QFont font = systemFont(spec.fontSize);
    font.setBold(spec.flags & ControlSpec::Bold);
    widget->setFont(font);
    if (spec.flags & ControlSpec::Hidden)
        widget->hide();
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        // Return and the keypad's Enter each get a window-wide shortcut that clicks the button, so
        // its click handlers run as for a mouse click.
        if (spec.flags & ControlSpec::DefaultButton)
            for (auto key : {Qt::Key_Return, Qt::Key_Enter})
                QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, push,
                                 &QPushButton::click);
        if (spec.flags & ControlSpec::CancelButton)
            QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, push,
                             &QPushButton::click);
    }
    return widget;
}

void AnchoredControls::add(QWidget* widget, const QRect& design, unsigned anchors)
{
    m_controls.push_back({widget, design, anchors});
}

void AnchoredControls::follow(QSize designSize, QSize content) const
{
    // Offsets are taken from the design size, so each call is independent of earlier ones.
    const int dx = content.width() - designSize.width();
    const int dy = content.height() - designSize.height();
    for (const Anchored& a : m_controls) {
        QRect rect = a.design;
        // Anchored on both sides, a control stretches; on one side only, it moves. E.g.
        // right-anchored at left 500 in a 600-wide design widened to 700: dx is 100 and the
        // control moves to 600; anchored left as well, a width of 200 becomes 300.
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
