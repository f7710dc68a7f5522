// The component-stream view of the test form.
#include "app/Form1Component.h"

#include <QDateEdit>
#include <QPushButton>

#include "app/ApplicationProperties.h"
#include "app/ApplicationPropertiesComponent.h"
#include "app/ButtonComponent.h"
#include "app/ControlComponent.h"
#include "app/Unit1.h"
#include "events/RynEventCollection.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

// Presents the form to the component stream as the root of a small tree, being itself without an
// owner. The constructor takes the form's name and then adds one view for each listed control, and
// those views publish the controls' values. The form's own properties are read from and written to
// the live window, so this object holds no state besides the reference.
TForm1Component::TForm1Component(TForm1& form) : TComponent(nullptr), FForm(form) {
  SetName(form.objectName().toStdString());
  AddControlViews();
}

// The new views are not stored here: each is given this component as its owner and joins it in its
// constructor. The order of the lines is therefore the order of joining. The handler names are
// text for the stream and connect nothing.
void TForm1Component::AddControlViews() {
  const TForm1::TControls c = FForm.Controls();
  new TButtonComponent(this, c.Button1, "Button1Click");
  new TButtonComponent(this, c.Button2, "Button2Click");
  new TControlComponent(this, c.DateEdit1, "TDateEdit");
  new TButtonComponent(this, c.Button4, "Button4Click");
  new TApplicationPropertiesComponent(this, c.ApplicationProperties1);
}

const TPublishedProperties& TForm1Component::ClassProperties() {
  using P = TPublished<TForm1Component>;
  using C = TForm1Component;
  // The collection has a getter but no setter, so it cannot be exchanged for another through this
  // table.
  static const TPublishedProperties props(
      &TComponent::ClassProperties(),
      {
          P::Integer<&C::Left, &C::SetLeft>("Left"),
          P::Integer<&C::Top, &C::SetTop>("Top"),
          P::Integer<&C::ClientWidth, &C::SetClientWidth>("ClientWidth"),
          P::Integer<&C::ClientHeight, &C::SetClientHeight>("ClientHeight"),
          P::String<&C::Caption, &C::SetCaption>("Caption"),
          P::Collection<&C::coll>("coll"),
      });
  return props;
}

std::int32_t TForm1Component::Left() const {
  // For a window, x and y include the frame, while width and height leave it out; hence Left and
  // Top place the frame, but the size properties are those of the client area.
  return FForm.x();
}
void TForm1Component::SetLeft(std::int32_t value) {
  FForm.move(value, FForm.y());
}
std::int32_t TForm1Component::Top() const {
  return FForm.y();
}
void TForm1Component::SetTop(std::int32_t value) {
  FForm.move(FForm.x(), value);
}
std::int32_t TForm1Component::ClientWidth() const {
  return FForm.width();
}
void TForm1Component::SetClientWidth(std::int32_t value) {
  FForm.resize(value, FForm.height());
}
std::int32_t TForm1Component::ClientHeight() const {
  return FForm.height();
}
void TForm1Component::SetClientHeight(std::int32_t value) {
  FForm.resize(FForm.width(), value);
}
std::string TForm1Component::Caption() const {
  return FForm.windowTitle().toStdString();
}
void TForm1Component::SetCaption(std::string_view value) {
  FForm.setWindowTitle(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}
TRynEventCollection* TForm1Component::coll() const {
  return FForm.coll();
}

}  // namespace orb
