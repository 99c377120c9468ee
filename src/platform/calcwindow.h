// The window mechanism shared by every window of the suite: one QMainWindow subclass per
// window class, at most one open window per class, controls built from a table of data
// (platform/controlspec.h), found by name through an index made once, and handlers bound
// after the design values are applied. A name that matches no control, a duplicate name or a
// control of another kind than asked for is a programming fault: it throws std::logic_error
// with the window's and the control's names, at once.
#pragma once

#include "platform/controlbuilder.h"
#include "platform/controlspec.h"
#include "platform/figure.h"
#include "platform/numberfit.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class CalcTimer;
class Canvas;
class ImageWell;
class ListBox;
class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QProgressBar;
class RectangleControl;
class TabPanel;
class UpDownArrows;
class WindowObserver;
struct ArrowStep;

struct WindowDesign {
    const char* title;
    int width, height;
    bool resizable = false;
    bool minimizeButton = false;
    bool maximizeButton = false;
    int minWidth = 64, minHeight = 64;
    int maxWidth = 32000, maxHeight = 32000;
    bool menuBar = true;   // every window but the About box carries the shared menu bar
    bool modal = false;    // a movable modal dialog: while open, the user works only with it
};

// A control's name as handlers and tests give it: a string literal, or a QString.
class ControlName {
public:
    ControlName(const char* name) : m_view(name) {}
    ControlName(std::string_view name) : m_view(name) {}
    ControlName(QLatin1StringView name) : m_view(name.data(), size_t(name.size())) {}
    ControlName(const QString& name) : m_utf8(name.toUtf8()), m_view(m_utf8.constData(), size_t(m_utf8.size())) {}
    ControlName(const ControlName&) = delete;
    ControlName& operator=(const ControlName&) = delete;
    std::string_view view() const { return m_view; }

private:
    QByteArray m_utf8;
    std::string_view m_view;
};

// One control of an open window.
struct ControlEntry {
    std::string_view name;
    int index;          // member of a control array, -1 outside any array
    ControlKind kind;
    QObject* object;    // the widget, or the timer
};

class CalcWindow : public QMainWindow {
    Q_OBJECT
public:
    // `className` becomes the objectName(), by which the window is found.
    // Throws std::logic_error when no application has set the window observer.
    CalcWindow(const char* className, const WindowDesign& design);
    ~CalcWindow() override;

    // What every window tells of itself goes to `observer` (not owned), set once by the
    // application before its first window.
    static void setObserver(WindowObserver* observer);

    // Raises the controls' Open events in creation order, then the window's; the window
    // registry does this once, right after construction.
    void open();
    // The window's Open event: runs once, after the controls exist, before the window is shown.
    virtual void Event_Open() {}

    // The control of that name (and array index); throws for none.
    QWidget* control(const ControlName& name, int index = -1) const;
    bool hasControl(const ControlName& name, int index = -1) const;
    // Every control, in creation order.
    std::span<const ControlEntry> controls() const { return m_controls; }

    TextField* field(const ControlName& name) const;
    TextLabel* label(const ControlName& name) const;
    // A member of a control array of text fields or of labels.
    TextField* field(const ControlName& name, int index) const;
    TextLabel* label(const ControlName& name, int index) const;
    QComboBox* popup(const ControlName& name) const;
    QComboBox* comboBox(const ControlName& name) const;
    QAbstractButton* button(const ControlName& name, int index = -1) const;
    UpDownArrows* arrows(const ControlName& name) const;
    ListBox* listBox(const ControlName& name) const;
    TabPanel* tabPanel(const ControlName& name) const;
    Canvas* canvas(const ControlName& name) const;
    ImageWell* imageWell(const ControlName& name) const;
    RectangleControl* rectangle(const ControlName& name) const;
    QProgressBar* progressBar(const ControlName& name) const;
    CalcTimer* timer(const ControlName& name) const;

    // The text of a field, label or combo box read as a number (blank or no number reads 0).
    double number(const ControlName& name) const;
    // The text of a field, label or combo box.
    QString text(const ControlName& name) const;
    // Writes the text of a field, label or combo box; a changed field raises its text change.
    void write(const ControlName& name, const QString& text);
    // Writes a number into a field or label in the default number text, which the control holds
    // whole and draws rounded where it is too wide (platform/numberfit.h).
    void writeNumber(const ControlName& name, double value);
    // The same, or `placeholder` for no value or one that is not finite.
    void writeNumber(const ControlName& name, std::optional<double> value, const QString& placeholder);
    bool isChecked(const ControlName& name, int index = -1) const;

    // The fixed figure drawn on the content area, behind the controls.
    std::span<const FigurePrimitive> figure() const { return m_figure; }

    // Commands bound by this window to menu item names (only while it is the front window).
    using MenuHandler = std::function<bool()>;
    void addMenuHandler(const QString& itemName, MenuHandler handler);
    const std::map<QString, MenuHandler>& menuHandlers() const { return m_menuHandlers; }

protected:
    void createControls(std::span<const ControlSpec> specs);
    void setFigure(std::span<const FigurePrimitive> figure);

    // Event binding, done after createControls so that design values start no handler. Each
    // throws when the control does not exist or has no such event.
    // Text change of a field or combo box, from typing or from code.
    void onTextChange(const ControlName& name, std::function<void()> handler);
    // Typing in a field only: text set from code raises nothing.
    void onTextEdited(const ControlName& name, std::function<void()> handler);
    // A button pushed (or a toggle flipped) by the user or by click(); a timer's tick.
    void onAction(const ControlName& name, std::function<void()> handler);
    // Every member of a control array; the handler receives the member's index.
    void onArrayAction(const ControlName& name, std::function<void(int index)> handler);
    // A pop-up or combo box row chosen (a change to no row runs nothing); a tab panel's page
    // brought to the front.
    void onChange(const ControlName& name, std::function<void(int row)> handler);
    // Runs before the key reaches the field; returning true discards the key. Tab and Backtab
    // move the focus and reach no handler, so a field that refuses keys still lets it pass.
    void onKeyDown(const ControlName& name, std::function<bool(QKeyEvent&)> handler);
    // The same for every member of a control array; the handler also receives the index.
    void onArrayKeyDown(const ControlName& name, std::function<bool(int index, QKeyEvent&)> handler);
    void onUpDown(const ControlName& name, std::function<void()> up, std::function<void()> down);
    // An arrow pair that steps a field: the field's number plus the step, written back as
    // text, whose own text change then recomputes.
    void bindStepper(const ControlName& arrowsName, const char* fieldName, const ArrowStep& up, const ArrowStep& down);
    // Raised once when the window opens, after every control exists, before Event_Open.
    void onOpen(const ControlName& name, std::function<void()> handler);
    // A list box cell clicked: row and column.
    void onCellClick(const ControlName& name, std::function<void(int row, int column)> handler);
    // A list box heading clicked; returning true keeps the rows as they are, false sorts them.
    void onSortColumn(const ControlName& name, std::function<bool(int column)> handler);
    // Draws a canvas, whole, at every paint.
    void onPaint(const ControlName& name, std::function<void(FigureSink&)> handler);

    bool event(QEvent* e) override;

private:
    friend class ContentArea;
    const ControlEntry& entry(const ControlName& name, int index) const;
    const ControlEntry* find(std::string_view name, int index) const;
    QString textOf(const ControlEntry& entry) const;
    // The members of a control array, in creation order; throws for none.
    std::vector<const ControlEntry*> members(std::string_view arrayName) const;
    template <class T>
    T* typed(const ControlName& name, int index, std::initializer_list<ControlKind> kinds) const;
    [[noreturn]] void fail(const std::string& what) const;
    // Fails for a control whose kind lacks what was asked: "<name> is a <kind>, <lack>".
    [[noreturn]] void failKind(const ControlEntry& control, const std::string& lack) const;
    QWidget* parentFor(const ControlSpec& spec);

    QSize m_designSize;
    struct KeyHash {
        size_t operator()(const std::pair<std::string_view, int>& key) const
        {
            return std::hash<std::string_view>()(key.first) ^ (size_t(key.second + 1) * 0x9e3779b97f4a7c15u);
        }
    };
    std::vector<ControlEntry> m_controls;  // in creation order
    std::unordered_map<std::pair<std::string_view, int>, size_t, KeyHash> m_index;  // name and index to place
    AnchoredControls m_anchored;
    RadioGroups m_radioGroups;
    std::vector<std::pair<size_t, std::function<void()>>> m_openHandlers;  // by their controls' creation order
    std::map<QString, MenuHandler> m_menuHandlers;
    std::span<const FigurePrimitive> m_figure;
};

// Sets a field's text and runs its text-change handler even when the text is unchanged, as a
// window's Open event expects of setting a field from code.
void setFieldText(QLineEdit* field, const QString& text);
