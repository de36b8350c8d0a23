// The program start: answer the command line, make sure a window can be shown,
// initialise the application, create the main window, run.
#include <iostream>

#include "app/options.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
    if (const auto status = answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    if (const std::string problem = displayProblem(); !problem.empty()) {
        std::cerr << "norvant: " << problem << '\n';
        return 1;
    }
    Application->Initialize();
    Application->SetAppId(NORVANT_APP_ID);
    Application->CreateForm(Form1);
    Form1->recordsAtStart = recordsAtStart(argc, argv);
    Application->Run();
    Application->Finalize();
    return 0;
}
