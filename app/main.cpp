#include "app/form1.h"

int main(int argc, char **argv) {
    Application.Initialize(argc, argv);
    Application.Title = "Quorvex";
    Application.SetDesktopEntry(QUORVEX_APPID);
    TForm1 *Form1 = nullptr; // the main window; the application owns it
    Application.CreateForm(Form1);
    return Application.Run();
}
