#include "app/form1.h"

int main(int argc, char **argv) {
    Application.Initialize(argc, argv);
    Application.Title = "Quorvex";
    Application.CreateForm(Form1);
    return Application.Run();
}
