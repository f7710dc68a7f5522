// The application-properties component.
#include "app/ApplicationProperties.h"

#include <QCoreApplication>

namespace orb {

// An invisible widget that keeps no title itself: reads and writes go straight to the
// application's name, so every instance shows the same one.
TApplicationProperties::TApplicationProperties(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  setAttribute(Qt::WA_DontShowOnScreen);
}

QString TApplicationProperties::title() const {
  return QCoreApplication::applicationName();
}

void TApplicationProperties::setTitle(const QString& title) {
  QCoreApplication::setApplicationName(title);
}

}  // namespace orb
