// The component-stream view of a push button.
#include "app/ButtonComponent.h"

#include <QAbstractButton>

#include "toolkit/PublishedProperties.h"

namespace orb {

// Adds a caption and a click handler's name to what a control publishes. The caption lives in the
// button and is read and written there, whereas the handler name is mere text kept here, so
// changing it connects nothing.
TButtonComponent::TButtonComponent(TComponent* owner, QAbstractButton* button,
                                   std::string_view onClick)
    : TControlComponent(owner, button, "TButton"), FOnClick(onClick) {}

const TPublishedProperties& TButtonComponent::ClassProperties() {
  using P = TPublished<TButtonComponent>;
  using C = TButtonComponent;
  static const TPublishedProperties props(&TControlComponent::ClassProperties(),
                                          {
                                              P::String<&C::Caption, &C::SetCaption>("Caption"),
                                              P::Method<&C::OnClick, &C::SetOnClick>("OnClick"),
                                          });
  return props;
}

QAbstractButton& TButtonComponent::Button() const {
  // The cast is unchecked; it holds because the constructor takes nothing but a QAbstractButton
  // and the base class hands back that same pointer.
  return static_cast<QAbstractButton&>(Control());
}

std::string TButtonComponent::Caption() const {
  return Button().text().toStdString();
}

void TButtonComponent::SetCaption(std::string_view value) {
  Button().setText(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

}  // namespace orb
