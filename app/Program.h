// The test application's start-up and end.
//
//   TOrbApplication app(argc, argv);
//   return RunTestApplication(app);
#pragma once

namespace orb {

class TOrbApplication;

// Creates Form1 (the main form) and then FrmScheduleEditor (hidden) and sets the program-wide
// variables; destroys both and empties the variables again at the end of its scope.
class TProgramForms {
 public:
  TProgramForms();
  ~TProgramForms();
  TProgramForms(const TProgramForms&) = delete;
  TProgramForms& operator=(const TProgramForms&) = delete;

 private:
  static void Destroy() noexcept;
};

// Creates the forms, shows Form1 and runs the message loop until Form1 is closed. Then the
// forms with their collections and events are destroyed and, with no event left to create
// one, the schedule thread is finished. Returns the message loop's exit code.
int RunTestApplication(TOrbApplication& app);

}  // namespace orb
