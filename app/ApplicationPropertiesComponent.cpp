// The component-stream view of the application-properties component.
#include "app/ApplicationPropertiesComponent.h"

#include "app/ApplicationProperties.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

// Lets the component stream read and write the application title by forwarding both to the wrapped
// widget, whose pointer is kept without ownership.
TApplicationPropertiesComponent::TApplicationPropertiesComponent(TComponent* owner,
                                                                 TApplicationProperties* properties)
    : TComponent(owner), FProperties(properties) {
  SetName(properties->objectName().toStdString());
}

const TPublishedProperties& TApplicationPropertiesComponent::ClassProperties() {
  using C = TApplicationPropertiesComponent;
  // Built once, on the first call, and chained to the base class's table, so the title adds to
  // what TComponent publishes.
  static const TPublishedProperties props(
      &TComponent::ClassProperties(), {TPublished<C>::String<&C::Title, &C::SetTitle>("Title")});
  return props;
}

std::string TApplicationPropertiesComponent::Title() const {
  return FProperties->title().toStdString();
}

void TApplicationPropertiesComponent::SetTitle(std::string_view value) {
  // The size is passed along because a string_view need not end in a null character.
  FProperties->setTitle(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

}  // namespace orb
