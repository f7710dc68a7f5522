// The test application's start-up and end.
#include "app/Program.h"

#include <utility>

#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "events/RynScheduleThread.h"
#include "toolkit/qt/OrbApplication.h"

namespace orb {

// Ties the life of both forms to a scope, which RunTestApplication closes after the message loop
// and before it finishes the schedule thread.
TProgramForms::TProgramForms() {
  try {
    Form1 = new TForm1;
    FrmScheduleEditor = new TFrmScheduleEditor;
  } catch (...) {
    // A constructor that throws gets no destructor call, so a Form1 already made must be deleted
    // here.
    Destroy();
    throw;
  }
}

TProgramForms::~TProgramForms() {
  Destroy();
}

void TProgramForms::Destroy() noexcept {
  // The variable is emptied before the delete, so code run by the form's destructor already finds
  // it null.
  delete std::exchange(Form1, nullptr);
  delete std::exchange(FrmScheduleEditor, nullptr);
}

int RunTestApplication(TOrbApplication& app) {
  int exitCode = 0;
  {
    TProgramForms forms;
    Form1->show();
    exitCode = app.exec();
  }
  FinishScheduleThread(&TOrbApplication::ProcessMessages);
  return exitCode;
}

}  // namespace orb
