// The test application: the test form and the schedule editor dialog.
#include <QLocale>

#include "app/Program.h"
#include "editor/RynTranslations.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

int main() {
  // The program takes no arguments: the application object sees only the program's name.
  int argc = 1;
  char name[] = "orbtestapp";
  char* argv[] = {name, nullptr};
  TOrbApplication app(argc, argv);
  // The translations lie where they are installed beside the program's folder: bin/ and
  // share/orbschedule/translations, in the build folder as in the installed tree.
  LoadTranslations(QLocale(), QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../share/orbschedule/translations"));
  return RunTestApplication(app);
}
