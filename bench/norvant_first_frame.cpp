// The program's start path, as app/main.cpp runs it, ended right after the
// window's first painted frame. The only addition is a wrapper around the
// form's paint handler, which keeps the program's own handler and then ends
// the process once the frame is out.
#include "bench/first_frame.h"
#include "data/norvant_icon.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "window/Unit1.h"

int main() {
    if (!displayProblem().empty()) return 1;
    Application->Initialize();
    Application->SetAppId(NORVANT_APP_ID, norvantIcon());
    TForm1* form = nullptr;
    Application->CreateForm(form);
    TNotifyEvent formPaint = form->OnPaint;
    form->OnPaint = [formPaint](TObject* sender) {
        if (formPaint) formPaint(sender);
        bench::endAfterFirstFrame();
    };
    Application->Run();
    Application->Finalize();
    return 0;
}
