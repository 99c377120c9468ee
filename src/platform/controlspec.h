// A window's controls as data: one ControlSpec per control, in creation order, made with the
// builder of its kind and refined with named settings, for example
//     textField("FreqField", {107, 34, 100, 22}, "14")
//     radioButton("RadioButtonMiles", {7, 20, 100, 20}, "miles", "Units").checked().in("GroupBox1")
//     listBox("Listbox1", {12, 116, 581, 264}, 5).widths("35%,13%,13%,13%,26%")
// Names and texts are string literals: the window keeps pointers to them.
#pragma once

enum class ControlKind {
    Label,
    TextField,
    PushButton,
    BevelButton,   // flat push button that never takes the focus; a toggle keeps its pressed state
    PopupMenu,     // rows from the design text, one per line
    ComboBox,      // an editable text with rows to pick from
    CheckBox,
    RadioButton,   // one of the radio group the table names
    GroupBox,
    UpDownArrows,
    ListBox,       // rows of text cells under a heading row
    TabPanel,      // tabs from the design text, one per line; controls stand on its pages
    Canvas,        // drawn by its paint handler through a figure sink
    ImageWell,     // shows a picture
    Rectangle,     // a filled rectangle whose left edge and width handlers may change
    ProgressBar,
    Separator,     // a horizontal line
    Timer,         // no widget: fires its action every period
};

// The kind as messages name it: "label", "text field", ...
constexpr const char* kindName(ControlKind kind)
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

// Edges of the window a control keeps its distance to when the window is resized.
enum Anchor : unsigned {
    AnchorLeft = 1u << 0,
    AnchorTop = 1u << 1,
    AnchorRight = 1u << 2,
    AnchorBottom = 1u << 3,
};

struct ControlRect {
    int left, top, width, height;
};

struct ControlSpec {
    enum Flag : unsigned {
        Bold = 1u << 0,
        AlignRight = 1u << 1,
        AlignCenter = 1u << 2,
        DefaultButton = 1u << 3,  // pushed by Return and Enter
        CancelButton = 1u << 4,   // pushed by Escape
        ReadOnly = 1u << 5,
        Hidden = 1u << 6,
        Checked = 1u << 7,        // check box, radio button or toggle starts on
        Toggle = 1u << 8,         // bevel button that keeps its pressed state
    };

    ControlKind kind;
    const char* name;
    ControlRect rect{};
    const char* text = "";        // caption or design text; rows, tabs or headings one per line
    unsigned flags = 0;
    int index = -1;               // member of a control array, -1 outside any array
    int fontSize = 12;            // pixels: the 12-point system font
    const char* parent = nullptr; // the group box or tab panel that holds the control
    int page = -1;                // the tab panel's page that holds the control
    const char* group = nullptr;  // a radio button's group
    int selectedRow = -1;         // pop-up or combo box row selected by design; a tab panel's page
    int columns = 0;              // list box
    const char* columnWidths = nullptr;  // list box: "35%,13%,..." of its width
    int maximum = 0;              // progress bar
    int periodMs = 0;             // timer
    unsigned colour = 0x000000;   // rectangle fill and border, 0xRRGGBB
    unsigned anchors = AnchorLeft | AnchorTop;

    constexpr ControlSpec with(unsigned flag) const { ControlSpec s = *this; s.flags |= flag; return s; }
    constexpr ControlSpec bold() const { return with(Bold); }
    constexpr ControlSpec alignRight() const { return with(AlignRight); }
    constexpr ControlSpec alignCenter() const { return with(AlignCenter); }
    constexpr ControlSpec defaultButton() const { return with(DefaultButton); }
    constexpr ControlSpec cancelButton() const { return with(CancelButton); }
    constexpr ControlSpec readOnly() const { return with(ReadOnly); }
    constexpr ControlSpec hidden() const { return with(Hidden); }
    constexpr ControlSpec checked() const { return with(Checked); }
    constexpr ControlSpec toggle() const { return with(Toggle); }

    constexpr ControlSpec member(int arrayIndex) const { ControlSpec s = *this; s.index = arrayIndex; return s; }
    constexpr ControlSpec font(int pixels) const { ControlSpec s = *this; s.fontSize = pixels; return s; }
    // Inside a group box; its position is then relative to the box.
    constexpr ControlSpec in(const char* groupBox) const { ControlSpec s = *this; s.parent = groupBox; return s; }
    // On a page of a tab panel, shown only while that page is in front; the position stays in
    // window coordinates.
    constexpr ControlSpec onPage(const char* tabPanel, int pageIndex) const
    {
        ControlSpec s = *this;
        s.parent = tabPanel;
        s.page = pageIndex;
        return s;
    }
    constexpr ControlSpec selected(int row) const { ControlSpec s = *this; s.selectedRow = row; return s; }
    constexpr ControlSpec widths(const char* percentages) const { ControlSpec s = *this; s.columnWidths = percentages; return s; }
    constexpr ControlSpec fill(unsigned rgb) const { ControlSpec s = *this; s.colour = rgb; return s; }
    constexpr ControlSpec anchored(unsigned edges) const { ControlSpec s = *this; s.anchors = edges; return s; }
};

constexpr ControlSpec label(const char* name, ControlRect rect, const char* text = "")
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .text = text};
}
constexpr ControlSpec textField(const char* name, ControlRect rect, const char* text = "")
{
    return {.kind = ControlKind::TextField, .name = name, .rect = rect, .text = text};
}
constexpr ControlSpec pushButton(const char* name, ControlRect rect, const char* caption)
{
    return {.kind = ControlKind::PushButton, .name = name, .rect = rect, .text = caption};
}
constexpr ControlSpec bevelButton(const char* name, ControlRect rect, const char* caption)
{
    return {.kind = ControlKind::BevelButton, .name = name, .rect = rect, .text = caption};
}
constexpr ControlSpec popupMenu(const char* name, ControlRect rect, const char* rows = "")
{
    return {.kind = ControlKind::PopupMenu, .name = name, .rect = rect, .text = rows};
}
constexpr ControlSpec comboBox(const char* name, ControlRect rect, const char* rows = "")
{
    return {.kind = ControlKind::ComboBox, .name = name, .rect = rect, .text = rows};
}
constexpr ControlSpec checkBox(const char* name, ControlRect rect, const char* caption)
{
    return {.kind = ControlKind::CheckBox, .name = name, .rect = rect, .text = caption};
}
constexpr ControlSpec radioButton(const char* name, ControlRect rect, const char* caption, const char* group)
{
    return {.kind = ControlKind::RadioButton, .name = name, .rect = rect, .text = caption, .group = group};
}
constexpr ControlSpec groupBox(const char* name, ControlRect rect, const char* title)
{
    return {.kind = ControlKind::GroupBox, .name = name, .rect = rect, .text = title};
}
constexpr ControlSpec upDownArrows(const char* name, ControlRect rect)
{
    return {.kind = ControlKind::UpDownArrows, .name = name, .rect = rect};
}
// Headings, one per line, may be left empty for an Open handler to set.
constexpr ControlSpec listBox(const char* name, ControlRect rect, int columns, const char* headings = "")
{
    return {.kind = ControlKind::ListBox, .name = name, .rect = rect, .text = headings, .columns = columns};
}
// Tabs, one per line; page 0 is in front unless selected() names another.
constexpr ControlSpec tabPanel(const char* name, ControlRect rect, const char* tabs)
{
    return {.kind = ControlKind::TabPanel, .name = name, .rect = rect, .text = tabs, .selectedRow = 0};
}
constexpr ControlSpec canvas(const char* name, ControlRect rect)
{
    return {.kind = ControlKind::Canvas, .name = name, .rect = rect};
}
constexpr ControlSpec imageWell(const char* name, ControlRect rect)
{
    return {.kind = ControlKind::ImageWell, .name = name, .rect = rect};
}
constexpr ControlSpec rectangle(const char* name, ControlRect rect)
{
    return {.kind = ControlKind::Rectangle, .name = name, .rect = rect};
}
constexpr ControlSpec progressBar(const char* name, ControlRect rect, int maximum)
{
    return {.kind = ControlKind::ProgressBar, .name = name, .rect = rect, .maximum = maximum};
}
constexpr ControlSpec separator(const char* name, ControlRect rect)
{
    return {.kind = ControlKind::Separator, .name = name, .rect = rect};
}
// A repeating timer, running from the window's construction until it closes.
constexpr ControlSpec timer(const char* name, int periodMs)
{
    return {.kind = ControlKind::Timer, .name = name, .periodMs = periodMs};
}
