// The component-stream view of one control on a form: a component named as the widget that
// publishes the widget's live place, size, state and place in the tab order.
//
//   new TControlComponent(&formComponent, ui->DateEdit1, "TDateEdit");
//
// The widget must outlive the component (a form destroys its views before its children).
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/Component.h"

class QWidget;

namespace orb {

class TControlComponent : public TComponent {
 public:
  // Joins `owner`'s components under the widget's object name; `className` must be a string
  // with static storage (the class name the stream shows).
  TControlComponent(TComponent* owner, QWidget* control, std::string_view className);

  std::string_view ClassName() const override { return FClassName; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  QWidget& Control() const { return *FControl; }

  std::int32_t Left() const;
  void SetLeft(std::int32_t value);
  std::int32_t Top() const;
  void SetTop(std::int32_t value);
  std::int32_t Width() const;
  void SetWidth(std::int32_t value);
  std::int32_t Height() const;
  void SetHeight(std::int32_t value);
  bool Enabled() const;
  void SetEnabled(bool value);
  // Not explicitly hidden (a control on a form that is not shown yet is still visible).
  bool Visible() const;
  void SetVisible(bool value);
  // The position among the sibling controls that Tab reaches, -1 for one it never reaches.
  std::int32_t TabOrder() const;
  // Moves the control to that position among the Tab-reachable siblings (clamped).
  void SetTabOrder(std::int32_t value);

 private:
  QWidget* FControl;
  std::string_view FClassName;
};

}  // namespace orb
