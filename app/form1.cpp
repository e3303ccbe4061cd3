/*
 * Builds the game's window in its constructor: small helpers place and caption the fields, labels
 * and click-panels, and then the handlers are connected to their events. The settings fields start
 * visible, while the mission's panel and the log wait hidden until Panel1Click shows them. The
 * bounds given here to the mission's controls hold until layoutmission replaces them with ones
 * worked out from the chosen view size.
 */
#include "app/form1.h"

namespace {

constexpr const char *designfont = "MS Sans Serif";
constexpr int designfontheight = -11;

void designedit(TEdit &edit, int left, int top, const char *text, int taborder) {
    edit.SetBounds(left, top, 25, 21);
    edit.SetText(text);
    edit.SetBorder(false);
    edit.SetTabOrder(taborder);
}

void designlabel(TLabel &label, int left, int top, int width, const char *caption) {
    label.SetBounds(left, top, width, 13);
    label.SetCaption(caption);
}

// A field's label, which names it for a screen reader too.
void designlabel(TLabel &label, int left, int top, int width, const char *caption, TEdit &field) {
    designlabel(label, left, top, width, caption);
    label.SetFocusControl(field);
}

void designclickpanel(TPanel &panel, int left, int top, const char *caption, int taborder) {
    panel.SetBounds(left, top, 89, 25);
    panel.SetCaption(caption);
    panel.SetRaised(true);
    panel.SetCursor(crHandPoint);
    panel.SetTabOrder(taborder);
}

// What a screen reader says of the unseen command field: what to type.
constexpr const char *commandfieldname =
    "Command: w, a, s, d face up, left, down, right, or step once facing; "
    "W, A, S, D step; q waits";

} // namespace

// The window as designed: the settings screen, with the mission's controls
// made but hidden.
TForm1::TForm1() {
    SetCaption("Quorvex");
    SetBounds(0, 0, 557, 478);
    SetColor(clBtnFace);
    SetFont(designfont, designfontheight, clWindowText);

    designlabel(Label5, 8, 8, 52, "Screensize", settinggamescreensize);
    // entermission turns this text into a number with StrToInt and checks it against 1 to
    // maxscreencells, so a new default must be a whole number in that range.
    designedit(settinggamescreensize, 72, 8, "61", 6);
    designclickpanel(Panel1, 8, 40, "Begin Mission", 1);
    // Return in any settings field begins the mission.
    Panel1.SetDefault(true);
    designlabel(Label3, 104, 40, 26, "Level", settinglevelsize);
    designedit(settinglevelsize, 144, 40, "22", 4);
    designlabel(Label6, 184, 40, 34, "Walls%", settinglevelwallpercentage);
    designedit(settinglevelwallpercentage, 224, 40, "20", 7);
    designlabel(Label4, 104, 64, 30, "Actors", settinglevelactors);
    designedit(settinglevelactors, 144, 64, "7", 5);

    missionpanel.SetBounds(8, 104, 121, 81);
    missionpanel.SetRaised(false);
    missionpanel.SetColor(clSilver);
    // Tab orders count among the controls of one parent: this 0, the click-panels' 1 and 2, the
    // log's 3 and the settings fields' 4 to 7 belong to the window, while userinput's 0 counts
    // inside this panel.
    missionpanel.SetTabOrder(0);
    missionpanel.Hide();
    gamescreen.SetBounds(8, 8, 33, 33);
    gamescreen.SetAccessibleName("View");
    userinput.SetBounds(8, 48, 100, 21);
    userinput.SetReadOnly(true);
    userinput.SetAccessibleName(commandfieldname);
    userinput.SetTabOrder(0);

    debugmemo1.SetBounds(136, 104, 73, 81);
    debugmemo1.SetBorder(false);
    debugmemo1.SetColor(clBlack);
    debugmemo1.SetFont(designfont, designfontheight, clLime);
    debugmemo1.SetEnabled(false);
    debugmemo1.SetTabOrder(3);
    debugmemo1.SetAccessibleName("Log");
    debugmemo1.Hide();

    designlabel(Label1, 8, 400, 0, "Quorvex, a turn-based tactical game");
    designlabel(Label2, 8, 416, 0, "All rights reserved by the Quorvex team.");
    designclickpanel(Panel2, 8, 440, "Quit", 2);

    // Called once the last SetTabOrder has run, so that it works from the complete numbering.
    UpdateTabOrder();

    // The lambdas hold this window's address, so the window must stay where it is while its
    // controls can raise events. Connecting them last also means that none of these handlers can
    // run while the controls above are being set up.
    OnCreate = [this](TObject *sender) { FormCreate(sender); };
    Panel1.OnClick = [this](TObject *sender) { Panel1Click(sender); };
    Panel2.OnClick = [this](TObject *sender) { Panel2Click(sender); };
    gamescreen.OnClick = [this](TObject *sender) { gamescreenClick(sender); };
    userinput.OnChange = [this](TObject *sender) { userinputChange(sender); };
}
