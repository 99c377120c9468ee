// The window mechanism shared by every window of the suite: one QMainWindow subclass per
// window class, at most one open window per class, controls built from a table of data and
// named after the controls, handlers connected only after the design values are applied.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <span>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;

enum class ControlKind {
    Label,
    TextField,
    PushButton,
    BevelButton,   // flat push button that never takes the focus
    PopupMenu,     // QComboBox; rows from the design text, one per line
    CheckBox,
    RadioButton,   // radio buttons sharing a parent (window or group box) form one group
    GroupBox,
    UpDownArrows,  // UpDownArrows widget (platform/updownarrows.h)
};

// Flags of a control's design.
enum ControlFlag : unsigned {
    Bold = 1u << 0,
    AlignRight = 1u << 1,
    AlignCenter = 1u << 2,
    DefaultButton = 1u << 3,  // pushed by Return and Enter
    CancelButton = 1u << 4,   // pushed by Escape
    ReadOnly = 1u << 5,
    Hidden = 1u << 6,
    Disabled = 1u << 7,
    Checked = 1u << 8,        // check box or radio button starts checked
    Toggle = 1u << 9,         // bevel button that keeps its pressed state
    Selectable = 1u << 10,    // label text can be selected with the mouse
    Italic = 1u << 11,
    Underline = 1u << 12,
};

// One control of a window's design, in creation order.
struct ControlSpec {
    ControlKind kind;
    const char* name;
    int left, top, width, height;
    const char* text = "";        // design text or caption; pop-up rows separated by '\n'
    unsigned flags = 0;
    int index = -1;               // index within a control array, -1 outside any array
    int fontSize = 12;            // pixels; the platform's 12-point system font
    const char* parent = nullptr; // name of the group box that holds the control
    int selectedRow = -1;         // pop-up row selected by design, -1 for none
};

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

class CalcWindow : public QMainWindow {
    Q_OBJECT
public:
    // `className` becomes the objectName(), by which the window is found.
    CalcWindow(const char* className, const WindowDesign& design);
    ~CalcWindow() override;

    // The window's Open event: runs once, after the controls exist, before the window is shown.
    virtual void Event_Open() {}
    // Draws the window's own figure on its content area; most windows draw nothing.
    virtual void Event_Paint(QPainter&) {}

    // Controls found by name (and index for control arrays) on every call; nullptr if absent.
    QWidget* control(const QString& name, int index = -1) const;
    QLineEdit* field(const QString& name) const;
    QLabel* label(const QString& name) const;
    QComboBox* popup(const QString& name) const;
    QAbstractButton* button(const QString& name, int index = -1) const;

    // Commands bound by this window to menu item names (only while it is the front window).
    using MenuHandler = std::function<bool()>;
    void addMenuHandler(const QString& itemName, MenuHandler handler);
    const std::map<QString, MenuHandler>& menuHandlers() const { return m_menuHandlers; }

protected:
    void createControls(std::span<const ControlSpec> specs);

    // Event binding, done after createControls so that design values start no handler.
    void onTextChange(const QString& name, std::function<void()> handler);
    void onAction(const QString& name, std::function<void()> handler);
    // Every member of a control array; the handler receives the member's index.
    void onArrayAction(const QString& name, std::function<void(int index)> handler);
    // Pop-up change to a real row; a change to no row (-1) runs nothing.
    void onChange(const QString& name, std::function<void(int row)> handler);
    // Runs before the key reaches the field; returning true discards the key.
    void onKeyDown(const QString& name, std::function<bool(QKeyEvent&)> handler);
    void onUpDown(const QString& name, std::function<void()> up, std::function<void()> down);

    bool event(QEvent* e) override;

private:
    std::map<QString, MenuHandler> m_menuHandlers;
};

// Replaces a pop-up's rows without raising a change; afterwards no row is selected.
void fillPopup(QComboBox* popup, const QStringList& rows);

// Sets a field's text and runs its text-change handler even when the text is unchanged, as a
// window's Open event expects of setting a field from code.
void setFieldText(QLineEdit* field, const QString& text);
