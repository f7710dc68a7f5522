// The component-stream view of the test form: the component Form1 of class TForm1 that
// publishes the form's live place, client size, caption and event collection `coll`, and
// owns one view per control of the form, in tab order, then the non-visual ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Component.h"

namespace orb {

class TForm1;
class TRynEventCollection;

class TForm1Component : public TComponent {
 public:
  // The form must outlive its view.
  explicit TForm1Component(TForm1& form);

  std::string_view ClassName() const override { return "TForm1"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  std::int32_t Left() const;
  void SetLeft(std::int32_t value);
  std::int32_t Top() const;
  void SetTop(std::int32_t value);
  std::int32_t ClientWidth() const;
  void SetClientWidth(std::int32_t value);
  std::int32_t ClientHeight() const;
  void SetClientHeight(std::int32_t value);
  std::string Caption() const;
  void SetCaption(std::string_view value);
  TRynEventCollection* coll() const;

 private:
  void AddControlViews();

  TForm1& FForm;
};

}  // namespace orb
