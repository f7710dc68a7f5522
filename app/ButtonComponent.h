// The component-stream view of a push button: a control with its caption and the name of
// the form's handler its click is bound to.
#pragma once

#include <string>
#include <string_view>

#include "app/ControlComponent.h"

class QAbstractButton;

namespace orb {

class TButtonComponent : public TControlComponent {
 public:
  // `onClick` names the form's slot the button's click is bound to (empty for none).
  TButtonComponent(TComponent* owner, QAbstractButton* button, std::string_view onClick);

  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  std::string Caption() const;
  void SetCaption(std::string_view value);
  const std::string& OnClick() const { return FOnClick; }
  // The stream's binding by name: keeps the name, the connection stays the form's.
  void SetOnClick(std::string_view value) { FOnClick = value; }

 private:
  QAbstractButton& Button() const;

  std::string FOnClick;
};

}  // namespace orb
