// Renders the test form as the program first shows it to <folder>/form1.png:
//   app_render <folder>      (QT_QPA_PLATFORM=offscreen works)
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/Program.h"
#include "app/Unit1.h"
#include "toolkit/qt/OrbApplication.h"

using namespace orb;

int main(int argc, char** argv) {
  TOrbApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: app_render <folder>\n");
    return 2;
  }
  TProgramForms forms;
  Form1->show();
  QCoreApplication::processEvents();
  const QString path = QDir(args[1]).filePath(QStringLiteral("form1.png"));
  const bool saved = Form1->grab().save(path, "PNG", 0);  // 0: smallest file
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved ? 0 : 1;
}
