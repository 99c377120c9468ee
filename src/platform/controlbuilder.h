// Makes the widget of one control from its row in a window's control table, with its design
// values applied (text, rows, headings, font, flags), and keeps the controls that follow the
// window's edges as it is resized. Names, the index and the event bindings are the window's.
#pragma once

#include "platform/controlspec.h"

#include <QRect>
#include <QStringList>
#include <map>
#include <string_view>
#include <vector>

class QButtonGroup;
class QComboBox;
class QWidget;

// The radio groups that a window's table names, each made with its first button.
using RadioGroups = std::map<std::string_view, QButtonGroup*>;

// A new widget for `spec` on `parent`. `window` owns the radio groups and the shortcuts of the
// default and cancel buttons. A row that makes no widget (a timer, a radio button without a
// group) throws std::logic_error naming the window and the control.
QWidget* buildControl(const ControlSpec& spec, QWidget* parent, QWidget* window, RadioGroups& groups);

// Replaces a pop-up's rows without raising a change; afterwards no row is selected.
void fillPopup(QComboBox* popup, const QStringList& rows);

// Controls that keep their distances to the content area's edges as the window is resized.
class AnchoredControls {
public:
    void add(QWidget* widget, const QRect& design, unsigned anchors);
    // Places each control for a content area resized from `designSize` to `content`.
    void follow(QSize designSize, QSize content) const;

private:
    struct Anchored {
        QWidget* widget;
        QRect design;
        unsigned anchors;
    };
    std::vector<Anchored> m_controls;
};
