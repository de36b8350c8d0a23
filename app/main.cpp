// The program start: initialise the application, create the main window, run.
#include "platform/forms.h"
#include "window/Unit1.h"

int main() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    Application->Finalize();
    return 0;
}
