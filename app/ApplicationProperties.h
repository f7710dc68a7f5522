// The non-visual application-properties component of a form: while it exists on a shown or
// hidden form it never appears itself, and setting its title sets the application's title
// (the name the standard error report shows in its caption).
#pragma once

#include <QString>
#include <QWidget>

namespace orb {

class TApplicationProperties : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString title READ title WRITE setTitle)

 public:
  explicit TApplicationProperties(QWidget* parent = nullptr);

  QString title() const;
  void setTitle(const QString& title);
};

}  // namespace orb
