// The test application: the test form and the schedule editor dialog.
#include "app/Program.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

int main() {
  // The program takes no arguments: the application object sees only the program's name.
  int argc = 1;
  char name[] = "orbtestapp";
  char* argv[] = {name, nullptr};
  TOrbApplication app(argc, argv);
  return RunTestApplication(app);
}
